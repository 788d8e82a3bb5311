#include "app/Aplicacion.h"
#include "app/ArgumentosVentana.h"
#include "app/PreguntasDialogos.h"
#include "app/Principal.h"
#include "texts/TraduccionQt.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    DevolverBloquesGrandes();
    QApplication aplicacion(argc, argv);
    CargarTraduccionQt();
    QApplication::setApplicationVersion(QStringLiteral(QUELVARO_VERSION));
    FijarTituloAplicacion(QStringLiteral("Quelvaro"));
    const QStringList rutas = RutasArgumentos(QApplication::arguments());
    TPreguntasDialogos preguntas;
    TFormPrincipal ventana(preguntas);
    ventana.show();
    ventana.FijarRutasBiblias(rutas.value(0), rutas.value(1));
    return QApplication::exec();
}
