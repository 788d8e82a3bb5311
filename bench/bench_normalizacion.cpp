// The rules of what a comparison may ignore, on every verse of a full-size module: the single
// pass Normalizado takes for most texts against the same steps one at a time over each text.
#include "ModuloSintetico.h"
#include "compare/Normalizacion.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// The synthetic module's verses, some with the typography of a printed edition.
const QStringList& Textos()
{
    static const QStringList textos = [] {
        QStringList lista;
        for (const TVersiculoPrueba& versiculo : ModuloSintetico().Versiculos) {
            QString texto = versiculo.Texto.toString();
            if (versiculo.Versiculo % 3 == 0)
                texto = QString::fromUtf8("«") + texto.replace(u' ', u'\u00a0') + QString::fromUtf8("»");
            if (versiculo.Versiculo % 5 == 0)
                texto.replace(QStringLiteral(" y "), QString::fromUtf8(" — y "));
            lista.append(texto);
        }
        return lista;
    }();
    return textos;
}

// Argument 0: each rule alone (1, 2, 4, 8) or all (15); 1: Normalizado, 0: step by step.
void BM_Normalizado(benchmark::State& estado)
{
    const auto reglas = static_cast<int>(estado.range(0));
    const TIgnorar ignorar { (reglas & 1) != 0, (reglas & 2) != 0, (reglas & 4) != 0,
        (reglas & 8) != 0 };
    const bool unaPasada = estado.range(1) != 0;
    for (auto _ : estado) {
        for (const QString& texto : Textos()) {
            benchmark::DoNotOptimize(
                unaPasada ? Normalizado(texto, ignorar) : NormalizadoPorPasos(texto, ignorar));
        }
    }
    estado.SetItemsProcessed(estado.iterations() * Textos().size());
}

} // namespace

BENCHMARK(BM_Normalizado)
    ->ArgNames({ "reglas", "una_pasada" })
    ->ArgsProduct({ { 1, 2, 4, 8, 15 }, { 0, 1 } })
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
