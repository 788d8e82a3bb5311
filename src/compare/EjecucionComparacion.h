#pragma once

#include "compare/DatosComparacion.h"
#include "compare/FormatoRegional.h"
#include "compare/ResultadoComparacion.h"
#include "compare/VentanaComparacion.h"
#include "modules/CompararBiblias.h"

// Walks the selected books of the origin module against the other module and writes the
// report through the window; handles its own failures. The findings of a failed or
// cancelled run are those written before it stopped.
TResultadoComparacion EjecutarComparacion(TCompararBiblias& biblias, const TDatosComparacion& datos,
    IVentanaComparacion& ventana,
    const TFormatoRegional& regional = TFormatoRegional::DelSistema());
