#include "cli/DetalleLinea.h"

#include "compare/DiferenciasPalabras.h"
#include "compare/VistaVersiculo.h"

namespace {

bool EsDistinto(TTipoHallazgo tipo)
{
    return tipo == TTipoHallazgo::VersiculoDistinto || tipo == TTipoHallazgo::DistintoEnPorcentaje;
}

// The first row stored under the verse is the one the run compared against.
QString PrimerTexto(const TLadoVersiculo& lado)
{
    return lado.Filas.isEmpty() ? QString() : lado.Filas.first().Texto;
}

} // namespace

TLineasInforme LineasConDetalle(
    const TLineasInforme& lineas, const TResultadoComparacion& resultado, TCompararBiblias& biblias)
{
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
        const TVistaVersiculo vista = VistaVersiculo(biblias, lectura, resultado, hallazgo);
        conDetalle.Agregar(QStringLiteral("  ")
            + LineaDiferencias(DiferenciasPalabras(PrimerTexto(vista.Origen), PrimerTexto(vista.Comparar))));
    }
    copiarHasta(lineas.Cantidad());
    return conDetalle;
}
