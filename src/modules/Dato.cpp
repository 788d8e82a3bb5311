#include "modules/Dato.h"

#include "texts/Errores.h"

#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace {

QString NombreTipo(TTipoDato tipo)
{
    switch (tipo) {
    case TTipoDato::Nulo:
        return QStringLiteral("Null");
    case TTipoDato::Entero:
        return QStringLiteral("Int64");
    case TTipoDato::Real:
        return QStringLiteral("Double");
    case TTipoDato::Texto:
        return QStringLiteral("String");
    case TTipoDato::Blob:
        return QStringLiteral("Blob");
    }
    return {};
}

std::optional<qint32> Entero32(double numero)
{
    if (!std::isfinite(numero) || numero < std::numeric_limits<qint32>::min()
        || numero > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(numero);
}

QStringView VistaUtf16(QByteArrayView bytes)
{
    return QStringView(reinterpret_cast<const QChar*>(bytes.data()), bytes.size() / 2);
}

} // namespace

qint64 CantidadCaracteres(QStringView texto)
{
    qint64 cantidad = texto.size();
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto.at(i).isHighSurrogate() && texto.at(i + 1).isLowSurrogate()) {
            --cantidad;
            ++i;
        }
    }
    return cantidad;
}

TDato DatoDeFilas(const TFilasModulo& filas, qsizetype fila, int columna)
{
    const TCelda& celda = filas.Celda(fila, columna);
    return { celda, celda.ConBytes() ? celda.Bytes : nullptr, filas.TextoUtf16() };
}

QString DatoEnMensaje(const TDato& dato)
{
    constexpr qsizetype LargoMostrado = 40;
    switch (dato.Tipo()) {
    case TTipoDato::Nulo:
        return QStringLiteral("NULL");
    case TTipoDato::Blob:
        return QStringLiteral("BLOB");
    case TTipoDato::Texto: {
        const QString texto = dato.ComoTexto();
        QString mostrado = texto.left(LargoMostrado);
        if (texto.size() > LargoMostrado)
            mostrado += u'…';
        return u'\'' + mostrado + u'\'';
    }
    default:
        return dato.ComoTexto();
    }
}

void TDato::NoConvertible(const char* destino) const
{
    throw ErrorConversion(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                              .arg(NombreTipo(Celda.Tipo), QString::fromLatin1(destino)));
}

QString TDato::ComoTexto() const
{
    switch (Celda.Tipo) {
    case TTipoDato::Texto:
        return TextoDeBytes(BytesTexto(), Utf16);
    case TTipoDato::Real:
        return QString::number(Celda.Real, 'g', 15);
    case TTipoDato::Entero:
        return QString::number(Celda.Entero);
    default:
        NoConvertible("String");
    }
}

std::optional<qint32> TDato::EnteroConvertible() const
{
    switch (Celda.Tipo) {
    case TTipoDato::Entero:
        if (Celda.Entero >= std::numeric_limits<qint32>::min()
            && Celda.Entero <= std::numeric_limits<qint32>::max())
            return static_cast<qint32>(Celda.Entero);
        return std::nullopt;
    case TTipoDato::Real:
        return Entero32(std::nearbyint(Celda.Real));
    case TTipoDato::Texto: {
        bool ok = false;
        const double numero = ComoTexto().trimmed().toDouble(&ok);
        return ok ? Entero32(std::nearbyint(numero)) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

qint32 TDato::ComoEntero() const
{
    const std::optional<qint32> entero = EnteroConvertible();
    if (!entero)
        NoConvertible("Integer");
    return *entero;
}

bool TDato::ComoBooleano() const
{
    switch (Celda.Tipo) {
    case TTipoDato::Entero:
        return Celda.Entero != 0;
    case TTipoDato::Real:
        return Celda.Real != 0;
    case TTipoDato::Texto: {
        const QString texto = ComoTexto().trimmed();
        if (texto.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (texto.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const double numero = texto.toDouble(&ok);
        if (ok)
            return numero != 0;
        break;
    }
    default:
        break;
    }
    NoConvertible("Boolean");
}

bool TDato::TextoVacio() const
{
    if (Celda.Tipo == TTipoDato::Texto)
        return Celda.Largo == 0;
    return ComoTexto().isEmpty();
}

bool TDato::MismoTexto(const TDato& otro) const
{
    if (Celda.Tipo != TTipoDato::Texto || otro.Celda.Tipo != TTipoDato::Texto)
        return ComoTexto() == otro.ComoTexto();
    // In one encoding a text has one form, and malformed text counts by its bytes.
    if (Utf16 == otro.Utf16)
        return BytesTexto() == otro.BytesTexto();
    const QByteArrayView utf8 = Utf16 ? otro.BytesTexto() : BytesTexto();
    const QByteArrayView utf16 = Utf16 ? BytesTexto() : otro.BytesTexto();
    // QString::fromUtf8 would drop a byte-order mark that starts the bytes
    QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.isValidUtf8() && QString(decodificador(utf8)) == VistaUtf16(utf16);
}

qint64 TDato::CantidadCaracteres() const
{
    if (Celda.Tipo != TTipoDato::Texto)
        return ::CantidadCaracteres(ComoTexto());
    if (Utf16)
        return ::CantidadCaracteres(VistaUtf16(BytesTexto()));
    const QByteArrayView bytes = BytesTexto();
    if (!bytes.isValidUtf8())
        return ::CantidadCaracteres(ComoTexto());
    // every character has one byte that does not continue another
    qint64 cantidad = 0;
    for (const char byte : bytes)
        cantidad += (static_cast<uchar>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return cantidad;
}

std::optional<QByteArrayView> TDato::TextoUtf8() const
{
    if (Celda.Tipo == TTipoDato::Texto && !Utf16)
        return BytesTexto();
    return std::nullopt;
}
