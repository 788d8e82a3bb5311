#pragma once

#include "texts/Constantes.h"

#include <QStringList>

class TArchivoIni;

// Replaces every message of the catalogue that the language file gives, in catalogue order;
// a missing key keeps the current text. A template that does not fit the values the program
// formats it with would fail wherever it is shown: that message keeps the text it had (at
// start, the built-in one), and the warnings returned, one a message, say so.
[[nodiscard]] QStringList CargarMensajes(const TArchivoIni& archivo);

// Whether the template formats the values the program gives the message.
bool EncajaPlantilla(Constantes::Msj mensaje, const QString& plantilla);
