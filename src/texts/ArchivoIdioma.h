#pragma once

#include <QString>

// The language file: beside the executable, named after it with the extension ".ini".
// Callers test that it exists first; the program never creates it.
QString RutaArchivoIdioma();

// The rule itself, for a given executable path: its extension replaced by ".ini", or ".ini"
// appended when it has none.
QString RutaArchivoIdiomaPara(const QString& rutaEjecutable);
