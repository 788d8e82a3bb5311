#pragma once

#include "modules/ConexionSqlite.h"

#include <QString>

// Reads an e-Sword 8 module (a Jet 3 or Jet 4 database) once and serves it to `destino`, an
// open and empty SQLite database, which keeps what was read: its tables Bible ("Book ID",
// Chapter, Verse, Scripture) and Details are queried there with the same table and column
// names, text decoded to Unicode, NULL kept as NULL (see ServirTablasJet).
// The database password is checked before any data is read: a missing or wrong one raises
// ErrorPassword; any other failure (not a Jet file, damaged, missing table) raises
// ErrorBaseDatos with a clear cause. The file is opened read-only and never written.
void ImportarModuloJet(
    const QString& ruta, const QString& password, const TConexionSqlite& destino);
