#include "compare/VistaVersiculo.h"

#include "compare/InformeComparacion.h"
#include "compare/TextoVisible.h"
#include "modules/LecturaModulo.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"

namespace {

// The rows as the run compared them: as stored, or as a reader sees them.
QVector<TFilaVersiculo> Filas(TLecturaVersiculos& lectura, bool ranuraComparar,
    const THallazgo& hallazgo, bool textoVisible)
{
    QVector<TFilaVersiculo> filas
        = lectura.Filas(ranuraComparar, hallazgo.Libro, hallazgo.Capitulo, hallazgo.Versiculo);
    if (textoVisible) {
        for (TFilaVersiculo& fila : filas)
            fila.Texto = TextoVisible(fila.Texto);
    }
    return filas;
}

TLadoVersiculo Lado(TBibliaConectada& detalles, const QString& ruta)
{
    return { LeerDetalle(detalles, ruta, QStringLiteral("Abbreviation"), &TValor::ComoTexto),
        LeerDetalle(detalles, ruta, QStringLiteral("Description"), &TValor::ComoTexto), {} };
}

} // namespace

bool MismasBiblias(const TCompararBiblias& biblias, const TResultadoComparacion& resultado)
{
    return biblias.OrigenConectada() && biblias.CompararConectada()
        && biblias.IdentidadOrigen() == resultado.Origen
        && biblias.IdentidadComparar() == resultado.Comparar;
}

void ComprobarMismasBiblias(const TCompararBiblias& biblias, const TResultadoComparacion& resultado)
{
    if (!MismasBiblias(biblias, resultado))
        throw ErrorQuelvaro(Constantes::Texto(Constantes::Msj::BIBLIASCAMBIARON));
}

std::pair<QVector<TFilaVersiculo>, QVector<TFilaVersiculo>> FilasHallazgo(
    TLecturaVersiculos& lectura, const TResultadoComparacion& resultado, const THallazgo& hallazgo)
{
    // After a run the slots hold the modules as the user chose them; the reverse pass
    // walked the module compared against.
    const bool textoVisible = resultado.Opciones.IgnorarFormato;
    QVector<TFilaVersiculo> origen = Filas(lectura, false, hallazgo, textoVisible);
    QVector<TFilaVersiculo> comparar = Filas(lectura, true, hallazgo, textoVisible);
    if (hallazgo.Inverso)
        std::swap(origen, comparar);
    return { std::move(origen), std::move(comparar) };
}

TVistaVersiculo VistaVersiculo(TCompararBiblias& biblias, TLecturaVersiculos& lectura,
    const TResultadoComparacion& resultado, const THallazgo& hallazgo)
{
    ComprobarMismasBiblias(biblias, resultado);
    TLadoVersiculo origen = Lado(biblias.DetallesOrigen, biblias.RutaOrigen());
    TLadoVersiculo comparar = Lado(biblias.DetallesComparar, biblias.RutaComparar());
    if (hallazgo.Inverso)
        std::swap(origen, comparar);
    std::tie(origen.Filas, comparar.Filas) = FilasHallazgo(lectura, resultado, hallazgo);
    return { ReferenciaHallazgo(resultado.OrigenConApocrifos, hallazgo), std::move(origen),
        std::move(comparar) };
}
