// Saving the report as a text file: Windows-1252, or UTF-8 when it holds characters that code
// page lacks and the user so chooses.
#include "app/Principal.h"

#include "app/Dialogos.h"
#include "compare/ArchivoInforme.h"
#include "texts/Formato.h"
#include "texts/Windows1252.h"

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

// Windows-1252 unless the report holds a character it lacks, and the user would rather keep it.
TCodificacionInforme CodificacionElegida(const TLineasInforme& lineas)
{
    for (qsizetype i = 0; i < lineas.Cantidad(); ++i) {
        const QString ausente = Windows1252::PrimerCaracterAusente(lineas.Linea(i));
        if (ausente.isEmpty())
            continue;
        return Dialogos().Confirmar(Formatear(Texto(Msj::GUARDARCOMOUTF8), { ausente }))
            ? TCodificacionInforme::Utf8ConBom
            : TCodificacionInforme::Windows1252;
    }
    return TCodificacionInforme::Windows1252;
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
    GuardarLineasInforme(ruta, LineasInforme(), ModulosAbiertos(Biblias()),
        CodificacionElegida(LineasInforme()));
    Guardado = true;
}
