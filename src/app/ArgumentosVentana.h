#pragma once

#include <QStringList>

// The window's command line, `quelvaro [ORIGEN [COMPARAR]]`: the module paths, at most two.
// --help, --version and a wrong argument are answered on the terminal and end the program.
QStringList RutasArgumentos(const QStringList& argumentos);
