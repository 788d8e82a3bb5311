#pragma once

#include <QString>

// Shows `indicacion` on the terminal and reads one line from it with echo off, as a password
// is typed; false when there is no terminal to ask or the user broke the question off
// (Ctrl+C, which then cancels as it does elsewhere). The terminal's echo comes back on every
// way out, a signal that ends the program included.
bool LeerSinEco(const QString& indicacion, QString& clave);
