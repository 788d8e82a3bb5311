#include "texts/Errores.h"

#include "texts/Constantes.h"

#include <new>

QString MensajeDeExcepcion(const std::exception& error)
{
    if (const auto* propio = dynamic_cast<const ErrorQuelvaro*>(&error))
        return propio->mensaje();
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return Constantes::Texto(Constantes::Msj::MEMORIAINSUFICIENTE);
    return QString::fromUtf8(error.what());
}
