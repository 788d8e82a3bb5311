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

QStringList LineasConDetalle(
    const QStringList& lineas, const TResultadoComparacion& resultado, TCompararBiblias& biblias)
{
    TLecturaVersiculos lectura(biblias);
    QStringList conDetalle;
    conDetalle.reserve(lineas.size() + resultado.Hallazgos.size());
    qsizetype inicio = 0;
    for (const THallazgo& hallazgo : resultado.Hallazgos) {
        if (!EsDistinto(hallazgo.Tipo))
            continue;
        conDetalle.append(lineas.mid(inicio, hallazgo.Linea + 1 - inicio));
        inicio = hallazgo.Linea + 1;
        const TVistaVersiculo vista = VistaVersiculo(biblias, lectura, resultado, hallazgo);
        conDetalle.append(QStringLiteral("  ")
            + LineaDiferencias(DiferenciasPalabras(PrimerTexto(vista.Origen), PrimerTexto(vista.Comparar))));
    }
    conDetalle.append(lineas.mid(inicio));
    return conDetalle;
}
