#include "app/Aplicacion.h"
#include "app/PreguntasDialogos.h"
#include "app/Principal.h"
#include "texts/TraduccionQt.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    CargarTraduccionQt();
    FijarTituloAplicacion(QStringLiteral("Quelvaro"));
    TPreguntasDialogos preguntas;
    TFormPrincipal ventana(preguntas);
    ventana.show();
    return QApplication::exec();
}
