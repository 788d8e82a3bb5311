#include "modules/jet/ModuloJet.h"

#include "modules/jet/ArchivoJet.h"
#include "modules/jet/InsercionSqlite.h"
#include "modules/jet/TiposJet.h"
#include "texts/Errores.h"

#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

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

// Copies one Jet table into `destino` under its own name and column names; `indice`, when
// given, is created on the new table before its rows come.
void CopiarTabla(TArchivoJet& archivo, const QString& tabla, const TConexionSqlite& destino,
    const QString& indice = {})
{
    std::optional<TInsercionSqlite> insercion;
    archivo.RecorrerTabla(
        tabla,
        [&](const QVector<TColumnaJet>& columnas) {
            QStringList definiciones;
            for (const TColumnaJet& columna : columnas)
                definiciones.append(
                    CitarNombreSqlite(columna.Nombre) + u' ' + TipoSqlite(columna.Tipo));
            destino.Ejecutar(u"CREATE TABLE %1 (%2)"_s.arg(
                CitarNombreSqlite(tabla), definiciones.join(u", "_s)));
            if (!indice.isEmpty())
                destino.Ejecutar(indice);
            insercion.emplace(destino, tabla, int(columnas.size()));
        },
        [&](const TFilaJet& fila) { insercion->Agregar(fila); });
    if (insercion)
        insercion->Terminar();
}

} // namespace

void ImportarModuloJet(
    const QString& ruta, const QString& password, const TConexionSqlite& destino)
{
    TArchivoJet archivo(ruta, password);
    // Jet text is decoded to UTF-16; stored as such, no verse is converted twice.
    destino.Ejecutar(u"PRAGMA encoding = 'UTF-16le'"_s);
    // The copy is written once, in verse order, then read in order: SQLite's largest pages
    // make fewer pages to allocate, split and walk.
    destino.Ejecutar(u"PRAGMA page_size = 65536"_s);
    // A failed copy is thrown away with its database, so it needs no rollback.
    destino.Ejecutar(u"BEGIN"_s);
    // Details first: its absence is what an e-Sword 9 module without it reports first.
    CopiarTabla(archivo, u"Details"_s, destino);
    // e-Sword 9 modules index their verses, and the verse queries of a run need it. Made
    // before the rows, which come in verse order, it grows at its end instead of being
    // sorted afterwards.
    CopiarTabla(archivo, u"Bible"_s, destino,
        u"CREATE INDEX BookChapterVerseIndex ON Bible ([Book ID], Chapter, Verse)"_s);
    destino.Ejecutar(u"COMMIT"_s);
}
