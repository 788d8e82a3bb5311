#pragma once

#include "modules/LectorModulo.h"

// The markup inside a module's verse text, which -f reads the verse without.
enum class TMarcas : quint8 {
    Ninguna, // the text as stored
    Rtf, // e-Sword's RTF control words (TextoVisible)
    Etiquetas, // the tags of MySword and theWord (TextoVisibleEtiquetas)
};

// The markup a format's verses carry: the one place that tells which reading each format
// takes.
TMarcas MarcasDelFormato(TFormatoBiblia formato);
