#pragma once

#include "cli/OpcionesLinea.h"

#include <QIODevice>

// 130 is the shell's status for a program that Ctrl+C ended.
enum EstadoSalida { SinDiferencias = 0, ConDiferencias = 1, ConError = 2, Cancelada = 130 };

// Opens both modules, compares them as the window would and writes the report to the output
// file or to `salida`; errors go to `errores`. The output file replaces an old one only when
// the run went to its end.
EstadoSalida CompararDesdeLinea(
    const TOpcionesLinea& opciones, QIODevice& salida, QIODevice& errores);
