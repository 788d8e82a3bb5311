#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The language file and the saved report are Windows-1252 text.
namespace Windows1252 {

QString Decodificar(QByteArrayView bytes);
// A character that Windows-1252 lacks is written as "?".
QByteArray Codificar(const QString& texto);
// The character of one byte.
QChar Caracter(unsigned char byte);

} // namespace Windows1252
