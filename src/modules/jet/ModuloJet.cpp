#include "modules/jet/ModuloJet.h"

#include "modules/jet/ArchivoJet.h"
#include "modules/jet/TiposJet.h"
#include "texts/Errores.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString Citar(const QString& nombre)
{
    return u'"' + QString(nombre).replace(u'"', u"\"\""_s) + u'"';
}

QString TipoSqlite(int tipoJet)
{
    switch (tipoJet) {
    case TipoJetBooleano:
    case TipoJetByte:
    case TipoJetEntero:
    case TipoJetLargo:
        return u"INTEGER"_s;
    case TipoJetMoneda:
    case TipoJetSimple:
    case TipoJetDoble:
        return u"REAL"_s;
    case TipoJetBinario:
    case TipoJetOle:
        return u"BLOB"_s;
    default:
        return u"TEXT"_s;
    }
}

[[noreturn]] void FalloSqlite(const QSqlQuery& consulta)
{
    throw ErrorBaseDatos(consulta.lastError().text());
}

// Copies one Jet table into `destino` under its own name and column names.
void CopiarTabla(TArchivoJet& archivo, const QString& tabla, QSqlDatabase& destino)
{
    QSqlQuery insercion(destino);
    archivo.RecorrerTabla(
        tabla,
        [&](const QVector<TColumnaJet>& columnas) {
            QStringList definiciones, marcas;
            for (const TColumnaJet& columna : columnas) {
                definiciones.append(Citar(columna.Nombre) + u' ' + TipoSqlite(columna.Tipo));
                marcas.append(u"?"_s);
            }
            QSqlQuery creacion(destino);
            if (!creacion.exec(u"CREATE TABLE %1 (%2)"_s.arg(Citar(tabla), definiciones.join(u", "_s))))
                FalloSqlite(creacion);
            if (!insercion.prepare(u"INSERT INTO %1 VALUES (%2)"_s.arg(Citar(tabla), marcas.join(u","_s))))
                FalloSqlite(insercion);
        },
        [&](const QVariantList& fila) {
            for (int i = 0; i < fila.size(); ++i)
                insercion.bindValue(i, fila[i]);
            if (!insercion.exec())
                FalloSqlite(insercion);
        });
}

} // namespace

void ImportarModuloJet(const QString& ruta, const QString& password, QSqlDatabase& destino)
{
    TArchivoJet archivo(ruta, password);
    if (!destino.transaction())
        throw ErrorBaseDatos(destino.lastError().text());
    try {
        // Details first: its absence is what an e-Sword 9 module without it reports first.
        CopiarTabla(archivo, u"Details"_s, destino);
        CopiarTabla(archivo, u"Bible"_s, destino);
    } catch (...) {
        destino.rollback();
        throw;
    }
    if (!destino.commit())
        throw ErrorBaseDatos(destino.lastError().text());
}
