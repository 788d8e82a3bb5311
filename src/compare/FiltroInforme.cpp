#include "compare/FiltroInforme.h"

#include "compare/TotalesHallazgos.h"

namespace {

bool DejaPasar(const TFiltroInforme& filtro, const THallazgo& hallazgo)
{
    return (!filtro.Tipo || hallazgo.Tipo == *filtro.Tipo)
        && (filtro.Libro == 0 || hallazgo.Libro == filtro.Libro)
        && (filtro.Pasada < 0 || PasadaDe(hallazgo) == filtro.Pasada);
}

} // namespace

QVector<qsizetype> LineasFiltradas(
    const TLineasInforme& lineas, const QVector<THallazgo>& hallazgos, const TFiltroInforme& filtro)
{
    const auto tieneTexto = [&](qsizetype linea) {
        return filtro.Texto.isEmpty()
            || lineas.Linea(linea).contains(filtro.Texto, Qt::CaseInsensitive);
    };
    QVector<qsizetype> filtradas;
    if (filtro.SoloHallazgos) {
        for (const THallazgo& hallazgo : hallazgos) {
            if (DejaPasar(filtro, hallazgo) && tieneTexto(hallazgo.Linea))
                filtradas.append(hallazgo.Linea);
        }
        return filtradas;
    }
    for (qsizetype linea = 0; linea < lineas.Cantidad(); ++linea) {
        if (tieneTexto(linea))
            filtradas.append(linea);
    }
    return filtradas;
}
