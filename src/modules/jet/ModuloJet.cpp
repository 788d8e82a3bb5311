#include "modules/jet/ModuloJet.h"

#include "texts/Errores.h"

void ImportarModuloJet(const QString& ruta, const QString&, QSqlDatabase&)
{
    throw ErrorBaseDatos(QStringLiteral("e-Sword 8 modules cannot be read yet: %1").arg(ruta));
}
