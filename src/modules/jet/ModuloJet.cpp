#include "modules/jet/ModuloJet.h"

#include "modules/jet/ArchivoJet.h"
#include "modules/jet/TiposJet.h"
#include "texts/Errores.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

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

// Rows go in batches: one INSERT of many rows costs Qt and SQLite far less than many INSERTs.
constexpr int FilasPorLote = 32;

class TInsercion {
public:
    TInsercion(QSqlDatabase& destino, const QString& tabla, int columnas)
        : Destino(destino)
        , Tabla(tabla)
        , Columnas(columnas)
        , Lote(Preparar(FilasPorLote))
    {
    }

    void Agregar(const QVariantList& fila)
    {
        Pendientes.append(fila);
        if (Pendientes.size() == FilasPorLote)
            Ejecutar(Lote);
    }

    void Terminar()
    {
        if (Pendientes.isEmpty())
            return;
        QSqlQuery resto = Preparar(int(Pendientes.size()));
        Ejecutar(resto);
    }

private:
    QSqlQuery Preparar(int filas)
    {
        const QString marcas = u'(' + QStringList(Columnas, u"?"_s).join(u',') + u')';
        QSqlQuery consulta(Destino);
        if (!consulta.prepare(u"INSERT INTO %1 VALUES %2"_s.arg(
                Citar(Tabla), QStringList(filas, marcas).join(u','))))
            FalloSqlite(consulta);
        return consulta;
    }

    void Ejecutar(QSqlQuery& consulta)
    {
        int posicion = 0;
        for (const QVariantList& fila : std::as_const(Pendientes))
            for (const QVariant& valor : fila)
                consulta.bindValue(posicion++, valor);
        if (!consulta.exec())
            FalloSqlite(consulta);
        Pendientes.clear();
    }

    QSqlDatabase& Destino;
    QString Tabla;
    int Columnas;
    QSqlQuery Lote;
    QVector<QVariantList> Pendientes;
};

// Copies one Jet table into `destino` under its own name and column names.
void CopiarTabla(TArchivoJet& archivo, const QString& tabla, QSqlDatabase& destino)
{
    std::unique_ptr<TInsercion> insercion;
    archivo.RecorrerTabla(
        tabla,
        [&](const QVector<TColumnaJet>& columnas) {
            QStringList definiciones;
            for (const TColumnaJet& columna : columnas)
                definiciones.append(Citar(columna.Nombre) + u' ' + TipoSqlite(columna.Tipo));
            QSqlQuery creacion(destino);
            if (!creacion.exec(
                    u"CREATE TABLE %1 (%2)"_s.arg(Citar(tabla), definiciones.join(u", "_s))))
                FalloSqlite(creacion);
            insercion = std::make_unique<TInsercion>(destino, tabla, int(columnas.size()));
        },
        [&](const QVariantList& fila) { insercion->Agregar(fila); });
    insercion->Terminar();
}

} // namespace

void ImportarModuloJet(const QString& ruta, const QString& password, QSqlDatabase& destino)
{
    TArchivoJet archivo(ruta, password);
    // Qt hands SQLite UTF-16 text both ways; stored as such, no verse is converted twice.
    QSqlQuery codificacion(destino);
    if (!codificacion.exec(u"PRAGMA encoding = 'UTF-16le'"_s))
        FalloSqlite(codificacion);
    if (!destino.transaction())
        throw ErrorBaseDatos(destino.lastError().text());
    try {
        // Details first: its absence is what an e-Sword 9 module without it reports first.
        CopiarTabla(archivo, u"Details"_s, destino);
        CopiarTabla(archivo, u"Bible"_s, destino);
        // e-Sword 9 modules index their verses; the verse queries of a run expect as much.
        QSqlQuery indice(destino);
        indice.exec(u"CREATE INDEX BookChapterVerseIndex ON Bible ([Book ID], Chapter, Verse)"_s);
    } catch (...) {
        destino.rollback();
        throw;
    }
    if (!destino.commit())
        throw ErrorBaseDatos(destino.lastError().text());
}
