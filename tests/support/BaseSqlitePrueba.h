#pragma once

#include "modules/ConexionSqlite.h"

#include <QString>
#include <QVariantList>
#include <QVector>

// Fixtures are built in memory and saved as a file at the end, so the program's own
// connection type serves them too (it opens module files read-only).

// A null QVariant, QString or QByteArray is NULL; a Boolean is bound as 0 or 1.
void EnlazarValor(TSentenciaSqlite& sentencia, int posicion, const QVariant& valor);
// Runs `sql` once with the values bound in order.
void EjecutarConValores(const TConexionSqlite& base, const QString& sql, const QVariantList& valores);
// Every row of a query: integers as qlonglong, text as QString, blobs as QByteArray.
QVector<QVariantList> FilasSqlite(const TConexionSqlite& base, const QString& sql);
// Writes the database to a new file at `ruta`, replacing any file there.
void GuardarBaseComo(const TConexionSqlite& base, const QString& ruta);
// A new SQLite file made of the statements given.
void CrearArchivoSqlite(const QString& ruta, const QStringList& sentencias);
