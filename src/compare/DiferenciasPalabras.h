#pragma once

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

enum class TTipoTramo : quint8 { Igual, Quitado, Agregado };

struct TTramo {
    TTipoTramo Tipo = TTipoTramo::Igual;
    QString Texto;
    bool operator==(const TTramo&) const = default;
};

// The word-level differences from `antes` to `despues`, in reading order: the equal and
// removed pieces give `antes` back, the equal and added ones `despues`. Within a change the
// removed piece comes first; whitespace between two changes joins them into one. Nothing when
// either text has more than MaximoPalabrasMarcadas words.
std::optional<QVector<TTramo>> DiferenciasPalabras(const QString& antes, const QString& despues);

// The plain word-diff line of two texts: "[-removed-]{+added+}", equal text as it is. Within
// the texts a backslash is written "\\", a "[-", "-]", "{+" or "+}" as "\[-", "\-]", "\{+",
// "\+}", a line feed "\n", a carriage return "\r", and the other characters that break a
// line (U+000B, U+000C, U+0085, U+2028, U+2029) as "\u" and four hexadecimal digits: the line
// stays one line, and both texts can be read back from it. Texts too long to mark give
// TEXTOSMUYLARGOS with their lengths in characters.
QString LineaDiferencias(const QString& antes, const QString& despues);
