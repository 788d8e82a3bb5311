#include "modules/Valor.h"

void TValor::Fijar(const QVariant& dato)
{
    Celda = CeldaDeVariante(dato, Bloque);
    Utf16 = true;
}

void TValor::Fijar(const TCelda& celda, const TBloqueMemoria& bloque, bool utf16)
{
    Celda = celda;
    // Most fields read one after another lie in the same block: spare the reference count.
    if (Bloque != bloque)
        Bloque = bloque;
    Utf16 = utf16;
}

TDato TValor::Dato() const
{
    return { Celda, Celda.ConBytes() ? Bloque.get() + Celda.Bytes.Inicio : nullptr, Utf16 };
}
