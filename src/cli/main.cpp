#include "cli/ComparacionLinea.h"
#include "texts/Errores.h"
#include "texts/TraduccionQt.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication aplicacion(argc, argv);
    CargarTraduccionQt();
    QCoreApplication::setApplicationName(QStringLiteral("quelvaro-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUELVARO_VERSION));
    QFile salida;
    QFile errores;
    salida.open(stdout, QIODevice::WriteOnly);
    errores.open(stderr, QIODevice::WriteOnly);
    try {
        const TOpcionesLinea opciones = LeerOpcionesLinea(QCoreApplication::arguments());
        if (opciones.Ayuda) {
            salida.write(opciones.TextoAyuda.toUtf8());
            return SinDiferencias;
        }
        return CompararDesdeLinea(opciones, salida, errores);
    } catch (const std::exception& error) {
        errores.write((MensajeDeExcepcion(error) + u'\n').toUtf8());
        return ConError;
    }
}
