#pragma once

#include "cli/OpcionesLinea.h"

#include <QIODevice>

enum EstadoSalida { SinDiferencias = 0, ConDiferencias = 1, ConError = 2 };

// Opens both modules, compares them as the window would and writes the report to the output
// file or to `salida`; errors go to `errores`.
EstadoSalida CompararDesdeLinea(
    const TOpcionesLinea& opciones, QIODevice& salida, QIODevice& errores);
