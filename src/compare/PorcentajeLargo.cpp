/*
 * Gives the growth from one length to another as a percentage: 40 against 50 gives 25.
 */
#include "compare/PorcentajeLargo.h"

double PorcentajeDiferenciaLargo(qint64 largoOrigen, qint64 largoComparar)
{
    if (largoComparar <= largoOrigen || largoOrigen == 0)
        return 0;
    return static_cast<double>((largoComparar - largoOrigen) * 100)
        / static_cast<double>(largoOrigen);
}
