#pragma once

#include "modules/ConexionSqlite.h"
#include "modules/FilasConsulta.h"

#include <QString>

// The whole result of one "select", text in the database's own encoding. A database error
// raises ErrorBaseDatos with SQLite's message.
TFilasConsulta LeerConsultaSqlite(const TConexionSqlite& conexion, const QString& sql);
