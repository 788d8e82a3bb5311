#pragma once

#include "compare/Hallazgos.h"
#include "compare/OpcionesComparacion.h"
#include "modules/CompararBiblias.h"

#include <QVector>

#include <array>

// What a run leaves behind to look at its findings again once it is over.
struct TResultadoComparacion {
    QVector<THallazgo> Hallazgos; // in report order; none unless the run was to keep them
    bool OrigenConApocrifos = false;
    TOpcionesComparacion Opciones;
    TIdentidadModulo Origen; // the state of each module it compared
    TIdentidadModulo Comparar;
    bool Cancelada = false; // the user stopped it before its end
    // What each module is called by where findings are counted and shown (NombresModulos):
    // [0] the origin chosen, [1] the module compared against it.
    std::array<QString, 2> Nombres;
};
