#include "cli/DetalleLinea.h"

#include "compare/DiferenciasPalabras.h"
#include "compare/VistaVersiculo.h"

namespace {

bool EsDistinto(TTipoHallazgo tipo)
{
    return tipo == TTipoHallazgo::VersiculoDistinto || tipo == TTipoHallazgo::DistintoEnPorcentaje;
}

// The first row stored under the verse is the one the run compared against.
QString PrimerTexto(const QVector<TFilaVersiculo>& filas)
{
    return filas.isEmpty() ? QString() : filas.first().Texto;
}

} // namespace

TLineasInforme LineasConDetalle(
    const TLineasInforme& lineas, const TResultadoComparacion& resultado, TCompararBiblias& biblias)
{
    ComprobarMismasBiblias(biblias, resultado);
    TLecturaVersiculos lectura(biblias);
    TLineasInforme conDetalle;
    qsizetype siguiente = 0; // the next line of `lineas` to copy
    const auto copiarHasta = [&](qsizetype fin) {
        for (; siguiente < fin; ++siguiente)
            conDetalle.Agregar(lineas.Linea(siguiente));
    };
    for (const THallazgo& hallazgo : resultado.Hallazgos) {
        if (!EsDistinto(hallazgo.Tipo))
            continue;
        copiarHasta(hallazgo.Linea + 1);
        const auto [origen, comparar] = FilasHallazgo(lectura, resultado, hallazgo);
        conDetalle.Agregar(QStringLiteral("  ")
            + LineaDiferencias(
                PrimerTexto(origen), PrimerTexto(comparar), resultado.Opciones.Ignorar));
    }
    copiarHasta(lineas.Cantidad());
    return conDetalle;
}
