#pragma once

#include "modules/jet/EncabezadoJet.h"

#include <QString>

// The database password stored in page 0; empty when the database has none.
QString PasswordGuardadoJet(const TEncabezadoJet& encabezado);

// A database with a password opens only with exactly that password (letter case counts); one
// without a password opens whatever was typed. Throws ErrorPassword otherwise.
void VerificarPasswordJet(const TEncabezadoJet& encabezado, const QString& tecleado);
