// Opening a full-size theWord Bible (.ont, read whole when it opens) against opening the same
// Bible as an e-Sword 9 module (.bblx, whose opening reads its details and book list), in
// turns inside each iteration so that both meet the same machine; and each of them opened
// with every verse read, as a comparison of all books reads them.
#include "EscribirTheWord.h"
#include "ModuloPrueba.h"
#include "ModuloSintetico.h"
#include "modules/CompararBiblias.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct TArchivos {
    QTemporaryDir Carpeta;
    QString Ont = Carpeta.filePath(QStringLiteral("completa.ont"));
    QString Bblx = Carpeta.filePath(QStringLiteral("completa.bblx"));

    TArchivos()
    {
        const TModuloPrueba modulo = ModuloSintetico();
        EscribirTheWord(Ont, modulo);
        EscribirBblx(Bblx, modulo);
    }
};

TArchivos& Archivos()
{
    static TArchivos archivos;
    return archivos;
}

TNumerosLibro TodosLosLibros()
{
    TNumerosLibro libros;
    for (int libro = 1; libro <= 66; ++libro)
        libros.append(quint8(libro));
    return libros;
}

// Seconds to open the module, and with `leer` to read its verses too.
double Abrir(TFormatoBiblia formato, const QString& ruta, bool leer)
{
    QElapsedTimer reloj;
    reloj.start();
    const auto lector = AbrirLectorModulo(formato, ruta, {});
    if (leer) {
        auto versiculos = lector->VersiculosEnUnaPasada(TodosLosLibros());
        if (!versiculos)
            versiculos = lector->Versiculos(TodosLosLibros());
        benchmark::DoNotOptimize(versiculos->Orden.Cantidad());
    }
    return double(reloj.nsecsElapsed()) / 1e9;
}

// Argument 0: opening only; 1: opening and reading every verse. The time reported is the
// .ont's; "bblx_ms" the .bblx's, "proporcion" the .ont's over the .bblx's.
void BM_AbrirOntContraBblx(benchmark::State& estado)
{
    const bool leer = estado.range(0) == 1;
    double ont = 0;
    double bblx = 0;
    for (auto _ : estado) {
        const double segundos = Abrir(TFormatoBiblia::fbTheWord, Archivos().Ont, leer);
        ont += segundos;
        bblx += Abrir(TFormatoBiblia::fbESword9, Archivos().Bblx, leer);
        estado.SetIterationTime(segundos);
    }
    estado.counters["bblx_ms"] = benchmark::Counter(bblx * 1e3, benchmark::Counter::kAvgIterations);
    estado.counters["proporcion"] = ont / bblx;
}

} // namespace

BENCHMARK(BM_AbrirOntContraBblx)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    Archivos(); // written once, before anything is timed
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
