/*
 * Starts the windowed program: prepares the process, reads the command line, chooses the language,
 * then shows the main window and returns the event loop's result.
 */
#include "app/Aplicacion.h"
#include "app/ArgumentosVentana.h"
#include "app/PreguntasDialogos.h"
#include "app/Principal.h"
#include "app/TextosIdioma.h"
#include "modules/CopiasPrivadas.h"
#include "texts/ArchivoIdioma.h"
#include "texts/TraduccionQt.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    DevolverBloquesGrandes();
    QApplication aplicacion(argc, argv);
    CargarTraduccionQt();
    QApplication::setApplicationVersion(QStringLiteral(QUELVARO_VERSION));
    TerminarAlRecibirSenal();
    LimpiarCopiasAbandonadas();
    FijarTituloAplicacion(QStringLiteral("Quelvaro"));
    QApplication::setWindowIcon(IconoPrograma());
    // Wayland's task bars take the icon from the desktop entry of this name.
    QApplication::setDesktopFileName(QStringLiteral("quelvaro"));
    const TArgumentosVentana argumentos = LeerArgumentosVentana(QApplication::arguments());
    ElegirArchivoIdioma(argumentos.ArchivoIdioma);
    // Loaded a second time because the language file is chosen only after the first call.
    CargarTraduccionQt(IdiomaQt());
    // Declared before the window that uses it, so it is destroyed after it.
    TPreguntasDialogos preguntas;
    TFormPrincipal ventana(preguntas);
    ventana.show();
    ventana.FijarRutasBiblias(argumentos.Rutas.value(0), argumentos.Rutas.value(1));
    return QApplication::exec();
}
