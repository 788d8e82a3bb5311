#pragma once

#include <QString>

// The language file: the one chosen with ElegirArchivoIdioma, else the one beside the
// executable, named after it with the extension ".ini". Callers test that it exists first;
// the program never creates it.
QString RutaArchivoIdioma();

// Makes `ruta` the language file of the process, as the option --idioma does; an empty path
// goes back to the one beside the executable.
void ElegirArchivoIdioma(const QString& ruta);
// Whether the language file was chosen, so that its absence is an error and not the rule.
bool ArchivoIdiomaElegido();

// The rule itself, for a given executable path: its extension replaced by ".ini", or ".ini"
// appended when it has none.
QString RutaArchivoIdiomaPara(const QString& rutaEjecutable);
