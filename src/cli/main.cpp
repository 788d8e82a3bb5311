/*
 * Runs the command-line program: sets up the application, reads the options, then writes the help
 * or starts the comparison, whose result is the exit status. Exceptions end as a message on
 * standard error and ConError.
 */
#include "cli/ComparacionLinea.h"
#include "cli/SalidaEstandar.h"
#include "modules/CopiasPrivadas.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"
#include "texts/TraduccionQt.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication aplicacion(argc, argv);
    CargarTraduccionQt();
    // Name and version have to be set before the options are read, since the --version text is
    // built from them.
    QCoreApplication::setApplicationName(QStringLiteral("quelvaro-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUELVARO_VERSION));
    TerminarAlRecibirSenal();
    LimpiarCopiasAbandonadas();
    TSalidaEstandar salida;
    // Made outside the try block so that the catch can still write to it.
    TSalidaEstandar errores(TSalidaEstandar::TCanal::Errores);
    try {
#ifdef Q_OS_UNIX
        // what the system names a file are bytes; Windows gives the arguments as text
        QList<QByteArray> bytes;
        for (int i = 0; i < argc; ++i)
            bytes.append(QByteArray(argv[i]));
        const QStringList argumentos = ArgumentosDelSistema(bytes);
#else
        const QStringList argumentos = QCoreApplication::arguments();
#endif
        const TOpcionesLinea opciones = LeerOpcionesLinea(argumentos);
        if (opciones.Ayuda) {
            const QByteArray ayuda = opciones.TextoAyuda.toUtf8();
            if (salida.write(ayuda) == ayuda.size())
                return SinDiferencias;
            // A reader that closed the pipe gets the error status without a message; other
            // failures are reported.
            if (salida.LectorCerrado())
                return ConError;
            throw ErrorQuelvaro(Formatear(
                Constantes::Texto(Constantes::Msj::ERRORSALIDAESTANDAR), { salida.errorString() }));
        }
        return CompararDesdeLinea(opciones, salida, errores);
    } catch (const std::exception& error) {
        errores.write((MensajeDeExcepcion(error) + u'\n').toUtf8());
        return ConError;
    }
}
