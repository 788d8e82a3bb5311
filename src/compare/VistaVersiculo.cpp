#include "compare/VistaVersiculo.h"

#include "compare/InformeComparacion.h"
#include "compare/NombresModulos.h"
#include "compare/TextoComparado.h"
#include "modules/LecturaModulo.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"

namespace {

// The rows of the finding's verse, chapter or book as the run read them, before the rules of
// what to ignore; for verses that
// moved, those of the run in the walked module (`ranuraComparar` is the reverse pass's) or
// where it stands in the other.
QVector<TFilaVersiculo> Filas(TLecturaVersiculos& lectura, bool ranuraComparar,
    const THallazgo& hallazgo, const TTextoComparado& textos)
{
    QVector<TFilaVersiculo> filas;
    switch (hallazgo.Tipo) {
    case TTipoHallazgo::LibroInexistente:
        filas = lectura.FilasLibro(ranuraComparar, hallazgo.Libro);
        break;
    case TTipoHallazgo::CapituloInexistente:
        filas = lectura.FilasCapitulo(ranuraComparar, hallazgo.Libro, hallazgo.Capitulo);
        break;
    case TTipoHallazgo::VersiculoDesplazado: {
        const bool recorrido = ranuraComparar == hallazgo.Inverso;
        const int capitulo = recorrido ? hallazgo.Capitulo : hallazgo.CapituloDestino;
        const int desde = recorrido ? hallazgo.Versiculo : hallazgo.VersiculoDestino;
        const int hasta = desde + hallazgo.UltimoVersiculo - hallazgo.Versiculo;
        filas = lectura.FilasCapitulo(ranuraComparar, hallazgo.Libro, capitulo);
        filas.removeIf([&](const TFilaVersiculo& fila) {
            return fila.Versiculo < desde || fila.Versiculo > hasta;
        });
        break;
    }
    default:
        filas = lectura.FilasVersiculo(
            ranuraComparar, hallazgo.Libro, hallazgo.Capitulo, hallazgo.Versiculo);
    }
    const TLado lado = ranuraComparar ? TLado::Comparado : TLado::Recorrido;
    for (TFilaVersiculo& fila : filas)
        fila.Texto = textos.Mostrado(fila.Texto, lado);
    return filas;
}

} // namespace

std::array<TLadoVersiculo, 2> LadosModulos(TCompararBiblias& biblias)
{
    const auto lado = [&](const ILectorModulo& lector, const QString& ruta) {
        return TLadoVersiculo { LeerDetalle(lector, ruta, QStringLiteral("Abbreviation"),
                                    &TDato::ComoTexto),
            {}, LeerDetalle(lector, ruta, QStringLiteral("Description"), &TDato::ComoTexto), {} };
    };
    std::array<TLadoVersiculo, 2> lados { lado(biblias.LectorOrigen(), biblias.RutaOrigen()),
        lado(biblias.LectorComparar(), biblias.RutaComparar()) };
    const std::array<QString, 2> nombres
        = NombresModulos(biblias, { lados[0].Abreviatura, lados[1].Abreviatura });
    lados[0].Nombre = nombres[0];
    lados[1].Nombre = nombres[1];
    return lados;
}

// By its kind, not its numbers: verse 0 (a psalm's title in some modules) is a verse too.
bool EsDeUnVersiculo(const THallazgo& hallazgo)
{
    switch (hallazgo.Tipo) {
    case TTipoHallazgo::LibroInexistente:
    case TTipoHallazgo::CapituloInexistente:
    case TTipoHallazgo::VersiculoDesplazado:
        return false;
    default:
        return true;
    }
}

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
    // Read here with the origin slot's module as the walked one.
    const TTextoComparado textos(resultado.Opciones.IgnorarFormato, resultado.Opciones.Ignorar,
        lectura.Formato(false), lectura.Formato(true));
    QVector<TFilaVersiculo> origen = Filas(lectura, false, hallazgo, textos);
    QVector<TFilaVersiculo> comparar = Filas(lectura, true, hallazgo, textos);
    if (hallazgo.Inverso)
        std::swap(origen, comparar);
    return { std::move(origen), std::move(comparar) };
}

TVistaVersiculo VistaVersiculo(TCompararBiblias& biblias, TLecturaVersiculos& lectura,
    const TResultadoComparacion& resultado, const THallazgo& hallazgo)
{
    ComprobarMismasBiblias(biblias, resultado);
    auto [origen, comparar] = LadosModulos(biblias);
    if (hallazgo.Inverso)
        std::swap(origen, comparar);
    std::tie(origen.Filas, comparar.Filas) = FilasHallazgo(lectura, resultado, hallazgo);
    return { ReferenciaHallazgo(resultado.OrigenConApocrifos, hallazgo), std::move(origen),
        std::move(comparar), EsDeUnVersiculo(hallazgo), resultado.Opciones.Ignorar };
}
