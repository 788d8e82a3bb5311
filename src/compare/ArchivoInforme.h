#pragma once

#include <QString>
#include <QStringList>

// Saves the report as the window does: Windows-1252, CR LF after every line, no byte-order
// mark. An existing file is replaced only once the whole text has been written.
void GuardarLineasInforme(const QString& ruta, const QStringList& lineas);
