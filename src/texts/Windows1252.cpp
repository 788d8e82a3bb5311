#include "texts/Windows1252.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace Windows1252 {
namespace {

// Windows-1252 byte -> Unicode code unit, from Qt's own decoder; a byte that decodes to no
// single code unit gives the replacement character.
const std::array<QChar, 256>& TablaDecodificacion()
{
    static const std::array<QChar, 256> tabla = [] {
        std::array<QChar, 256> t;
        QStringDecoder decodificador("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const QString c = decodificador.decode(QByteArray(1, static_cast<char>(b)));
            t[b] = c.size() == 1 ? c.at(0) : QChar(QChar::ReplacementCharacter);
        }
        return t;
    }();
    return tabla;
}

// Unicode code unit -> Windows-1252 byte.
const QHash<char16_t, char>& TablaCodificacion()
{
    static const QHash<char16_t, char> tabla = [] {
        QHash<char16_t, char> t;
        const std::array<QChar, 256>& caracteres = TablaDecodificacion();
        for (int b = 0; b < 256; ++b) {
            if (caracteres[b] != QChar::ReplacementCharacter)
                t.insert(caracteres[b].unicode(), static_cast<char>(b));
        }
        return t;
    }();
    return tabla;
}

} // namespace

QChar Caracter(unsigned char byte) { return TablaDecodificacion()[byte]; }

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
