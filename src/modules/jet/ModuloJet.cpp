#include "modules/jet/ModuloJet.h"

#include "modules/jet/ArchivoJet.h"
#include "modules/jet/TablaVirtualJet.h"

using namespace Qt::StringLiterals;

void ImportarModuloJet(
    const QString& ruta, const QString& password, const TConexionSqlite& destino)
{
    TArchivoJet archivo(ruta, password);
    // Details first: its absence is what an e-Sword 9 module without it reports first. The
    // verses come in key order, as e-Sword 9 modules index them, for the verse queries of a
    // run.
    ServirTablasJet(destino, archivo,
        { { u"Details"_s, {} }, { u"Bible"_s, { u"Book ID"_s, u"Chapter"_s, u"Verse"_s } } });
}
