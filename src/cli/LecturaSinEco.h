#pragma once

#include <QString>

// Shows `indicacion` on the terminal and reads one line from it with echo off, as a password
// is typed; false when there is no terminal to ask.
bool LeerSinEco(const QString& indicacion, QString& clave);
