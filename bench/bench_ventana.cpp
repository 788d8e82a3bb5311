// A comparison of two full-size modules whose every verse differs (about 62,000 finding
// lines in both directions), through the real window on the offscreen platform.
#include "DialogosFalsos.h"
#include "PreguntasFalsas.h"
#include "VentanaSintetica.h"

#include "app/Aplicacion.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

void BM_VentanaTodoDistinto(benchmark::State& estado)
{
    static const TParSintetico par(TParSintetico::TComparar::TodoDistinto);
    qsizetype lineas = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        TDialogosFalsos cajas;
        TPreguntasFalsas preguntas;
        TFormPrincipal ventana(preguntas);
        PrepararComparacion(ventana, par);
        QCoreApplication::processEvents();
        estado.ResumeTiming();

        ventana.findChild<QPushButton*>(QStringLiteral("BtBtnComparar"))->click();

        estado.PauseTiming();
        lineas = ventana.LineasInforme().Cantidad();
        if (!cajas.Errores.isEmpty())
            estado.SkipWithError(qPrintable(cajas.Errores.first()));
        estado.ResumeTiming();
    }
    rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    estado.counters["lineas"] = static_cast<double>(lineas);
    estado.counters["pico_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

} // namespace

BENCHMARK(BM_VentanaTodoDistinto)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    DevolverBloquesGrandes(); // as the program starts
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
