#pragma once

#include "modules/FilasModulo.h"
#include "modules/jet/PaginasJet.h"

#include <memory>

// The columns of the table defined at `paginaDefinicion` named in `nombres` (letter case
// aside, as SQLite matches names), in that order, or every column when `nombres` is empty, from
// its live rows in file order, each value as an e-Sword 9 module would store it (see
// TFilaPagina::Agregar; a date outside the calendar there as the text SQLite would make of its
// number). A column the table lacks reads as NULL and is told in `faltantes`. Only one table is
// read at a time: libmdb keeps the current data page in its handle.
std::unique_ptr<TFilasModulo> FilasTablaJet(TPaginasJet& paginas, qint64 paginaDefinicion,
    const QString& tabla, const QStringList& nombres, QStringList& faltantes);

// The whole content of a memo or OLE value from its 12-byte field: inline, in one long-value
// row, or in a chain of them, gathered into `cadena`. Valid until the next page is loaded or
// `cadena` changes.
QByteArrayView LeerValorLargoJet(
    const TPaginasJet& paginas, QByteArrayView campo, QByteArray& cadena);
