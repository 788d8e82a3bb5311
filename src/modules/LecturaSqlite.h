#pragma once

#include "modules/FilasConsulta.h"

#include <QSqlDatabase>
#include <QString>

// The whole result of one "select", read straight from SQLite through the connection's own
// handle, text in the database's own encoding. A database error raises ErrorBaseDatos with
// SQLite's message.
TFilasConsulta LeerConsultaSqlite(const QSqlDatabase& base, const QString& sql);
