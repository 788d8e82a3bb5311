/*
 * Looks up the no-findings line among the shared message constants.
 */
#include "compare/DiferenciasInforme.h"

#include "texts/Constantes.h"

const QString& TDiferenciasInforme::TextoSinDiferencias()
{
    return Constantes::Texto(Constantes::Msj::BIBLIASIGUALES);
}
