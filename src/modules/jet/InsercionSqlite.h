#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVector>

struct sqlite3;
struct sqlite3_stmt;

// The SQLite connection under an open QSQLITE database; ErrorBaseDatos for any other driver.
sqlite3* ConexionSqlite(const QSqlDatabase& base);

// A table or column name as an SQL identifier.
QString CitarNombreSqlite(const QString& nombre);

// Adds rows to one table through SQLite itself: Qt's binding costs more than SQLite's insert.
// Rows go in batches, many to one INSERT, which spares most of the cost of running a
// statement. Values are bound as the QSQLITE driver binds them (a null QString or QByteArray
// is NULL), and failures raise ErrorBaseDatos with the text the driver would give.
class TInsercionSqlite {
public:
    TInsercionSqlite(sqlite3* conexion, const QString& tabla, int columnas);
    ~TInsercionSqlite();
    TInsercionSqlite(const TInsercionSqlite&) = delete;
    TInsercionSqlite& operator=(const TInsercionSqlite&) = delete;

    void Agregar(const QVariantList& fila);
    // Inserts the rows still waiting; nothing is inserted without it.
    void Terminar();

private:
    sqlite3_stmt* Preparar(qsizetype filas);
    void Insertar(sqlite3_stmt* sentencia);

    sqlite3* Conexion;
    QString Tabla;
    int Columnas;
    // The batch: its first EnLote rows wait. The lists keep their room between batches, so
    // that filling them allocates nothing.
    QVector<QVariantList> Lote;
    qsizetype EnLote = 0;
    sqlite3_stmt* SentenciaLote = nullptr; // a whole batch
};
