#include "app/Aplicacion.h"

#include "app/Dialogos.h"
#include "texts/Errores.h"

#include <QCoreApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

QString TituloAplicacion() { return QCoreApplication::applicationName(); }

void FijarTituloAplicacion(const QString& titulo) { QCoreApplication::setApplicationName(titulo); }

QIcon IconoPrograma()
{
    QIcon icono;
    for (const int tamano : { 16, 32, 48, 256 })
        icono.addFile(QStringLiteral(":/icono/quelvaro-%1.png").arg(tamano), QSize(tamano, tamano));
    return icono;
}

void DevolverBloquesGrandes()
{
#ifdef __GLIBC__
    // glibc raises this threshold to the size of each mapped block that is freed: after the first
    // report the next one's blocks grow inside the heap, copied at every growth, and stay there.
    // Setting the threshold keeps it where it starts.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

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
