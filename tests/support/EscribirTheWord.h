#pragma once

#include "ModuloPrueba.h"

#include <QByteArray>
#include <QString>

// The verse lines of a theWord Bible of books `primerLibro` to `ultimoLibro` in the King James
// order (1 to 66 an .ont, 1 to 39 an .ot, 40 to 66 an .nt): each verse's text from
// `versiculos`, found by its book, chapter and verse (a null text is left out), an empty line
// for a verse they lack. Every line ends in "\n".
QString LineasTheWord(
    const QVector<TVersiculoPrueba>& versiculos, int primerLibro, int ultimoLibro);

// A theWord Bible of the module, its form by the extension of `ruta` (.ont, .ot or .nt): UTF-8
// with a byte-order mark, the verse lines, then the properties abbrev and description.
void EscribirTheWord(const QString& ruta, const TModuloPrueba& modulo);

// `bytes` written as the whole of the file at `ruta`.
void EscribirArchivo(const QString& ruta, const QByteArray& bytes);
