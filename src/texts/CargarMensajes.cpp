#include "texts/CargarMensajes.h"

#include "texts/ArchivoIni.h"
#include "texts/Constantes.h"

void CargarMensajes(const TArchivoIni& archivo)
{
    for (int i = 0; i < Constantes::CantidadMensajes; ++i) {
        const auto mensaje = static_cast<Constantes::Msj>(i);
        Constantes::FijarTexto(mensaje, archivo.LeerTexto(Constantes::Seccion(mensaje),
                                                          Constantes::Clave(mensaje),
                                                          Constantes::Texto(mensaje)));
    }
}
