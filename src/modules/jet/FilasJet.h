#pragma once

#include "modules/jet/ArchivoJet.h"
#include "modules/jet/PaginasJet.h"

#include <memory>

// Where a live row of a table lies: its data page, its bytes in that page and how many
// columns the row itself holds.
struct TUbicacionFilaJet {
    qint32 Pagina = 0;
    quint16 Inicio = 0;
    quint16 Fin = 0;
    quint16 Columnas = 0;

    bool operator==(const TUbicacionFilaJet&) const = default;
};

// One table of the file, its definition read and checked (a damaged one raises
// ErrorBaseDatos). A walk finds its live rows and checks each; a row is read back later where
// the walk found it. Rows are read in libmdb's page buffer, which the whole file shares: a row
// is loaded again when anything else was read since.
class TLectorTablaJet {
public:
    TLectorTablaJet(TPaginasJet& paginas, qint64 paginaDefinicion, const QString& tabla);
    ~TLectorTablaJet();
    TLectorTablaJet(const TLectorTablaJet&) = delete;
    TLectorTablaJet& operator=(const TLectorTablaJet&) = delete;

    const QVector<TColumnaJet>& Columnas() const;
    // Every live row in file order; a damaged one raises ErrorBaseDatos.
    void Recorrer(const std::function<void(const TUbicacionFilaJet&, const TFilaJet&)>& porFila);
    // A row the walk found; valid until the next read of the file.
    const TFilaJet& Fila(const TUbicacionFilaJet& ubicacion);

private:
    struct TDatos;
    std::unique_ptr<TDatos> D;
};

// Walks the live rows of the table defined at `paginaDefinicion` (see TArchivoJet). Only one
// table is walked at a time: libmdb keeps the current data page in its handle.
void RecorrerFilasJet(TPaginasJet& paginas, qint64 paginaDefinicion, const QString& tabla,
    const std::function<void(const QVector<TColumnaJet>&)>& alAbrir,
    const std::function<void(const TFilaJet&)>& porFila);

// The whole content of a memo or OLE value from its 12-byte field: inline, in one long-value
// row, or in a chain of them, gathered into `cadena`. Valid until the next page is loaded or
// `cadena` changes.
QByteArrayView LeerValorLargoJet(
    const TPaginasJet& paginas, QByteArrayView campo, QByteArray& cadena);
