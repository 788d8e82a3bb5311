#pragma once

#include <QString>
#include <QStringView>

// What the user chose not to count as a difference between two verses, as an editor
// comparing two editions would.
struct TIgnorar {
    bool Mayusculas = false; // Unicode case folding
    bool Puntuacion = false; // punctuation characters go, whitespace is collapsed
    bool Acentos = false; // combining marks go after canonical decomposition
    // Canonical composition; curly quotes as straight ones; a run of dashes (en, em, "--")
    // as one hyphen; every Unicode space as a space, runs of them as one, ends trimmed.
    bool Tipografia = false;

    bool Alguno() const { return Mayusculas || Puntuacion || Acentos || Tipografia; }
    bool operator==(const TIgnorar&) const = default;
};

// The text with what `ignorar` names taken out, in a fixed order: accents, typography, case,
// punctuation. Two texts compare equal, and are measured, on this form.
QString Normalizado(const QString& texto, const TIgnorar& ignorar);

// The same, a step at a time over the whole text. Normalizado reads most verses (Latin
// letters and the general punctuation block, as nearly every Bible in a Latin script has
// them) in one pass instead, from a table this makes once.
QString NormalizadoPorPasos(const QString& texto, const TIgnorar& ignorar);

// !Normalizado(texto, ignorar).isEmpty(), looking only up to the first character that stays.
bool TieneContenido(QStringView texto, const TIgnorar& ignorar);

// Whether the character stays in the normalized text (in some form).
bool CaracterQueCuenta(char32_t caracter, const TIgnorar& ignorar);

// Whether typography reads the character as a dash: the hyphen-minus, and U+2010 to U+2015
// (hyphen, en and em dashes among them).
bool EsGuion(char32_t caracter);
