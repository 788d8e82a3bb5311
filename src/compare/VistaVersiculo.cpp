#include "compare/VistaVersiculo.h"

#include "compare/InformeComparacion.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"

namespace {

TLadoVersiculo Lado(TBibliaConectada& detalles, TLecturaVersiculos& lectura, bool ranuraComparar,
    const THallazgo& hallazgo)
{
    return { detalles.Campo(QStringLiteral("Abbreviation")).ComoTexto(),
        detalles.Campo(QStringLiteral("Description")).ComoTexto(),
        lectura.Filas(ranuraComparar, hallazgo.Libro, hallazgo.Capitulo, hallazgo.Versiculo) };
}

} // namespace

bool MismasBiblias(const TCompararBiblias& biblias, const TResultadoComparacion& resultado)
{
    return biblias.OrigenConectada() && biblias.CompararConectada()
        && biblias.RutaOrigen() == resultado.RutaOrigen
        && biblias.RutaComparar() == resultado.RutaComparar;
}

TVistaVersiculo VistaVersiculo(TCompararBiblias& biblias, TLecturaVersiculos& lectura,
    const TResultadoComparacion& resultado, const THallazgo& hallazgo)
{
    if (!MismasBiblias(biblias, resultado))
        throw ErrorQuelvaro(Constantes::Texto(Constantes::Msj::BIBLIASCAMBIARON));
    // After a run the slots hold the modules as the user chose them; the reverse pass
    // walked the module compared against.
    TLadoVersiculo origen = Lado(biblias.DetallesOrigen, lectura, false, hallazgo);
    TLadoVersiculo comparar = Lado(biblias.DetallesComparar, lectura, true, hallazgo);
    if (hallazgo.Inverso)
        std::swap(origen, comparar);
    return { ReferenciaHallazgo(resultado.OrigenConApocrifos, hallazgo), std::move(origen),
        std::move(comparar) };
}
