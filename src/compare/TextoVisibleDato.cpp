#include "compare/TextoVisibleDato.h"

#include "compare/TextoVisible.h"

bool TieneTextoVisible(const TDato& dato)
{
    if (dato.TextoVacio())
        return false;
    if (const std::optional<QByteArrayView> utf8 = dato.TextoUtf8())
        return TieneTextoVisible(*utf8);
    return TieneTextoVisible(dato.ComoTexto());
}

bool MismoTextoVisible(const TDato& dato, const TDato& otro)
{
    const std::optional<QByteArrayView> utf8 = dato.TextoUtf8();
    const std::optional<QByteArrayView> otroUtf8 = otro.TextoUtf8();
    if (utf8 && otroUtf8)
        return MismoTextoVisible(*utf8, *otroUtf8);
    return TextoVisible(dato.ComoTexto()) == TextoVisible(otro.ComoTexto());
}

qint64 CaracteresVisibles(const TDato& dato)
{
    return CantidadCaracteres(TextoVisible(dato.ComoTexto()));
}
