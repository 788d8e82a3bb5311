// Saving the report as a Windows-1252 text file.
#include "app/Principal.h"

#include "app/Dialogos.h"
#include "compare/ArchivoInforme.h"

using Constantes::Msj;
using Constantes::Texto;

void TFormPrincipal::BttnGuardarInformeClick() { GuardarInforme(); }

// A failed write raises: the old file stays as it was, InformeGuardado keeps its value and
// the caller's handler ends.
void TFormPrincipal::GuardarInforme()
{
    if (!HayInforme())
        return;
    const QString propuesto = Texto(Msj::TITULOINFORME) + u' ' +
                              Reloj().toString(QStringLiteral("[dd-MM-yyyy_HH-mm]")) +
                              QStringLiteral(".txt");
    const QString ruta =
        Dialogos().GuardarArchivo(propuesto, TituloGuardarInforme, FiltroGuardarInforme);
    if (ruta.isEmpty())
        return;
    GuardarLineasInforme(ruta, Informe);
    InformeGuardado = true;
}
