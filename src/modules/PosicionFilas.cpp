#include "modules/PosicionFilas.h"

bool TPosicionFilas::Siguiente()
{
    if (Fila + 1 < Cantidad) {
        ++Fila;
        Fin = false;
        return true;
    }
    Fin = true;
    return false;
}

bool TPosicionFilas::Anterior()
{
    Fin = Cantidad == 0;
    if (Fila == 0)
        return false;
    --Fila;
    return true;
}

bool TPosicionFilas::Ultimo()
{
    const qsizetype ultima = qMax<qsizetype>(0, Cantidad - 1);
    const bool movida = Fila != ultima;
    Fila = ultima;
    Fin = true;
    return movida;
}

void TPosicionFilas::Ir(qsizetype fila)
{
    Fila = fila;
    Fin = false;
}
