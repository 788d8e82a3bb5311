#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The language file and the saved report are Windows-1252 text.
namespace Windows1252 {

QString Decodificar(QByteArrayView bytes);
// A character that Windows-1252 lacks is written as "?".
QByteArray Codificar(QStringView texto);
// The same into `destino`, which has room for texto.size() bytes; the bytes written.
qsizetype CodificarEn(QStringView texto, char* destino);
// The character of one byte.
QChar Caracter(unsigned char byte);
// The first character of the text that the code page lacks, or an empty text.
QString PrimerCaracterAusente(QStringView texto);

} // namespace Windows1252
