#pragma once

#include "compare/Normalizacion.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// A verse cut into words: runs of letters, digits and their combining marks; each punctuation
// mark or other sign on its own; runs of whitespace. Joined again they give the text back.
QStringList PalabrasTexto(const QString& texto);
// How many pieces PalabrasTexto cuts the text into, without cutting it.
qsizetype CantidadPalabras(const QString& texto);

// The most words (pieces of PalabrasTexto) a text may have for its differences to be marked:
// the diff's time and memory grow with the product of the two texts' lengths, and a verse of
// a million words would take minutes and gigabytes.
constexpr qsizetype MaximoPalabrasMarcadas = 100000;

// Equal text is the same on both sides. Removed text is only in `antes`, added text only in
// `despues`: the words that differ. The two ignored kinds are the text of one side where the
// other side holds words that differ only in what the rules ignore (letter case, punctuation,
// accents, typography): shown, but not marked.
enum class TTipoTramo : quint8 { Igual, Quitado, Agregado, IgnoradoAntes, IgnoradoDespues };

// Whether a piece of the kind is text of `antes`, or of `despues`; and whether it is marked.
constexpr bool TramoDeAntes(TTipoTramo tipo)
{
    return tipo == TTipoTramo::Igual || tipo == TTipoTramo::Quitado
        || tipo == TTipoTramo::IgnoradoAntes;
}
constexpr bool TramoDeDespues(TTipoTramo tipo)
{
    return tipo == TTipoTramo::Igual || tipo == TTipoTramo::Agregado
        || tipo == TTipoTramo::IgnoradoDespues;
}
constexpr bool TramoMarcado(TTipoTramo tipo)
{
    return tipo == TTipoTramo::Quitado || tipo == TTipoTramo::Agregado;
}

struct TTramo {
    TTipoTramo Tipo = TTipoTramo::Igual;
    QString Texto;
    bool operator==(const TTramo&) const = default;
};

// The word-level differences from `antes` to `despues`, in reading order: the pieces of
// `antes` (TramoDeAntes) give it back as written, those of `despues` give it back. Which words
// are equal is decided on the texts as `ignorar` reads them (Normalizado): there are marked
// pieces exactly when those differ, and they sit on the words as written. Within a change the
// removed piece comes first, and within words that differ only in what is ignored, the piece
// of `antes`; whitespace between two changes joins them into one. Nothing when either text has
// more than MaximoPalabrasMarcadas words.
std::optional<QVector<TTramo>> DiferenciasPalabras(
    const QString& antes, const QString& despues, const TIgnorar& ignorar = {});

// The plain word-diff line of two texts: "[-removed-]{+added+}", words that differ only in
// what `ignorar` leaves out as "[~antes~]{~despues~}", equal text as it is. Within the texts a
// backslash is written "\\", a "[-", "-]", "{+", "+}", "[~", "~]", "{~" or "~}" with a
// backslash before it, a line feed "\n", a carriage return "\r", the other characters that
// break a line (U+000B, U+000C, U+0085, U+2028, U+2029) and a byte-order mark (U+FEFF) as "\u"
// and four hexadecimal digits, and a stored byte that is no UTF-8 as "\x" and two: the line
// stays one line, and both texts can be read back from it. Texts too long to mark give
// TEXTOSMUYLARGOS with their lengths in characters.
QString LineaDiferencias(
    const QString& antes, const QString& despues, const TIgnorar& ignorar = {});
