#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>

// The application title: captions of the message boxes, and what the language file's
// "TITULO" replaces. Kept in the application name, since Qt appends a display name to
// every window title.
QString TituloAplicacion();
void FijarTituloAplicacion(const QString& titulo);

// The program's icon, at the sizes compiled in.
QIcon IconoPrograma();

// At the start of the process: memory blocks of some size come from the system and go back
// to it when freed, so that a long report's memory is given back when the report goes and the
// next run starts from where the first one did.
void DevolverBloquesGrandes();

// The message of an error as the default error display shows it: a full stop is added
// when the last character's code is above that of ".".
QString MensajeConPunto(const QString& mensaje);

// The one guard around every event handler: an error that escapes `manejador` ends it and
// is shown in the default error box; the application keeps running.
void Protegido(const std::function<void()>& manejador);

// Connects a signal to a handler that runs inside the error guard.
template <typename Emisor, typename Senal, typename Manejador>
void ConectarProtegido(Emisor* emisor, Senal senal, const QObject* contexto, Manejador manejador)
{
    QObject::connect(emisor, senal, contexto, [manejador] { Protegido(manejador); });
}
