#pragma once

#include <QString>

#include <functional>

// The application title: captions of the message boxes, and what the language file's
// "TITULO" replaces. Kept in the application name, since Qt appends a display name to
// every window title.
QString TituloAplicacion();
void FijarTituloAplicacion(const QString& titulo);

// The message of an error as the default error display shows it: a full stop is added
// when the last character's code is above that of ".".
QString MensajeConPunto(const QString& mensaje);

// The one guard around every event handler: an error that escapes `manejador` ends it and
// is shown in the default error box; the application keeps running.
void Protegido(const std::function<void()>& manejador);
