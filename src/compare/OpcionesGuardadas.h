#pragma once

#include "compare/EjecucionComparacion.h"

class TArchivoIni;

// The options the user saves into the language file, and the bound of the percentage, which
// only a hand edit of the file sets.
struct TOpcionesGuardadas {
    TOpcionesComparacion Opciones;
    qint16 MaxPorcentajeLargo = 100;
};

// Reads the section "CONFIGURACION GUARDADA" of an existing language file; a missing key (or
// a value that is no whole number, for the check boxes and the bound) gives its default.
TOpcionesGuardadas LeerOpcionesGuardadas(const TArchivoIni& archivo);

// Writes the options in their fixed order; the bound is never written. A failed write raises
// ErrorQuelvaro and leaves the keys written before it with their new values.
void GuardarOpciones(TArchivoIni& archivo, const TOpcionesComparacion& opciones);
