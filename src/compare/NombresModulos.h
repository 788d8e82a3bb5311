#pragma once

#include "modules/LectorModulo.h"

#include <QString>

#include <array>

// What the window and the exports call one of the two compared modules.
struct TModuloNombrado {
    QString Abreviatura;
    QString Ruta;
    TFormatoBiblia Formato = TFormatoBiblia::fbESword9;
};

// The name `modulo` is shown by beside `otro`: its abbreviation, or, when both have one
// abbreviation (two editions of one Bible), its file name and format, with as many of its
// folders as tell it apart from the other's ("nueva/RV60.bblx (e-Sword 9)").
QString NombreModulo(const TModuloNombrado& modulo, const TModuloNombrado& otro);

class TCompararBiblias;

// NombreModulo of the modules in the two slots, the origin's first, their abbreviations given.
std::array<QString, 2> NombresModulos(
    const TCompararBiblias& biblias, const std::array<QString, 2>& abreviaturas);
// The same with the abbreviations read from the modules, one that cannot be read taken as none.
std::array<QString, 2> NombresModulos(const TCompararBiblias& biblias);
