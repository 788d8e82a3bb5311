#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// The SQLite connection under an open QSQLITE database; ErrorBaseDatos for any other driver.
sqlite3* ConexionSqlite(const QSqlDatabase& base);

// A table or column name as an SQL identifier.
QString CitarNombreSqlite(const QString& nombre);

// Adds rows to one table through SQLite itself: Qt's binding costs more than SQLite's insert.
// Values are bound as the QSQLITE driver binds them (a null QString or QByteArray is NULL), and
// failures raise ErrorBaseDatos with the text the driver would give.
class TInsercionSqlite {
public:
    TInsercionSqlite(sqlite3* conexion, const QString& tabla, int columnas);
    ~TInsercionSqlite();
    TInsercionSqlite(const TInsercionSqlite&) = delete;
    TInsercionSqlite& operator=(const TInsercionSqlite&) = delete;

    void Agregar(const QVariantList& fila);

private:
    sqlite3* Conexion;
    sqlite3_stmt* Sentencia = nullptr;
};
