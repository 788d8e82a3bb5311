#include "compare/PorcentajeLargo.h"

namespace {

// A surrogate pair is one character.
qint64 CantidadCaracteres(const QString& texto)
{
    qint64 cantidad = 0;
    for (qsizetype i = 0; i < texto.size(); ++i, ++cantidad) {
        if (texto.at(i).isHighSurrogate() && i + 1 < texto.size()
            && texto.at(i + 1).isLowSurrogate())
            ++i;
    }
    return cantidad;
}

} // namespace

double PorcentajeDiferenciaLargo(const QString& origen, const QString& comparar)
{
    const qint64 largoOrigen = CantidadCaracteres(origen);
    const qint64 largoComparar = CantidadCaracteres(comparar);
    if (largoComparar <= largoOrigen || largoOrigen == 0)
        return 0;
    return static_cast<double>((largoComparar - largoOrigen) * 100)
        / static_cast<double>(largoOrigen);
}
