#include "modules/jet/TextoJet.h"

#include "modules/jet/EncabezadoJet.h"
#include "texts/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <cstring>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Jet 4 "compressed Unicode": after FF FE, single bytes stand for U+0000..U+00FF; a zero byte
// switches between that mode and plain UTF-16LE pairs. `tramo` gets each run of single bytes
// (verses are mostly one long run), `unidad` each pair, in order.
template <typename TTramo, typename TUnidad>
void RecorrerUnicodeComprimido(QByteArrayView bytes, TTramo&& tramo, TUnidad&& unidad)
{
    const auto* datos = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype total = bytes.size();
    bool comprimido = true;
    for (qsizetype i = 2; i < total;) {
        if (comprimido) {
            const auto* cero
                = static_cast<const uchar*>(std::memchr(datos + i, 0, size_t(total - i)));
            const qsizetype largoTramo = (cero ? cero : datos + total) - (datos + i);
            tramo(datos + i, largoTramo);
            i += largoTramo;
            if (cero) {
                comprimido = false;
                ++i;
            }
        } else if (datos[i] == 0) {
            comprimido = true;
            ++i;
        } else if (i + 1 < total) {
            unidad(char16_t(datos[i] | (datos[i + 1] << 8)));
            i += 2;
        } else {
            break;
        }
    }
}

bool UnicodeComprimido(QByteArrayView bytes)
{
    return bytes.size() >= 2 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xFE;
}

// Writes UTF-16 units and Latin-1 bytes as UTF-8: a surrogate pair as one character, a lone
// surrogate as its own three bytes.
class TEscritorUtf8 {
public:
    explicit TEscritorUtf8(char* destino)
        : P(destino)
    {
    }

    void Unidad(char16_t unidad)
    {
        if (Alto) {
            if (QChar::isLowSurrogate(unidad)) {
                Caracter(QChar::surrogateToUcs4(Alto, unidad));
                Alto = 0;
                return;
            }
            Soltar();
        }
        if (QChar::isHighSurrogate(unidad))
            Alto = unidad;
        else
            Caracter(unidad);
    }

    // Verses are mostly ASCII: runs of it are copied eight bytes at a time.
    void Latin1(const uchar* datos, qsizetype largo)
    {
        if (largo > 0)
            Soltar();
        qsizetype i = 0;
        while (i < largo) {
            quint64 ocho;
            while (i + 8 <= largo && (std::memcpy(&ocho, datos + i, 8), (ocho & 0x8080808080808080ULL) == 0)) {
                std::memcpy(P, datos + i, 8);
                P += 8;
                i += 8;
            }
            // then up to eight bytes one at a time
            for (const qsizetype fin = qMin(i + 8, largo); i < fin; ++i) {
                const uchar byte = datos[i];
                if (byte < 0x80) {
                    *P++ = char(byte);
                } else {
                    *P++ = char(0xC0 | (byte >> 6));
                    *P++ = char(0x80 | (byte & 0x3F));
                }
            }
        }
    }

    char* Fin()
    {
        Soltar();
        return P;
    }

private:
    void Soltar()
    {
        if (Alto)
            Caracter(std::exchange(Alto, char16_t(0)));
    }

    void Caracter(char32_t c)
    {
        if (c < 0x80) {
            *P++ = char(c);
        } else if (c < 0x800) {
            *P++ = char(0xC0 | (c >> 6));
            *P++ = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *P++ = char(0xE0 | (c >> 12));
            *P++ = char(0x80 | ((c >> 6) & 0x3F));
            *P++ = char(0x80 | (c & 0x3F));
        } else {
            *P++ = char(0xF0 | (c >> 18));
            *P++ = char(0x80 | ((c >> 12) & 0x3F));
            *P++ = char(0x80 | ((c >> 6) & 0x3F));
            *P++ = char(0x80 | (c & 0x3F));
        }
    }

    char* P;
    char16_t Alto = 0; // a high surrogate waiting for its pair
};

QString NombrePaginaCodigos(quint16 paginaCodigos)
{
    switch (paginaCodigos) {
    case 874:
    case 1250:
    case 1251:
    case 1252:
    case 1253:
    case 1254:
    case 1255:
    case 1256:
    case 1257:
    case 1258:
        return u"windows-%1"_s.arg(paginaCodigos);
    case 932:
        return u"Shift_JIS"_s;
    case 936:
        return u"GBK"_s;
    case 949:
        return u"windows-949"_s;
    case 950:
        return u"Big5"_s;
    default:
        return u"windows-1252"_s;
    }
}

} // namespace

QString DecodificarPaginaCodigos(QByteArrayView bytes, quint16 paginaCodigos)
{
    // A Qt without ICU (as on Windows) has no named code page: Windows-1252 serves there.
    QStringDecoder decodificador(NombrePaginaCodigos(paginaCodigos).toLatin1().constData());
    QString texto = decodificador.isValid() ? decodificador.decode(bytes)
                                            : Windows1252::Decodificar(bytes);
    return texto.isNull() ? u""_s : texto;
}

void DecodificarTextoJetUtf8(
    QByteArrayView bytes, int version, quint16 paginaCodigos, QByteArray& destino)
{
    if (version == VersionJet3) {
        CodificarUtf8(DecodificarPaginaCodigos(bytes, paginaCodigos), destino);
        return;
    }
    if (bytes.isEmpty()) {
        destino.truncate(0); // an empty array has no room to write into
        return;
    }
    // A byte gives at most two bytes of UTF-8, a unit of two bytes at most three.
    destino.resize(2 * bytes.size());
    TEscritorUtf8 escritor(destino.data());
    if (UnicodeComprimido(bytes)) {
        RecorrerUnicodeComprimido(
            bytes, [&](const uchar* tramo, qsizetype largo) { escritor.Latin1(tramo, largo); },
            [&](char16_t unidad) { escritor.Unidad(unidad); });
    } else {
        const auto* datos = reinterpret_cast<const uchar*>(bytes.data());
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            escritor.Unidad(char16_t(datos[i] | (datos[i + 1] << 8)));
    }
    destino.truncate(escritor.Fin() - destino.constData());
}

void CodificarUtf8(QStringView texto, QByteArray& destino)
{
    if (texto.isEmpty()) {
        destino.truncate(0);
        return;
    }
    destino.resize(texto.size() * 3);
    QStringEncoder codificador(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    char* fin = codificador.appendToBuffer(destino.data(), texto);
    if (codificador.hasError()) {
        // Qt's encoder replaces a lone surrogate
        TEscritorUtf8 escritor(destino.data());
        for (const QChar unidad : texto)
            escritor.Unidad(unidad.unicode());
        fin = escritor.Fin();
    }
    destino.truncate(fin - destino.constData());
}
