#pragma once

#include "compare/Normalizacion.h"
#include "modules/Dato.h"

#include <QString>

// How the checks read a verse's text: as stored, or as a reader sees it (without markup),
// and then without what the user chose to ignore. With nothing to ignore, each check reads
// the text exactly as it always has.
class TTextoComparado {
public:
    TTextoComparado(bool ignorarFormato, const TIgnorar& ignorar)
        : IgnorarFormato(ignorarFormato)
        , Ignorar(ignorar)
    {
    }

    bool EnBlanco(const TDato& texto) const;
    bool Iguales(const TDato& uno, const TDato& otro) const;
    // In characters (code points).
    qint64 Largo(const TDato& texto) const;

    // A number that two texts equal as compared share, to find one text among many.
    size_t Huella(const TDato& texto) const;

    // The text as compared: what the checks look at, and what the word marks are made on.
    QString Texto(const TDato& texto) const;
    QString Texto(const QString& texto) const;

private:
    bool IgnorarFormato;
    TIgnorar Ignorar;
};

// The text of a value, where bytes stored as UTF-8 that are no UTF-8 each stay a character of
// their own (U+DC80 to U+DCFF, as no valid text holds them) instead of all reading as
// U+FFFD: two texts that differ there still differ after any normalization.
QString TextoSinPerdida(const TDato& dato);
