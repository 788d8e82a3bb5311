#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The value when the variant holds a whole number of any width, nothing otherwise (text
// that reads as a number included: that is a conversion, not a whole number).
std::optional<qlonglong> EnteroDeVariante(const QVariant& valor);

// Upper case for the letters a to z only, as module column names and file extensions are
// matched.
QString MayusculasAscii(QString texto);
