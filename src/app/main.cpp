#include "app/Principal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Quelvaro"));
    TFormPrincipal ventana;
    ventana.show();
    return QApplication::exec();
}
