#include "texts/CargarMensajes.h"

#include "texts/ArchivoIni.h"
#include "texts/Constantes.h"

void CargarMensaje(const TArchivoIni& archivo, Constantes::Msj mensaje)
{
    Constantes::FijarTexto(mensaje, archivo.LeerTexto(Constantes::Seccion(mensaje),
                                                      Constantes::Clave(mensaje),
                                                      Constantes::Texto(mensaje)));
}

void CargarMensajes(const TArchivoIni& archivo)
{
    for (int i = 0; i < Constantes::CantidadMensajes; ++i)
        CargarMensaje(archivo, static_cast<Constantes::Msj>(i));
}
