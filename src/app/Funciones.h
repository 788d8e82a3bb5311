#pragma once

#include <QFont>
#include <QString>

// True when the whole text is a decimal number: optional blanks, an optional sign, digits
// with an optional decimal part and exponent. An empty text is no number.
bool EsNumero(const QString& texto);

// Width in pixels of the text drawn in the font.
int AnchoTexto(const QFont& fuente, const QString& texto);

// The layout's fonts at a height in pixels: Calibri and Arial where they are installed
// (Windows), and first Carlito and Liberation Sans, which have their metrics (Linux).
QFont Calibri(int alto);
QFont Arial(int alto);

// True when the text names an existing file (not a folder).
bool ExisteArchivo(const QString& ruta);
