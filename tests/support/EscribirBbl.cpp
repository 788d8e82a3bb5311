#include "ModuloPrueba.h"

#include "texts/Errores.h"

void EscribirBbl(const QString&, const TModuloPrueba&, const QString&, bool)
{
    throw ErrorQuelvaro(QStringLiteral("the Jet 4 writer is not written yet"));
}
