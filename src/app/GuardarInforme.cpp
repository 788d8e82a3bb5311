// Saving the report as a Windows-1252 text file.
#include "app/Principal.h"

#include "app/Dialogos.h"
#include "texts/Errores.h"
#include "texts/Windows1252.h"

#include <QSaveFile>

using Constantes::Msj;
using Constantes::Texto;

namespace {

// The old file is replaced only once the whole new text is written.
void EscribirInforme(const QString& ruta, const QStringList& lineas)
{
    QByteArray bytes;
    for (const QString& linea : lineas)
        bytes += Windows1252::Codificar(linea) + "\r\n";
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size() ||
        !archivo.commit())
        throw ErrorQuelvaro(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(ruta, archivo.errorString()));
}

} // namespace

void TFormPrincipal::BttnGuardarInformeClick() { GuardarInforme(); }

// A failed write raises: InformeGuardado keeps its value and the caller's handler ends.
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
    EscribirInforme(ruta, Informe);
    InformeGuardado = true;
}
