#include "compare/VistaVersiculo.h"

#include "compare/InformeComparacion.h"
#include "compare/TextoVisible.h"
#include "modules/LecturaModulo.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"

namespace {

// The rows as the run compared them: as stored, or as a reader sees them.
TLadoVersiculo Lado(TBibliaConectada& detalles, const QString& ruta, TLecturaVersiculos& lectura,
    bool ranuraComparar, const THallazgo& hallazgo, bool textoVisible)
{
    TLadoVersiculo lado { LeerDetalle(
                              detalles, ruta, QStringLiteral("Abbreviation"), &TValor::ComoTexto),
        LeerDetalle(detalles, ruta, QStringLiteral("Description"), &TValor::ComoTexto),
        lectura.Filas(ranuraComparar, hallazgo.Libro, hallazgo.Capitulo, hallazgo.Versiculo) };
    if (textoVisible) {
        for (TFilaVersiculo& fila : lado.Filas)
            fila.Texto = TextoVisible(fila.Texto);
    }
    return lado;
}

} // namespace

bool MismasBiblias(const TCompararBiblias& biblias, const TResultadoComparacion& resultado)
{
    return biblias.OrigenConectada() && biblias.CompararConectada()
        && biblias.IdentidadOrigen() == resultado.Origen
        && biblias.IdentidadComparar() == resultado.Comparar;
}

TVistaVersiculo VistaVersiculo(TCompararBiblias& biblias, TLecturaVersiculos& lectura,
    const TResultadoComparacion& resultado, const THallazgo& hallazgo)
{
    if (!MismasBiblias(biblias, resultado))
        throw ErrorQuelvaro(Constantes::Texto(Constantes::Msj::BIBLIASCAMBIARON));
    // After a run the slots hold the modules as the user chose them; the reverse pass
    // walked the module compared against.
    const bool textoVisible = resultado.Opciones.IgnorarFormato;
    TLadoVersiculo origen = Lado(
        biblias.DetallesOrigen, biblias.RutaOrigen(), lectura, false, hallazgo, textoVisible);
    TLadoVersiculo comparar = Lado(
        biblias.DetallesComparar, biblias.RutaComparar(), lectura, true, hallazgo, textoVisible);
    if (hallazgo.Inverso)
        std::swap(origen, comparar);
    return { ReferenciaHallazgo(resultado.OrigenConApocrifos, hallazgo), std::move(origen),
        std::move(comparar) };
}
