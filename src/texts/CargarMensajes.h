#pragma once

#include "texts/Constantes.h"

class TArchivoIni;

// Replaces one message when the language file gives it; a missing key keeps the current text.
void CargarMensaje(const TArchivoIni& archivo, Constantes::Msj mensaje);

// Replaces every message of the catalogue that the language file gives, in catalogue order;
// a missing key keeps the current text.
void CargarMensajes(const TArchivoIni& archivo);
