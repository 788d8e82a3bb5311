#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The whole result of one "select", read straight from SQLite through the connection's own
// handle: integers as qlonglong, reals as double, text as QString, blobs as QByteArray,
// NULL as a null QVariant. A database error raises ErrorBaseDatos with SQLite's message.
struct TResultadoSqlite {
    QStringList Columnas;
    QVector<QVector<QVariant>> Filas;
};

TResultadoSqlite LeerConsultaSqlite(const QSqlDatabase& base, const QString& sql);
