#pragma once

#include "compare/OpcionesComparacion.h"

#include <QString>
#include <QStringList>

#include <functional>

class TArchivoIni;

// The options the user saves into the language file, and the bound of the percentage, which
// only a hand edit of the file sets.
struct TOpcionesGuardadas {
    TOpcionesComparacion Opciones;
    qint16 MaxPorcentajeLargo = 100;
};

// What an empty language file gives: existence, duplicates, blank verses and both directions
// on, the rest off, the percentage and its bound 100.
TOpcionesGuardadas OpcionesSinGuardar();

// Reads the section "CONFIGURACION GUARDADA" of an existing file; a missing key (or a value
// that is no whole number, for the check boxes and the bound) gives its value in `previas`.
TOpcionesGuardadas LeerOpcionesGuardadas(
    const TArchivoIni& archivo, const TOpcionesGuardadas& previas = OpcionesSinGuardar());

// Writes the options in their fixed order; the bound is never written. A failed write raises
// ErrorQuelvaro and leaves the keys written before it with their new values.
void GuardarOpciones(TArchivoIni& archivo, const TOpcionesComparacion& opciones);

// The user's own options file, quelvaro.ini in the user's configuration folder for the
// program (QStandardPaths::AppConfigLocation of an application named "quelvaro", whatever
// title the language file gives the window).
QString RutaOpcionesUsuario();

// The saved options of a start: those of the language file in use (`idioma`, none when there
// is no such file), then those of the user's file over them, so that the user's options win.
// With neither file, OpcionesSinGuardar. A user's file that cannot be read as an INI file is
// left aside; one too large to read is also told to `rechazado`.
TOpcionesGuardadas CargarOpcionesGuardadas(
    const TArchivoIni* idioma, const std::function<void(const QString&)>& rechazado = {});

// Saves the options where the user can write them and where the next start reads them: into
// the user's file when it exists (it is read last, so it wins); else into the language file
// in use (`rutaIdioma`) when it exists and can be written; else into the user's file, created
// with its folder. Gives the path written, in native form. Raises ErrorQuelvaro, writing
// nothing, when that file is one of `biblias` (the open modules), a folder, a device or a
// pipe; and when a write fails.
QString GuardarOpcionesGuardadas(
    const QString& rutaIdioma, const TOpcionesComparacion& opciones, const QStringList& biblias);
