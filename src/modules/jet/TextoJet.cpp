#include "modules/jet/TextoJet.h"

#include "modules/jet/EncabezadoJet.h"
#include "texts/Windows1252.h"

#include <QStringDecoder>
#include <QtEndian>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Jet 4 "compressed Unicode": after FF FE, single bytes stand for U+0000..U+00FF; a zero byte
// switches between that mode and plain UTF-16LE pairs.
void DescomprimirUnicode(QByteArrayView bytes, QString& texto)
{
    const auto* datos = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype total = bytes.size();
    texto.resize(total);
    char16_t* destino = reinterpret_cast<char16_t*>(texto.data());
    qsizetype largo = 0;
    bool comprimido = true;
    for (qsizetype i = 2; i < total;) {
        if (comprimido) {
            // Verses are mostly one long single-byte run: widen it in one plain loop.
            const uchar* tramo = datos + i;
            const auto* cero = static_cast<const uchar*>(std::memchr(tramo, 0, size_t(total - i)));
            const qsizetype largoTramo = (cero ? cero : datos + total) - tramo;
            for (qsizetype k = 0; k < largoTramo; ++k)
                destino[largo + k] = tramo[k];
            largo += largoTramo;
            i += largoTramo;
            if (cero) {
                comprimido = false;
                ++i;
            }
        } else if (datos[i] == 0) {
            comprimido = true;
            ++i;
        } else if (i + 1 < total) {
            destino[largo++] = char16_t(datos[i] | (datos[i + 1] << 8));
            i += 2;
        } else {
            break;
        }
    }
    texto.truncate(largo);
}

void Utf16(QByteArrayView bytes, QString& texto)
{
    texto.resize(bytes.size() / 2);
    qFromLittleEndian<char16_t>(bytes.data(), texto.size(), texto.data());
}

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

void DecodificarTextoJet(QByteArrayView bytes, int version, quint16 paginaCodigos, QString& destino)
{
    if (version == VersionJet3)
        destino = DecodificarPaginaCodigos(bytes, paginaCodigos);
    else if (bytes.size() >= 2 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xFE)
        DescomprimirUnicode(bytes, destino);
    else
        Utf16(bytes, destino);
    if (destino.isNull())
        destino = u""_s;
}
