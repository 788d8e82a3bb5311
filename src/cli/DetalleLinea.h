#pragma once

#include "compare/ResultadoComparacion.h"
#include "compare/LineasInforme.h"

// The report lines with, under each differing verse, its two texts as one plain word-diff
// line indented by two spaces. The texts are read back from the slots.
TLineasInforme LineasConDetalle(
    const TLineasInforme& lineas, const TResultadoComparacion& resultado, TCompararBiblias& biblias);
