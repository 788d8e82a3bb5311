#pragma once

#include "ModuloPrueba.h"
#include "compare/EjecucionComparacion.h"

// What a comparison of two modules should find, told a second time in plain terms, to check
// the run against: every row of both modules in memory, found through maps, the walk's rules
// spelled out one after the other.
struct TModeloCorrida {
    QVector<THallazgo> Hallazgos; // in report order; Linea is left unset
    int LibrosComenzados = 0; // in both passes: where the gauge ends
};

// `libros`: the checked book boxes. The texts of the modules are strings.
TModeloCorrida ModeloComparacion(const TModuloPrueba& origen, const TModuloPrueba& comparar,
    const QVector<int>& libros, bool conApocrifos, const TOpcionesComparacion& opciones);

// The report line of a finding, as the run writes it with built-in texts and a point for
// decimal separator; `abreviatura` is that of the module compared against in its pass.
QString LineaModelo(const THallazgo& hallazgo, const QString& abreviatura, bool conApocrifos);
