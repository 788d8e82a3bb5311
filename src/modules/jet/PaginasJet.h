#pragma once

// Internal to the Jet reader: the only header that sees libmdb.

#include "modules/jet/EncabezadoJet.h"

#include <mdbtools.h>

#include <QByteArray>
#include <QString>

#include <optional>

[[noreturn]] void ArchivoJetDanado(const QString& causa);

// An open libmdb handle over a file whose page 0 has been checked. libmdb reads the pages and
// undoes their RC4 encoding; every page number is checked against the file before it reads.
class TPaginasJet {
public:
    TPaginasJet(const QString& ruta, const TEncabezadoJet& encabezado);
    ~TPaginasJet();
    TPaginasJet(const TPaginasJet&) = delete;
    TPaginasJet& operator=(const TPaginasJet&) = delete;

    MdbHandle* Mdb() const { return Handle; }
    const TEncabezadoJet& Encabezado() const { return Datos; }
    int TamanoPagina() const { return Datos.TamanoPagina; }
    bool PaginaValida(qint64 numero) const { return numero >= 1 && numero < Datos.Paginas; }

    // A decoded copy of a page (through libmdb's second buffer, so the data page being walked
    // stays in place).
    QByteArray Pagina(qint64 numero) const;
    // The bytes of row `fila` of a decoded data page; nothing when its offsets are bad.
    std::optional<QByteArray> Fila(const QByteArray& pagina, int fila) const;

private:
    MdbHandle* Handle = nullptr;
    TEncabezadoJet Datos;
    // Memo rows of neighbouring rows mostly share a page: one read serves them all.
    mutable qint64 NumeroUltima = -1;
    mutable QByteArray Ultima;
};
