#include "texts/CargarMensajes.h"

#include "texts/ArchivoIni.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <QDir>

using Constantes::Msj;

bool EncajaPlantilla(Msj mensaje, const QString& plantilla)
{
    QVariantList valores;
    for (const char tipo : Constantes::Valores(mensaje))
        valores.append(tipo == 'd' ? QVariant(0) : QVariant(QString()));
    if (valores.isEmpty())
        return true; // shown as it stands
    try {
        Formatear(plantilla, valores);
        return true;
    } catch (const ErrorFormato&) {
        return false;
    }
}

QStringList CargarMensajes(const TArchivoIni& archivo)
{
    QList<std::pair<Msj, QString>> rechazados;
    for (int i = 0; i < Constantes::CantidadMensajes; ++i) {
        const auto mensaje = static_cast<Msj>(i);
        const QString texto = archivo.LeerTexto(
            Constantes::Seccion(mensaje), Constantes::Clave(mensaje), Constantes::Texto(mensaje));
        if (EncajaPlantilla(mensaje, texto))
            Constantes::FijarTexto(mensaje, texto);
        else
            rechazados.append({ mensaje, texto });
    }
    // told once every text is in, in the words the file may have given
    QStringList avisos;
    for (const auto& [mensaje, texto] : rechazados) {
        avisos.append(Formatear(Constantes::Texto(Msj::PLANTILLANOENCAJA),
            { QDir::toNativeSeparators(archivo.Ruta()), Constantes::Seccion(mensaje),
                Constantes::Clave(mensaje), texto }));
    }
    return avisos;
}
