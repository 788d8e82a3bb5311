#pragma once

#include "modules/ConexionSqlite.h"
#include "modules/jet/ArchivoJet.h"

#include <QString>
#include <QVector>

// A table or column name as an SQL identifier.
QString CitarNombreSqlite(const QString& nombre);

// Adds rows to one table. Rows go in batches, many to one INSERT, which spares most of the
// cost of running a statement. Each value is decoded straight into the batch and bound from
// there as its class says; failures raise ErrorBaseDatos with SQLite's message.
class TInsercionSqlite {
public:
    TInsercionSqlite(const TConexionSqlite& conexion, const QString& tabla, int columnas);
    TInsercionSqlite(const TInsercionSqlite&) = delete;
    TInsercionSqlite& operator=(const TInsercionSqlite&) = delete;

    void Agregar(const TFilaJet& fila);
    // Inserts the rows still waiting; nothing is inserted without it.
    void Terminar();

private:
    TSentenciaSqlite Preparar(qsizetype filas) const;
    void Insertar(TSentenciaSqlite& sentencia);

    const TConexionSqlite& Conexion;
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
    TSentenciaSqlite SentenciaLote; // a whole batch
};
