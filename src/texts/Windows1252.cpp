#include "texts/Windows1252.h"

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

// Unicode code unit -> Windows-1252 byte, "?" for every unit the code page lacks.
const std::array<char, 0x10000>& TablaCodificacion()
{
    static const std::array<char, 0x10000> tabla = [] {
        std::array<char, 0x10000> t;
        t.fill('?');
        const std::array<QChar, 256>& caracteres = TablaDecodificacion();
        for (int b = 0; b < 256; ++b) {
            if (caracteres[b] != QChar::ReplacementCharacter)
                t[caracteres[b].unicode()] = static_cast<char>(b);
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
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    char* destino = bytes.data();
    const char16_t* c = reinterpret_cast<const char16_t*>(texto.utf16());
    const char16_t* const fin = c + texto.size();
    while (c < fin) {
        if (*c < 0x80) { // ASCII: most of every report
            *destino++ = static_cast<char>(*c++);
        } else if (QChar::isHighSurrogate(*c) && c + 1 < fin && QChar::isLowSurrogate(c[1])) {
            *destino++ = '?'; // one character outside the BMP: one "?"
            c += 2;
        } else {
            *destino++ = TablaCodificacion()[*c++];
        }
    }
    bytes.truncate(destino - bytes.data());
    return bytes;
}

} // namespace Windows1252
