#include "compare/TextoVisibleValor.h"

#include "compare/TextoVisible.h"

bool TieneTextoVisible(const TValor& valor)
{
    if (valor.TextoVacio())
        return false;
    if (const std::optional<QByteArrayView> utf8 = valor.TextoUtf8())
        return TieneTextoVisible(*utf8);
    return TieneTextoVisible(valor.ComoTexto());
}

bool MismoTextoVisible(const TValor& valor, const TValor& otro)
{
    const std::optional<QByteArrayView> utf8 = valor.TextoUtf8();
    const std::optional<QByteArrayView> otroUtf8 = otro.TextoUtf8();
    if (utf8 && otroUtf8)
        return MismoTextoVisible(*utf8, *otroUtf8);
    return TextoVisible(valor.ComoTexto()) == TextoVisible(otro.ComoTexto());
}
