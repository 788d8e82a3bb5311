/*
 * Reads whole numbers out of variants by their exact stored type, without QVariant's own
 * conversions, and upper-cases ASCII letters independently of any locale.
 */
#include "texts/Variantes.h"

#include <limits>

std::optional<qlonglong> EnteroDeVariante(const QVariant& valor)
{
    const void* dato = valor.constData();
    // The type id decides how the raw pointer is read, so each cast must match its case. A bool, a
    // double, a text or an invalid variant falls to the default and gives nothing.
    switch (valor.typeId()) {
    case QMetaType::LongLong:
        return *static_cast<const qlonglong*>(dato);
    case QMetaType::Int:
        return *static_cast<const int*>(dato);
    case QMetaType::UInt:
        return *static_cast<const uint*>(dato);
    case QMetaType::Short:
        return *static_cast<const short*>(dato);
    case QMetaType::UShort:
        return *static_cast<const ushort*>(dato);
    case QMetaType::Char:
        return *static_cast<const char*>(dato);
    case QMetaType::SChar:
        return *static_cast<const signed char*>(dato);
    case QMetaType::UChar:
        return *static_cast<const uchar*>(dato);
    case QMetaType::ULongLong: {
        const qulonglong n = *static_cast<const qulonglong*>(dato);
        // Above 9223372036854775807 the cast would turn the number negative.
        if (n > static_cast<qulonglong>(std::numeric_limits<qlonglong>::max()))
            return std::nullopt;
        return static_cast<qlonglong>(n);
    }
    default:
        return std::nullopt;
    }
}

// Works on its own copy; letters such as ñ or á stay as they are.
QString MayusculasAscii(QString texto)
{
    for (QChar& c : texto) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return texto;
}
