#pragma once

#include "compare/EjecucionComparacion.h"

#include <QStringList>

// The report lines with, under each differing verse, its two texts as one plain word-diff
// line indented by two spaces. The texts are read back from the slots.
QStringList LineasConDetalle(
    const QStringList& lineas, const TResultadoComparacion& resultado, TCompararBiblias& biblias);
