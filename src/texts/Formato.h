#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>

// Formats a template with the rules of the Delphi Format function:
//   %s a text, %d a signed integer, %u an unsigned one, %x hexadecimal, %% a percent sign,
//   optional "index:" , "-" (left justify), width and ".precision" between % and the type;
//   a lone percent sign at the very end produces nothing.
// A template that does not fit its arguments, or asks for a width or precision above 1,024,
// raises ErrorFormato.
QString Formatear(const QString& plantilla, std::initializer_list<QVariant> argumentos);
QString Formatear(const QString& plantilla, const QVariantList& argumentos);
