#pragma once

#include "modules/ConexionSqlite.h"
#include "modules/jet/ArchivoJet.h"

#include <QString>
#include <QStringList>
#include <QVector>

// A table of a Jet file to be queried, and the whole-number columns that make its key, in
// order; a table without all of them is served without a key.
struct TTablaServidaJet {
    QString Nombre;
    QStringList Clave;
};

// Serves the given tables of `archivo` to `conexion` as virtual tables of the same names,
// with the same column names, declared as a stored copy would be: whole numbers INTEGER,
// money and floating point REAL, OLE and binary BLOB, the rest TEXT (a date outside the
// calendar there becomes the text SQLite would make of its number).
//
// Each table is walked and every value decoded once here, in the order given, so a damaged
// or missing table fails now, with the reader's message, and nothing later; the connection
// keeps the values, text as UTF-8, and `archivo` is no longer needed. Rows come in file order
// (rowid is the place in it, from 1); a query ordered by the key, or by a leading part of it,
// ascending, gets them in key order, equal keys in file order, with no sort. The tables are
// read-only.
void ServirTablasJet(
    const TConexionSqlite& conexion, TArchivoJet& archivo, const QVector<TTablaServidaJet>& tablas);
