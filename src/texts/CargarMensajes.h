#pragma once

class TArchivoIni;

// Replaces every message of the catalogue that the language file gives, in catalogue order;
// a missing key keeps the current text.
void CargarMensajes(const TArchivoIni& archivo);
