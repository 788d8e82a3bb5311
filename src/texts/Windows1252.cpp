#include "texts/Windows1252.h"

#include <QHash>
#include <QStringDecoder>

namespace Windows1252 {
namespace {

// Unicode code unit -> Windows-1252 byte, made from Qt's own decoder.
const QHash<char16_t, char>& TablaCodificacion()
{
    static const QHash<char16_t, char> tabla = [] {
        QHash<char16_t, char> t;
        QStringDecoder decodificador("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const QString c = decodificador.decode(QByteArray(1, static_cast<char>(b)));
            if (c.size() == 1 && c.at(0) != QChar::ReplacementCharacter)
                t.insert(c.at(0).unicode(), static_cast<char>(b));
        }
        return t;
    }();
    return tabla;
}

} // namespace

QString Decodificar(const QByteArray& bytes)
{
    QStringDecoder decodificador("windows-1252");
    return decodificador.decode(bytes);
}

QByteArray Codificar(const QString& texto)
{
    const QHash<char16_t, char>& tabla = TablaCodificacion();
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            ++i; // one character outside the BMP: one "?"
        const auto encontrado = tabla.constFind(c.unicode());
        bytes += encontrado == tabla.constEnd() ? '?' : encontrado.value();
    }
    return bytes;
}

} // namespace Windows1252
