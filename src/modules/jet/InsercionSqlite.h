#pragma once

#include "modules/jet/ArchivoJet.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

struct sqlite3;
struct sqlite3_stmt;

// The SQLite connection under an open QSQLITE database; ErrorBaseDatos for any other driver.
sqlite3* ConexionSqlite(const QSqlDatabase& base);

// A table or column name as an SQL identifier.
QString CitarNombreSqlite(const QString& nombre);

// Adds rows to one table through SQLite itself: Qt's binding costs more than SQLite's insert.
// Rows go in batches, many to one INSERT, which spares most of the cost of running a
// statement. Each value is decoded straight into the batch and bound from there as its class
// says; failures raise ErrorBaseDatos with the text the driver would give.
class TInsercionSqlite {
public:
    TInsercionSqlite(sqlite3* conexion, const QString& tabla, int columnas);
    ~TInsercionSqlite();
    TInsercionSqlite(const TInsercionSqlite&) = delete;
    TInsercionSqlite& operator=(const TInsercionSqlite&) = delete;

    void Agregar(const TFilaJet& fila);
    // Inserts the rows still waiting; nothing is inserted without it.
    void Terminar();

private:
    sqlite3_stmt* Preparar(qsizetype filas);
    void Insertar(sqlite3_stmt* sentencia);

    sqlite3* Conexion;
    QString Tabla;
    int Columnas;
    struct TValor {
        TClaseValorJet Clase = TClaseValorJet::Nulo;
        qint64 Entero = 0;
        double Real = 0;
        QString Texto;
        QByteArray Bytes;
    };
    // The batch, row after row: its first EnLote rows wait. The texts keep their room between
    // batches, so that decoding into them mostly allocates nothing.
    QVector<TValor> Lote;
    qsizetype EnLote = 0;
    sqlite3_stmt* SentenciaLote = nullptr; // a whole batch
};
