#include "compare/TextoVisibleDato.h"

#include "compare/TextoVisible.h"
#include "compare/TextoVisibleEtiquetas.h"

QString TextoVisible(const QString& texto, TMarcas marcas)
{
    switch (marcas) {
    case TMarcas::Rtf:
        return TextoVisible(texto);
    case TMarcas::Etiquetas:
        return TextoVisibleEtiquetas(texto);
    case TMarcas::Ninguna:
        break;
    }
    return texto;
}

bool TieneTextoVisible(const TDato& dato, TMarcas marcas)
{
    if (dato.TextoVacio())
        return false;
    const std::optional<QByteArrayView> utf8 = dato.TextoUtf8();
    switch (marcas) {
    case TMarcas::Rtf:
        return utf8 ? TieneTextoVisible(*utf8) : TieneTextoVisible(dato.ComoTexto());
    case TMarcas::Etiquetas:
        return utf8 ? TieneTextoVisibleEtiquetas(*utf8)
                    : TieneTextoVisibleEtiquetas(dato.ComoTexto());
    case TMarcas::Ninguna:
        break;
    }
    return true;
}

bool MismoTextoVisible(const TDato& dato, const TDato& otro, TMarcas marcas)
{
    if (marcas == TMarcas::Ninguna)
        return dato.MismoTexto(otro);
    const std::optional<QByteArrayView> utf8 = dato.TextoUtf8();
    const std::optional<QByteArrayView> otroUtf8 = otro.TextoUtf8();
    if (utf8 && otroUtf8) {
        return marcas == TMarcas::Rtf ? MismoTextoVisible(*utf8, *otroUtf8)
                                      : MismoTextoVisibleEtiquetas(*utf8, *otroUtf8);
    }
    return TextoVisible(dato.ComoTexto(), marcas) == TextoVisible(otro.ComoTexto(), marcas);
}

qint64 CaracteresVisibles(const TDato& dato, TMarcas marcas)
{
    return CantidadCaracteres(TextoVisible(dato.ComoTexto(), marcas));
}
