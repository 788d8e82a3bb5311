// Saving the report as a Windows-1252 text file.
#include "app/Principal.h"

#include "app/Dialogos.h"
#include "compare/ArchivoInforme.h"

using Constantes::Msj;
using Constantes::Texto;

namespace {

// The files of the modules the slots hold open, which a report must never take the place of.
QStringList ModulosAbiertos(const TCompararBiblias* biblias)
{
    QStringList rutas;
    if (biblias && biblias->OrigenConectada())
        rutas.append(biblias->RutaOrigen());
    if (biblias && biblias->CompararConectada())
        rutas.append(biblias->RutaComparar());
    return rutas;
}

} // namespace

// A failed write, or a file that is one of the open modules, raises: the old file stays as it
// was, the report counts as unsaved and the caller's handler ends.
void TFormPrincipal::GuardarInforme()
{
    if (!HayInforme())
        return;
    const QString propuesto = Texto(Msj::TITULOINFORME) + u' ' +
                              Reloj().toString(QStringLiteral("[dd-MM-yyyy_HH-mm]")) +
                              QStringLiteral(".txt");
    const QString ruta = Dialogos().GuardarArchivo(propuesto, TituloGuardar, FiltroGuardar);
    if (ruta.isEmpty())
        return;
    GuardarLineasInforme(ruta, LineasInforme(), ModulosAbiertos(Biblias()));
    Guardado = true;
}
