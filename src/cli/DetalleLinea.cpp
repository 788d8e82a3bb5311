#include "cli/DetalleLinea.h"

#include "compare/DiferenciasPalabras.h"
#include "compare/VistaVersiculo.h"

namespace {

bool EsDistinto(TTipoHallazgo tipo)
{
    return tipo == TTipoHallazgo::VersiculoDistinto || tipo == TTipoHallazgo::DistintoEnPorcentaje;
}

// The text of a row of the verse; none when it has no such row.
QString TextoFila(const QVector<TFilaVersiculo>& filas, qsizetype fila)
{
    return fila >= 0 && fila < filas.size() ? filas.at(fila).Texto : QString();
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
        // the row the finding is about, and the one the run compared it with
        const qsizetype fila = hallazgo.Fila;
        conDetalle.Agregar(QStringLiteral("  ")
            + LineaDiferencias(
                TextoFila(origen, fila), TextoFila(comparar, FilaPareja(fila, comparar.size())),
                resultado.Opciones.Ignorar));
    }
    copiarHasta(lineas.Cantidad());
    return conDetalle;
}
