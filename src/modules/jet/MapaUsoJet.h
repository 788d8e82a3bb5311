#pragma once

#include "modules/jet/PaginasJet.h"

#include <QVector>

// The pages a table's usage map names, in page order, each checked to lie in the file. A map
// is either inline (type 0: a first page and one bit per page from it) or by reference (type
// 1: pointers to usage-map pages, each a bitmap of its own stretch of the file).
QVector<qint64> PaginasMapaUsoJet(
    const TPaginasJet& paginas, QByteArrayView mapa, const QString& tabla);
