#include "texts/Windows1252.h"

#include <array>

namespace Windows1252 {
namespace {

// Bytes 0x80 to 0x9F; every other byte is the code point of its own value. The five bytes the
// code page leaves unassigned stand for the C1 control of their value, as Windows decodes them.
constexpr std::array<char16_t, 32> Bytes80a9F {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

// Windows-1252 byte -> Unicode code unit. Our own table, not Qt's codecs: a Qt without ICU,
// as on Windows, knows no Windows-1252.
constexpr std::array<QChar, 256> TablaDecodificacion = [] {
    std::array<QChar, 256> t {};
    for (int b = 0; b < 256; ++b)
        t[b] = QChar(b >= 0x80 && b < 0xA0 ? Bytes80a9F[b - 0x80] : char16_t(b));
    return t;
}();

// Unicode code unit -> Windows-1252 byte, "?" for every unit the code page lacks.
const std::array<char, 0x10000>& TablaCodificacion()
{
    static const std::array<char, 0x10000> tabla = [] {
        std::array<char, 0x10000> t;
        t.fill('?');
        for (int b = 0; b < 256; ++b)
            t[TablaDecodificacion[b].unicode()] = static_cast<char>(b);
        return t;
    }();
    return tabla;
}

} // namespace

QChar Caracter(unsigned char byte) { return TablaDecodificacion[byte]; }

QString Decodificar(QByteArrayView bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (const char byte : bytes)
        *destino++ = TablaDecodificacion[static_cast<unsigned char>(byte)];
    return texto;
}

qsizetype CodificarEn(QStringView texto, char* destino)
{
    char* const inicio = destino;
    const char16_t* c = texto.utf16();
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
    return destino - inicio;
}

QString PrimerCaracterAusente(QStringView texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t unidad = texto.at(i).unicode();
        if (unidad < 0x80 || TablaCodificacion()[unidad] != '?')
            continue;
        const bool par = QChar::isHighSurrogate(unidad) && i + 1 < texto.size()
            && texto.at(i + 1).isLowSurrogate();
        return texto.mid(i, par ? 2 : 1).toString();
    }
    return {};
}

QByteArray Codificar(QStringView texto)
{
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    bytes.truncate(CodificarEn(texto, bytes.data()));
    return bytes;
}

} // namespace Windows1252
