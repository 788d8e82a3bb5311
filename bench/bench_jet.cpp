// Opening a full-size module and reading all its verses: e-Sword 8 (.bbl, read whole from Jet
// when it opens) against e-Sword 9 (.bblx, read from SQLite when asked), once for all books
// together and once in the groups of a comparison of all books.
#include "ModuloPrueba.h"
#include "ModuloSintetico.h"
#include "PreguntasFalsas.h"
#include "modules/CompararBiblias.h"
#include "modules/jet/LectorJet.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct TArchivos {
    QTemporaryDir Carpeta;
    QString Bbl = Carpeta.filePath(QStringLiteral("completa.bbl"));
    QString Bblx = Carpeta.filePath(QStringLiteral("completa.bblx"));

    TArchivos()
    {
        const TModuloPrueba modulo = ModuloSintetico();
        EscribirBbl(Bbl, modulo);
        EscribirBblx(Bblx, modulo);
    }
};

TArchivos& Archivos()
{
    static TArchivos archivos;
    return archivos;
}

TNumerosLibro Libros(int desde, int hasta)
{
    TNumerosLibro libros;
    for (int libro = desde; libro <= hasta; ++libro)
        libros.append(quint8(libro));
    return libros;
}

// Every verse at once.
const QVector<TNumerosLibro> UnaLectura { Libros(1, 66) };

// What comparing all of a module reads once it is open (opening reads the details and the
// book list): the verses in the groups the comparison asks for (three of the Old Testament,
// the New).
const QVector<TNumerosLibro> LecturasComparacion { Libros(1, 13), Libros(14, 26), Libros(27, 39),
    Libros(40, 66) };

// Opens the module in the origin slot and reads every row of every query through the verse
// cursor, as a comparison does.
void Abrir(benchmark::State& estado, bool jet, const QVector<TNumerosLibro>& lecturas)
{
    const QString ruta = jet ? Archivos().Bbl : Archivos().Bblx;
    TPreguntasFalsas preguntas;
    qint64 filas = 0;
    for (auto _ : estado) {
        TCompararBiblias biblias(preguntas);
        if (!biblias.AbrirBibliaOrigen(ruta, {}, false)) {
            estado.SkipWithError("the module did not open");
            return;
        }
        for (const TNumerosLibro& libros : lecturas)
            filas += biblias.LectorOrigen().Versiculos(libros)->Orden.Cantidad();
    }
    estado.SetItemsProcessed(filas);
}

// The part of opening a .bbl that a .bblx does not have: reading the Jet file and checking
// every row.
void LeerJet(benchmark::State& estado)
{
    for (auto _ : estado)
        TLectorJet lector(Archivos().Bbl, {});
}

} // namespace

BENCHMARK_CAPTURE(Abrir, LeerBbl, true, UnaLectura)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abrir, LeerBblx, false, UnaLectura)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abrir, CompararBbl, true, LecturasComparacion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abrir, CompararBblx, false, LecturasComparacion)->Unit(benchmark::kMillisecond);
BENCHMARK(LeerJet)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    Archivos(); // written once, before anything is timed
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
