#pragma once

#include "modules/jet/ArchivoJet.h"
#include "modules/jet/PaginasJet.h"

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
