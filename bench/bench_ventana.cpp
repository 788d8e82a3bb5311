// A comparison of two full-size modules whose every verse differs (about 62,000 finding
// lines in both directions), through the real window on the offscreen platform, in turns with
// the whole command-line process on the same pair and the same checks; the argument is 1 for
// the e-Sword 8 pair. The process's peak memory and its minor page faults are over everything
// it ran: run one benchmark per process (--benchmark_filter) to read one pair's. With
// --sin-devolver-bloques the process starts without the program's malloc setting
// (DevolverBloquesGrandes), for its A/B.
#include "DialogosFalsos.h"
#include "PreguntasFalsas.h"
#include "VentanaSintetica.h"

#include "app/Aplicacion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstring>

namespace {

const TParSintetico& Par(bool eSword8)
{
    if (eSword8) {
        static const TParSintetico par(TParSintetico::TComparar::TodoDistinto, true);
        return par;
    }
    static const TParSintetico par(TParSintetico::TComparar::TodoDistinto);
    return par;
}

double Segundos(const timeval& tiempo)
{
    return static_cast<double>(tiempo.tv_sec) + static_cast<double>(tiempo.tv_usec) / 1e6;
}

// User and system time of this process (RUSAGE_SELF) or of its children that ended.
double SegundosCpu(int quien)
{
    rusage uso {};
    getrusage(quien, &uso);
    return Segundos(uso.ru_utime) + Segundos(uso.ru_stime);
}

// The timed part is the window's run, from the press of Comparar to the report shown. In each
// iteration quelvaro-cli then compares the same pair with the same checks (its default: every
// check but the percentage, both directions), the report to /dev/null; "proporcion" is the
// window run's time over the whole process's, "proporcion_cpu" the same in processor time.
void BM_VentanaTodoDistinto(benchmark::State& estado)
{
    const TParSintetico& par = Par(estado.range(0) == 1);
    qsizetype lineas = 0;
    double ventana = 0, ventanaCpu = 0, linea = 0, lineaCpu = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        TDialogosFalsos cajas;
        TPreguntasFalsas preguntas;
        TFormPrincipal ventanaPrincipal(preguntas);
        PrepararComparacion(ventanaPrincipal, par);
        QCoreApplication::processEvents();
        QElapsedTimer reloj;
        const double cpuAntes = SegundosCpu(RUSAGE_SELF);
        reloj.start();
        estado.ResumeTiming();

        ventanaPrincipal.findChild<QPushButton*>(QStringLiteral("BtBtnComparar"))->click();

        estado.PauseTiming();
        ventana += static_cast<double>(reloj.nsecsElapsed()) / 1e9;
        ventanaCpu += SegundosCpu(RUSAGE_SELF) - cpuAntes;
        lineas = ventanaPrincipal.LineasInforme().Cantidad();
        if (!cajas.Errores.isEmpty())
            estado.SkipWithError(qPrintable(cajas.Errores.first()));

        const double cpuHijosAntes = SegundosCpu(RUSAGE_CHILDREN);
        QProcess proceso;
        proceso.setStandardOutputFile(QProcess::nullDevice());
        reloj.restart();
        proceso.start(QStringLiteral(QUELVARO_CLI), { par.Origen(), par.Comparar() });
        if (!proceso.waitForFinished(-1) || proceso.exitCode() != 1)
            estado.SkipWithError("quelvaro-cli failed");
        linea += static_cast<double>(reloj.nsecsElapsed()) / 1e9;
        lineaCpu += SegundosCpu(RUSAGE_CHILDREN) - cpuHijosAntes;
        estado.ResumeTiming();
    }
    rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    const double iteraciones = static_cast<double>(estado.iterations());
    estado.counters["lineas"] = static_cast<double>(lineas);
    estado.counters["pico_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
    estado.counters["fallos"] = static_cast<double>(uso.ru_minflt);
    estado.counters["linea_ms"] = linea / iteraciones * 1e3;
    estado.counters["ventana_cpu_ms"] = ventanaCpu / iteraciones * 1e3;
    estado.counters["linea_cpu_ms"] = lineaCpu / iteraciones * 1e3;
    estado.counters["proporcion"] = ventana / linea;
    estado.counters["proporcion_cpu"] = ventanaCpu / lineaCpu;
}

} // namespace

BENCHMARK(BM_VentanaTodoDistinto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto sinDevolver = std::find_if(argv + 1, argv + argc, [](const char* argumento) {
        return std::strcmp(argumento, "--sin-devolver-bloques") == 0;
    });
    if (sinDevolver == argv + argc)
        DevolverBloquesGrandes(); // as the program starts
    else
        std::rotate(sinDevolver, sinDevolver + 1, argv + argc--);
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
