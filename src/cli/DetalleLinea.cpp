#include "cli/DetalleLinea.h"

#include "compare/DiferenciasPalabras.h"
#include "compare/VistaVersiculo.h"

#include <algorithm>
#include <numeric>
#include <vector>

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
    // The differing verses, read book by book: the reverse pass's findings come after the
    // whole forward pass, and each book is read once.
    std::vector<const THallazgo*> distintos;
    for (const THallazgo& hallazgo : resultado.Hallazgos) {
        if (EsDistinto(hallazgo.Tipo))
            distintos.push_back(&hallazgo);
    }
    std::vector<size_t> porLibro(distintos.size()); // places in `distintos`
    std::iota(porLibro.begin(), porLibro.end(), size_t(0));
    std::stable_sort(porLibro.begin(), porLibro.end(),
        [&](size_t a, size_t b) { return distintos[a]->Libro < distintos[b]->Libro; });
    TLecturaVersiculos lectura(biblias);
    std::vector<QString> detalles(distintos.size());
    for (const size_t i : porLibro) {
        const auto [origen, comparar] = FilasHallazgo(lectura, resultado, *distintos[i]);
        // the row the finding is about, and the one the run compared it with
        const qsizetype fila = distintos[i]->Fila;
        detalles[i] = QStringLiteral("  ")
            + LineaDiferencias(TextoFila(origen, fila),
                TextoFila(comparar, FilaPareja(fila, comparar.size())), resultado.Opciones.Ignorar);
    }
    TLineasInforme conDetalle;
    qsizetype siguiente = 0; // the next line of `lineas` to copy
    const auto copiarHasta = [&](qsizetype fin) {
        for (; siguiente < fin; ++siguiente)
            conDetalle.Agregar(lineas.Linea(siguiente));
    };
    for (size_t i = 0; i < distintos.size(); ++i) {
        copiarHasta(distintos[i]->Linea + 1);
        conDetalle.Agregar(detalles[i]);
    }
    copiarHasta(lineas.Cantidad());
    return conDetalle;
}
