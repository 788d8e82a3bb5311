#include "compare/TotalesHallazgos.h"

#include "texts/Constantes.h"

TTotalesHallazgos ContarHallazgos(const QVector<THallazgo>& hallazgos)
{
    TTotalesHallazgos totales;
    for (const THallazgo& hallazgo : hallazgos) {
        const int pasada = PasadaDe(hallazgo);
        ++totales.Todos[pasada];
        ++totales.PorTipo[static_cast<int>(hallazgo.Tipo)][pasada];
        ++totales.PorLibro[hallazgo.Libro][pasada];
    }
    return totales;
}

const QString& NombreTipoHallazgo(TTipoHallazgo tipo)
{
    using Constantes::Msj;
    static_assert(static_cast<int>(TTipoHallazgo::VersiculoDesplazado) + 1 == CantidadTiposHallazgo);
    return Constantes::Texto(static_cast<Msj>(static_cast<int>(Msj::TIPOLIBROINEXISTENTE)
        + static_cast<int>(tipo)));
}
