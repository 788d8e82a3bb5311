#pragma once

#include "compare/MarcasFormato.h"
#include "compare/Normalizacion.h"
#include "modules/Dato.h"
#include "modules/LectorModulo.h"

#include <QString>

#include <array>
#include <utility>

// Which module of a pass a text comes from: the one walked, or the one it is compared against.
enum class TLado : quint8 { Recorrido, Comparado };

// How the checks read a verse's text: as stored, or as a reader sees it (without the markup
// of its module's format), and then without what the user chose to ignore. With nothing to
// ignore, each check reads the text exactly as it always has.
class TTextoComparado {
public:
    // `recorrido` and `comparado`: the formats of the walked module and of the other.
    TTextoComparado(bool ignorarFormato, const TIgnorar& ignorar, TFormatoBiblia recorrido,
        TFormatoBiblia comparado);

    bool EnBlanco(const TDato& texto, TLado lado) const;
    bool Iguales(const TDato& recorrido, const TDato& comparado) const;
    // In characters (code points).
    qint64 Largo(const TDato& texto, TLado lado) const;

    // A number that two texts equal as compared share, to find one text among many.
    size_t Huella(const TDato& texto, TLado lado) const;

    // The text as compared: what the checks look at, and what decides which words differ.
    QString Texto(const TDato& texto, TLado lado) const;
    QString Texto(const QString& texto, TLado lado) const;
    // The text as written, with the markup dropped that the comparison drops: what the user
    // is shown. Texto() is Normalizado() of it.
    QString Mostrado(const QString& texto, TLado lado) const;

    // The modules change places, as they do for the reverse pass.
    void Intercambiar() { std::swap(Marcas[0], Marcas[1]); }

private:
    // The markup a side's text is read without.
    TMarcas MarcasDe(TLado lado) const { return Marcas[lado == TLado::Recorrido ? 0 : 1]; }

    bool IgnorarFormato;
    TIgnorar Ignorar;
    std::array<TMarcas, 2> Marcas;
};

// The text of a value, where bytes stored as UTF-8 that are no UTF-8 each stay a character of
// their own (U+DC80 to U+DCFF, as no valid text holds them) instead of all reading as
// U+FFFD: two texts that differ there still differ after any normalization. A byte-order mark
// that starts it stays too (U+FEFF), as it does in the stored bytes the checks compare.
QString TextoSinPerdida(const TDato& dato);
