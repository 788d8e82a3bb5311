#pragma once

#include "compare/LineasInforme.h"

// The report line that the memo shows in its block (paragraph) `bloque`: a line that holds
// line breaks of its own takes several blocks. -1 past the last line.
qsizetype LineaDeBloque(const TLineasInforme& lineas, int bloque);

// The first block of the report line `linea`.
int BloqueDeLinea(const TLineasInforme& lineas, qsizetype linea);
