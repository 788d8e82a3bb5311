#pragma once

#include "compare/Normalizacion.h"

#include <QString>
#include <QVector>

#include <optional>

// A text as `ignorar` reads it (Normalizado), each of its characters with the place in the
// text as written where the character it comes from starts.
struct TPlegadoConOrigen {
    QString Plegado;
    QVector<qsizetype> Origen; // one per unit of Plegado, never decreasing
};

// Read a character at a time (a letter with its combining marks), then with whitespace runs
// made one space and dash runs one dash as the rules do; a space made of a run stands at the
// run's first character. Nothing in the rare texts where that reading is not Normalizado's
// (characters that compose across such pieces).
std::optional<TPlegadoConOrigen> PlegadoConOrigen(const QString& texto, const TIgnorar& ignorar);
