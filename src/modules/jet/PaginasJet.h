#pragma once

// Internal to the Jet reader: the only header that sees libmdb.

#include "modules/jet/EncabezadoJet.h"
#include "modules/BloqueMemoria.h"

#include <mdbtools.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

[[noreturn]] void ArchivoJetDanado(const QString& causa);

// The pages of a Jet file read whole, once, and an open libmdb handle over them. Jet's page
// encoding is undone here, once per page, so libmdb sees a plain database and every page is
// served from memory without a copy. Page numbers are checked against the file before use.
class TPaginasJet {
public:
    // `contenido` holds the whole file, as many pages as the header tells.
    TPaginasJet(TBloqueMemoria contenido, const TEncabezadoJet& encabezado);
    ~TPaginasJet();
    TPaginasJet(const TPaginasJet&) = delete;
    TPaginasJet& operator=(const TPaginasJet&) = delete;

    MdbHandle* Mdb() const { return Handle; }
    const TEncabezadoJet& Encabezado() const { return Datos; }
    int TamanoPagina() const { return Datos.TamanoPagina; }
    bool PaginaValida(qint64 numero) const { return numero >= 1 && numero < Datos.Paginas; }

    // A decoded page; valid while this object lives.
    QByteArrayView Pagina(qint64 numero) const;
    // Puts a page into libmdb's page buffer, for what libmdb decodes from there itself.
    void CargarPagina(qint64 numero);
    // The bytes of row `fila` of a data page; nothing when its offsets are bad.
    std::optional<QByteArrayView> Fila(QByteArrayView pagina, int fila) const;

private:
    TBloqueMemoria Contenido; // libmdb reads from it in place
    MdbHandle* Handle = nullptr;
    TEncabezadoJet Datos;
};
