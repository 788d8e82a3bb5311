// A comparison of two full-size modules whose every verse differs (about 62,000 finding
// lines in both directions), through the real window on the offscreen platform.
#include "DialogosFalsos.h"
#include "ModuloSintetico.h"
#include "PreguntasFalsas.h"

#include "app/Principal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

struct TModulos {
    QTemporaryDir Carpeta;
    QString Origen = Carpeta.filePath(QStringLiteral("origen.bblx"));
    QString Comparar = Carpeta.filePath(QStringLiteral("comparar.bblx"));

    TModulos()
    {
        EscribirBblx(Origen, ModuloSintetico());
        TOpcionesSintetico distinto;
        distinto.Abreviatura = QStringLiteral("DIS");
        distinto.CambiarTodos = true;
        EscribirBblx(Comparar, ModuloSintetico(distinto));
    }
};

void BM_VentanaTodoDistinto(benchmark::State& estado)
{
    static TModulos modulos;
    qsizetype lineas = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        TDialogosFalsos cajas;
        TPreguntasFalsas preguntas;
        TFormPrincipal ventana(preguntas);
        ventana.show();
        ventana.findChild<QLineEdit*>(QStringLiteral("CmbdtBibiaOrigen"))->setText(modulos.Origen);
        ventana.findChild<QLineEdit*>(QStringLiteral("CmbdtBibliaComparar"))->setText(modulos.Comparar);
        for (const char* opcion : {"ChckBxExistenciaLibCapVer", "ChckBxVersiculosDuplicados",
                                   "ChckBxIgualdadVersiculos", "ChckBxDetectarVersiculosBlanco",
                                   "ChckBxInvertirComparacion"})
            ventana.findChild<QCheckBox*>(QString::fromLatin1(opcion))->setChecked(true);
        QCoreApplication::processEvents();
        estado.ResumeTiming();

        ventana.findChild<QPushButton*>(QStringLiteral("BtBtnComparar"))->click();

        estado.PauseTiming();
        lineas = ventana.LineasInforme().size();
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
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
