/*
 * Reads verse texts for the checks in one agreed way: decoded without losing invalid bytes, then
 * without the markup of their side's format, then normalized by what is to be ignored. Blankness,
 * equality, length and hash all follow that reading, but take shorter ways over the stored value
 * where it gives the same answer. The markup of both sides is shared state that the reverse pass
 * swaps, so the side passed in must match the current pass.
 */
#include "compare/TextoComparado.h"

#include "compare/TextoVisibleDato.h"

#include <QStringDecoder>

namespace {

// An index past the end answers false, so a sequence cut short by the end of the text is not
// accepted.
bool Continuacion(QByteArrayView bytes, qsizetype i, uchar desde = 0x80, uchar hasta = 0xbf)
{
    if (i >= bytes.size())
        return false;
    const auto byte = static_cast<uchar>(bytes[i]);
    return byte >= desde && byte <= hasta;
}

// Bytes of the well-formed UTF-8 sequence at `i` (the table of well-formed sequences of the
// Unicode standard); 0 when none starts there.
qsizetype Secuencia(QByteArrayView bytes, qsizetype i)
{
    const auto b = static_cast<uchar>(bytes[i]);
    if (b < 0x80)
        return 1;
    // 0xc0 and 0xc1 are left out because they could only start overlong forms of ASCII characters.
    if (b >= 0xc2 && b <= 0xdf)
        return Continuacion(bytes, i + 1) ? 2 : 0;
    if (b >= 0xe0 && b <= 0xef) {
        // After 0xe0 a lower second byte would be an overlong form, and after 0xed a higher one
        // would encode a surrogate.
        const uchar desde = b == 0xe0 ? 0xa0 : 0x80;
        const uchar hasta = b == 0xed ? 0x9f : 0xbf;
        return Continuacion(bytes, i + 1, desde, hasta) && Continuacion(bytes, i + 2) ? 3 : 0;
    }
    if (b >= 0xf0 && b <= 0xf4) {
        // The same for four bytes: 0xf0 excludes overlong forms, and 0xf4 stops at U+10FFFF.
        const uchar desde = b == 0xf0 ? 0x90 : 0x80;
        const uchar hasta = b == 0xf4 ? 0x8f : 0xbf;
        return Continuacion(bytes, i + 1, desde, hasta) && Continuacion(bytes, i + 2)
                && Continuacion(bytes, i + 3)
            ? 4
            : 0;
    }
    return 0;
}

bool EmpiezaConBom(QByteArrayView utf8)
{
    return utf8.startsWith("\xef\xbb\xbf");
}

// QString::fromUtf8 drops a byte-order mark that starts the bytes.
QString DecodificarConBom(QByteArrayView utf8)
{
    if (!EmpiezaConBom(utf8))
        return QString::fromUtf8(utf8);
    // With this flag the mark is kept as U+FEFF.
    QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decodificador(utf8);
}

QString DecodificarSinPerdida(QByteArrayView utf8)
{
    QString texto;
    texto.reserve(utf8.size());
    qsizetype valido = 0; // where the stretch of well-formed text not yet decoded starts
    for (qsizetype i = 0; i < utf8.size();) {
        const qsizetype largo = Secuencia(utf8, i);
        if (largo > 0) {
            i += largo;
            continue;
        }
        // Each stretch is decoded on its own, so a byte-order mark right after an invalid byte
        // also starts one and has to be kept.
        texto += DecodificarConBom(utf8.sliced(valido, i - valido));
        // The invalid byte 0xff becomes U+DCFF. ASCII bytes never get here, as each is a sequence
        // of its own.
        texto += QChar(static_cast<char16_t>(0xdc00 + static_cast<uchar>(utf8[i])));
        // Only one byte is given up, and the next is tried as a new start: in 0xe2 0x28 the first
        // is kept as U+DCE2 and the second still reads as "(".
        valido = ++i;
    }
    texto += DecodificarConBom(utf8.sliced(valido));
    return texto;
}

} // namespace

QString TextoSinPerdida(const TDato& dato)
{
    const std::optional<QByteArrayView> utf8 = dato.TextoUtf8();
    if (utf8 && !utf8->isValidUtf8())
        return DecodificarSinPerdida(*utf8);
    if (utf8 && EmpiezaConBom(*utf8))
        return DecodificarConBom(*utf8);
    return dato.ComoTexto();
}

TTextoComparado::TTextoComparado(bool ignorarFormato, const TIgnorar& ignorar,
    TFormatoBiblia recorrido, TFormatoBiblia comparado)
    : IgnorarFormato(ignorarFormato)
    , Ignorar(ignorar)
{
    const auto marcas = [ignorarFormato](TFormatoBiblia formato) {
        return ignorarFormato ? MarcasDelFormato(formato) : TMarcas::Ninguna;
    };
    Marcas = { marcas(recorrido), marcas(comparado) };
}

bool TTextoComparado::EnBlanco(const TDato& texto, TLado lado) const
{
    if (!Ignorar.Alguno())
        return !TieneTextoVisible(texto, MarcasDe(lado));
    if (texto.TextoVacio())
        return true;
    const std::optional<QByteArrayView> utf8 = texto.TextoUtf8();
    // Bytes can be judged one by one only when no markup is to be dropped; otherwise a letter
    // might belong to a control word.
    if (MarcasDe(lado) == TMarcas::Ninguna && utf8) {
        // Nearly every verse starts with an ASCII character that stays.
        bool ascii = true;
        for (const char byte : *utf8) {
            // A character beyond ASCII takes several bytes, so the answer is left to the full
            // reading below.
            if (static_cast<uchar>(byte) >= 0x80) {
                ascii = false;
                break;
            }
            if (CaracterQueCuenta(static_cast<uchar>(byte), Ignorar))
                return false;
        }
        if (ascii)
            return true;
    }
    return !TieneContenido(TextoVisible(TextoSinPerdida(texto), MarcasDe(lado)), Ignorar);
}

bool TTextoComparado::Iguales(const TDato& recorrido, const TDato& comparado) const
{
    // Two formats with different markup can show the same stored text differently, so the
    // shortcuts on stored values need the same markup on both sides.
    const bool mismaLectura = Marcas[0] == Marcas[1];
    if (!Ignorar.Alguno() && mismaLectura)
        return MismoTextoVisible(recorrido, comparado, Marcas[0]);
    // the same text read the same way reads the same
    return (mismaLectura && recorrido.MismoTexto(comparado))
        || Texto(recorrido, TLado::Recorrido) == Texto(comparado, TLado::Comparado);
}

qint64 TTextoComparado::Largo(const TDato& texto, TLado lado) const
{
    if (!Ignorar.Alguno()) {
        return MarcasDe(lado) == TMarcas::Ninguna ? texto.CantidadCaracteres()
                                                  : CaracteresVisibles(texto, MarcasDe(lado));
    }
    return CantidadCaracteres(Texto(texto, lado));
}

size_t TTextoComparado::Huella(const TDato& texto, TLado lado) const
{
    // Texts that compare equal must hash equal, so once anything may be dropped the hash is taken
    // from the text as read.
    if (IgnorarFormato || Ignorar.Alguno())
        return qHash(Texto(texto, lado));
    // Stored texts are equal when their characters are: their UTF-8 forms are.
    if (const std::optional<QByteArrayView> utf8 = texto.TextoUtf8())
        return qHash(*utf8);
    // Encoding to UTF-8 first gives a value stored in another form the same hash as its equal
    // stored as UTF-8.
    return qHash(QByteArrayView(texto.ComoTexto().toUtf8()));
}

QString TTextoComparado::Texto(const TDato& texto, TLado lado) const
{
    return Texto(TextoSinPerdida(texto), lado);
}

QString TTextoComparado::Texto(const QString& texto, TLado lado) const
{
    // Markup goes first, while its backslashes and braces are still there to be recognized.
    return Normalizado(Mostrado(texto, lado), Ignorar);
}

QString TTextoComparado::Mostrado(const QString& texto, TLado lado) const
{
    return TextoVisible(texto, MarcasDe(lado));
}
