#include "app/Aplicacion.h"

#include "app/Dialogos.h"
#include "texts/Errores.h"

#include <QCoreApplication>

QString TituloAplicacion() { return QCoreApplication::applicationName(); }

void FijarTituloAplicacion(const QString& titulo) { QCoreApplication::setApplicationName(titulo); }

QString MensajeConPunto(const QString& mensaje)
{
    if (!mensaje.isEmpty() && mensaje.back() > u'.')
        return mensaje + u'.';
    return mensaje;
}

void Protegido(const std::function<void()>& manejador)
{
    try {
        manejador();
    } catch (const std::exception& error) {
        Dialogos().Error(MensajeConPunto(MensajeDeExcepcion(error)));
    }
}
