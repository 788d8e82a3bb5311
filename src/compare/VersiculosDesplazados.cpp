#include "compare/VersiculosDesplazados.h"

#include "texts/Errores.h"

#include <algorithm>
#include <utility>

namespace {

bool FaltaODifiere(TTipoHallazgo tipo)
{
    return tipo == TTipoHallazgo::VersiculoInexistente || tipo == TTipoHallazgo::VersiculoDistinto
        || tipo == TTipoHallazgo::DistintoEnPorcentaje;
}

// What the walk does not read of a row may be unreadable: such a row stands for no verse
// anyone could look for, and the run goes on without it.
template <typename F> auto Leible(F leer) -> std::optional<decltype(leer())>
{
    try {
        return leer();
    } catch (const ErrorQuelvaro&) {
        return std::nullopt;
    }
}

std::optional<TDato> TextoLeible(const TVersiculosGrupo& versiculos)
{
    return Leible([&] { return versiculos.Texto(); });
}

struct TNumeros {
    qint32 Libro = 0;
    qint32 Capitulo = 0;
    qint32 Versiculo = 0;
};

std::optional<TNumeros> NumerosLeibles(const TVersiculosGrupo& versiculos)
{
    return Leible([&] {
        return TNumeros { versiculos.Libro(), versiculos.Capitulo(), versiculos.Versiculo() };
    });
}

} // namespace

TVersiculosDesplazados::TVersiculosDesplazados(const TTextoComparado& textos, TEscribir escribir)
    : Textos(textos)
    , Escribir(std::move(escribir))
{
}

void TVersiculosDesplazados::AbrirGrupo(
    const TVersiculosGrupo& origen, const TVersiculosGrupo& comparar)
{
    Origen.emplace(origen);
    Comparar.emplace(comparar);
    LibroIndexado = 0;
    Indice.clear();
}

void TVersiculosDesplazados::Agregar(const THallazgo& hallazgo)
{
    if (!Retenidos.isEmpty()
        && (Retenidos.first().Libro != hallazgo.Libro
            || Retenidos.first().Capitulo != hallazgo.Capitulo
            || Retenidos.first().Inverso != hallazgo.Inverso))
        TerminarCapitulo();
    Retenidos.append(hallazgo);
}

void TVersiculosDesplazados::EscribirRetenidos()
{
    for (const THallazgo& hallazgo : std::exchange(Retenidos, {}))
        Escribir(hallazgo);
}

void TVersiculosDesplazados::TerminarCapitulo()
{
    const QVector<THallazgo> hallazgos = std::exchange(Retenidos, {});
    if (hallazgos.isEmpty())
        return;
    if (hallazgos.first().Tipo == TTipoHallazgo::CapituloInexistente) {
        EscribirCapitulo(hallazgos);
        return;
    }
    const int libro = hallazgos.first().Libro;
    const int capitulo = hallazgos.first().Capitulo;

    // The verses looked for; not one with two such findings (its rows stored twice).
    QVector<int> versiculos;
    QVector<int> repetidos;
    for (const THallazgo& hallazgo : hallazgos) {
        if (FaltaODifiere(hallazgo.Tipo))
            (versiculos.contains(hallazgo.Versiculo) ? repetidos : versiculos)
                .append(hallazgo.Versiculo);
    }
    for (const int versiculo : repetidos)
        versiculos.removeAll(versiculo);
    if (versiculos.isEmpty()) {
        for (const THallazgo& hallazgo : hallazgos)
            Escribir(hallazgo);
        return;
    }
    const TDestinos destinos = Destinos(libro, capitulo, versiculos);
    const QVector<THallazgo> corridas = Corridas(hallazgos.first(), versiculos, destinos);

    // A run is told where the finding of its first verse was; its other verses' go.
    for (const THallazgo& hallazgo : hallazgos) {
        const qsizetype indice
            = FaltaODifiere(hallazgo.Tipo) ? versiculos.indexOf(hallazgo.Versiculo) : -1;
        if (indice < 0 || !destinos.at(indice)) {
            Escribir(hallazgo);
            continue;
        }
        for (const THallazgo& corrida : corridas) {
            if (corrida.Versiculo == hallazgo.Versiculo)
                Escribir(corrida);
        }
    }
}

// A chapter the other module lacks: its verses are looked for; when every one stands
// elsewhere the runs replace the chapter's finding, otherwise they follow it.
void TVersiculosDesplazados::EscribirCapitulo(const QVector<THallazgo>& hallazgos)
{
    const THallazgo& capitulo = hallazgos.first();
    const QVector<int> versiculos = VersiculosCapitulo(capitulo.Libro, capitulo.Capitulo);
    const TDestinos destinos = Destinos(capitulo.Libro, capitulo.Capitulo, versiculos);
    const bool todos = !versiculos.isEmpty()
        && std::all_of(destinos.cbegin(), destinos.cend(), [](const auto& d) { return d.has_value(); });
    if (!todos)
        Escribir(capitulo);
    for (const THallazgo& corrida : Corridas(capitulo, versiculos, destinos))
        Escribir(corrida);
    // the walk passes over the rest of the chapter, so nothing else is held with it
    for (qsizetype i = 1; i < hallazgos.size(); ++i)
        Escribir(hallazgos.at(i));
}

QVector<THallazgo> TVersiculosDesplazados::Corridas(
    const THallazgo& base, const QVector<int>& versiculos, const TDestinos& destinos)
{
    QVector<THallazgo> corridas;
    for (qsizetype i = 0; i < versiculos.size(); ++i) {
        if (!destinos.at(i))
            continue;
        const TLugar& destino = *destinos.at(i);
        const bool sigue = i > 0 && destinos.at(i - 1) && versiculos.at(i - 1) + 1 == versiculos.at(i)
            && *destinos.at(i - 1) == TLugar { destino.Capitulo, destino.Versiculo - 1 };
        if (sigue) {
            corridas.last().UltimoVersiculo = versiculos.at(i);
            continue;
        }
        THallazgo corrida;
        corrida.Tipo = TTipoHallazgo::VersiculoDesplazado;
        corrida.Libro = base.Libro;
        corrida.Capitulo = base.Capitulo;
        corrida.Versiculo = versiculos.at(i);
        corrida.Inverso = base.Inverso;
        corrida.UltimoVersiculo = versiculos.at(i);
        corrida.CapituloDestino = destino.Capitulo;
        corrida.VersiculoDestino = destino.Versiculo;
        corridas.append(corrida);
    }
    return corridas;
}

// Each verse's place elsewhere; the place after the previous verse's is tried first, so that
// a run of repeated texts stays a run.
TVersiculosDesplazados::TDestinos TVersiculosDesplazados::Destinos(
    int libro, int capitulo, const QVector<int>& versiculos)
{
    TDestinos destinos;
    for (qsizetype i = 0; i < versiculos.size(); ++i) {
        std::optional<TLugar> preferido;
        if (i > 0 && destinos.at(i - 1) && versiculos.at(i - 1) + 1 == versiculos.at(i))
            preferido = TLugar { destinos.at(i - 1)->Capitulo, destinos.at(i - 1)->Versiculo + 1 };
        destinos.append(Destino(libro, { capitulo, versiculos.at(i) }, preferido));
    }
    return destinos;
}

std::optional<TVersiculosDesplazados::TLugar> TVersiculosDesplazados::Destino(
    int libro, const TLugar& lugar, const std::optional<TLugar>& preferido)
{
    if (!Origen->LocalizarVersiculo(libro, lugar.Capitulo, lugar.Versiculo))
        return std::nullopt;
    const std::optional<TDato> texto = TextoLeible(*Origen);
    if (!texto || Textos.EnBlanco(*texto, TLado::Recorrido))
        return std::nullopt;
    QVector<TLugar> lugares = Lugares(libro, Textos.Huella(*texto, TLado::Recorrido));
    if (preferido && lugares.removeOne(*preferido))
        lugares.prepend(*preferido);
    for (const TLugar& otro : lugares) {
        if (otro == lugar || !Comparar->LocalizarVersiculo(libro, otro.Capitulo, otro.Versiculo))
            continue;
        const std::optional<TDato> otroTexto = TextoLeible(*Comparar);
        if (otroTexto && Textos.Iguales(*texto, *otroTexto) && !EnSuLugar(libro, otro, *otroTexto))
            return otro;
    }
    return std::nullopt;
}

// Whether the walked module holds `texto` at `lugar` too: there it is no verse that moved,
// only a text the book repeats.
bool TVersiculosDesplazados::EnSuLugar(int libro, const TLugar& lugar, const TDato& texto)
{
    if (!Origen->LocalizarVersiculo(libro, lugar.Capitulo, lugar.Versiculo))
        return false;
    const std::optional<TDato> propio = TextoLeible(*Origen);
    return propio && Textos.Iguales(*propio, texto);
}

QVector<int> TVersiculosDesplazados::VersiculosCapitulo(int libro, int capitulo)
{
    QVector<int> versiculos;
    if (!Origen->LocalizarCapitulo(libro, capitulo))
        return versiculos;
    do {
        const std::optional<TNumeros> numeros = NumerosLeibles(*Origen);
        if (!numeros)
            continue;
        if (numeros->Libro != libro || numeros->Capitulo != capitulo)
            break;
        if (!versiculos.contains(numeros->Versiculo))
            versiculos.append(numeros->Versiculo);
    } while (Origen->Siguiente());
    return versiculos;
}

QVector<TVersiculosDesplazados::TLugar> TVersiculosDesplazados::Lugares(int libro, size_t huella)
{
    if (LibroIndexado != libro) {
        Indice.clear();
        LibroIndexado = libro;
        if (Comparar->LocalizarLibro(libro)) {
            do {
                const std::optional<TNumeros> numeros = NumerosLeibles(*Comparar);
                if (!numeros)
                    continue;
                if (numeros->Libro != libro)
                    break;
                if (const std::optional<TDato> texto = TextoLeible(*Comparar))
                    Indice.push_back({ Textos.Huella(*texto, TLado::Comparado),
                        { numeros->Capitulo, numeros->Versiculo } });
            } while (Comparar->Siguiente());
        }
        std::stable_sort(Indice.begin(), Indice.end(),
            [](const TEntrada& a, const TEntrada& b) { return a.Huella < b.Huella; });
    }
    const auto [desde, hasta] = std::equal_range(Indice.cbegin(), Indice.cend(), TEntrada { huella, {} },
        [](const TEntrada& a, const TEntrada& b) { return a.Huella < b.Huella; });
    QVector<TLugar> lugares;
    for (auto entrada = desde; entrada != hasta; ++entrada)
        lugares.append(entrada->Lugar);
    return lugares;
}
