// The cursor walk of a full-size module, with and without one locate per row on a second
// cursor (the comparison run does exactly that).
#include "ParSintetico.h"
#include "PreguntasFalsas.h"
#include "modules/CompararBiblias.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

const QStringList SqlTodos{QStringLiteral(
    "select   [Book ID],Chapter,Verse,Scripture from      Bible order by [Book ID],Chapter,Verse;")};
const QString ClaveCompleta = QStringLiteral("BOOK ID;CHAPTER;VERSE");

struct TEntorno {
    TParSintetico Par{TParSintetico::TComparar::Igual};
    TPreguntasFalsas Preguntas;
    TCompararBiblias Biblias{Preguntas};

    TEntorno()
    {
        Biblias.AbrirBibliaOrigen(Par.Origen(), {}, false);
        Biblias.AbrirBibliaComparar(Par.Comparar(), {}, false);
        for (TBibliaConectada* v : {&Biblias.VersiculosOrigen, &Biblias.VersiculosComparar}) {
            v->FijarSQL(SqlTodos);
            v->Abrir();
        }
    }
};

TEntorno& Entorno()
{
    static TEntorno entorno;
    return entorno;
}

void Recorrer(benchmark::State& estado, bool localizar, bool reabrir)
{
    TBibliaConectada& origen = Entorno().Biblias.VersiculosOrigen;
    TBibliaConectada& comparar = Entorno().Biblias.VersiculosComparar;
    qint64 filas = 0;
    for (auto _ : estado) {
        if (reabrir) {
            estado.PauseTiming();
            comparar.Abrir(); // drops the locate index: it is built again on first use
            estado.ResumeTiming();
        }
        origen.Localizar(ClaveCompleta, {1, 1, 1}); // back to the first row
        for (; !origen.FinDeDatos(); origen.Siguiente()) {
            const int libro = origen.Campo(QStringLiteral("Book ID")).ComoEntero();
            const int capitulo = origen.Campo(QStringLiteral("Chapter")).ComoEntero();
            const int versiculo = origen.Campo(QStringLiteral("Verse")).ComoEntero();
            if (localizar)
                benchmark::DoNotOptimize(comparar.Localizar(ClaveCompleta, {libro, capitulo, versiculo}));
            ++filas;
        }
    }
    estado.SetItemsProcessed(filas);
}

void BM_PasoSimple(benchmark::State& estado) { Recorrer(estado, false, false); }
void BM_PasoConLocalizar(benchmark::State& estado) { Recorrer(estado, true, false); }
void BM_PasoConLocalizarEIndiceNuevo(benchmark::State& estado) { Recorrer(estado, true, true); }

} // namespace

BENCHMARK(BM_PasoSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasoConLocalizar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasoConLocalizarEIndiceNuevo)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
