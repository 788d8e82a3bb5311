#pragma once

#include <QString>
#include <QStringList>

// The window's command line, `quelvaro [--idioma ARCHIVO] [ORIGEN [COMPARAR]]`.
struct TArgumentosVentana {
    QStringList Rutas; // the module paths, at most two
    QString ArchivoIdioma; // empty: the language file beside the program
};

// --help, --version and a wrong argument are answered on the terminal and end the program.
TArgumentosVentana LeerArgumentosVentana(const QStringList& argumentos);
