#include "modules/Valor.h"

#include "texts/Errores.h"

#include <cmath>
#include <limits>
#include <optional>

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
    case TTipoDato::Booleano:
        return QStringLiteral("Boolean");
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

} // namespace

void TValor::Fijar(const QVariant& dato)
{
    Celda = CeldaDeVariante(dato, Bloque);
    Utf16 = true;
}

void TValor::Fijar(const TCelda& celda, const TBloqueMemoria& bloque, bool utf16)
{
    Celda = celda;
    // Most fields read one after another lie in the same block: spare the reference count.
    if (Bloque != bloque)
        Bloque = bloque;
    Utf16 = utf16;
}

QByteArrayView TValor::BytesTexto() const
{
    return QByteArrayView(Bloque.get() + Celda.Bytes.Inicio, Celda.Largo);
}

void TValor::NoConvertible(const char* destino) const
{
    throw ErrorConversion(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                              .arg(NombreTipo(Celda.Tipo), QString::fromLatin1(destino)));
}

QString TValor::ComoTexto() const
{
    switch (Celda.Tipo) {
    case TTipoDato::Texto:
        return TextoDeBytes(BytesTexto(), Utf16);
    case TTipoDato::Booleano:
        return Celda.Entero ? QStringLiteral("True") : QStringLiteral("False");
    case TTipoDato::Real:
        return QString::number(Celda.Real, 'g', 15);
    case TTipoDato::Entero:
        return QString::number(Celda.Entero);
    default:
        NoConvertible("String");
    }
}

qint32 TValor::ComoEntero() const
{
    std::optional<qint32> entero;
    switch (Celda.Tipo) {
    case TTipoDato::Entero:
        if (Celda.Entero >= std::numeric_limits<qint32>::min()
            && Celda.Entero <= std::numeric_limits<qint32>::max())
            entero = static_cast<qint32>(Celda.Entero);
        break;
    case TTipoDato::Booleano:
        entero = static_cast<qint32>(Celda.Entero);
        break;
    case TTipoDato::Real:
        entero = Entero32(std::nearbyint(Celda.Real));
        break;
    case TTipoDato::Texto: {
        bool ok = false;
        const double numero = ComoTexto().trimmed().toDouble(&ok);
        if (ok)
            entero = Entero32(std::nearbyint(numero));
        break;
    }
    default:
        break;
    }
    if (!entero)
        NoConvertible("Integer");
    return *entero;
}

bool TValor::ComoBooleano() const
{
    switch (Celda.Tipo) {
    case TTipoDato::Booleano:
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

bool TValor::TextoVacio() const
{
    if (Celda.Tipo == TTipoDato::Texto)
        return Celda.Largo == 0;
    return ComoTexto().isEmpty();
}

std::optional<QByteArrayView> TValor::TextoUtf8() const
{
    if (Celda.Tipo == TTipoDato::Texto && !Utf16)
        return BytesTexto();
    return std::nullopt;
}

bool TValor::MismoTexto(const TValor& otro) const
{
    // The same bytes in the same encoding are the same text; different bytes may still
    // decode alike (two malformed UTF-8 sequences both become U+FFFD).
    if (Celda.Tipo == TTipoDato::Texto && otro.Celda.Tipo == TTipoDato::Texto && Utf16 == otro.Utf16
        && BytesTexto() == otro.BytesTexto())
        return true;
    return ComoTexto() == otro.ComoTexto();
}
