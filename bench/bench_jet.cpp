// Opening a full-size module and reading all its verses: e-Sword 8 (.bbl, read from Jet and
// served to an in-memory SQLite database) against e-Sword 9 (.bblx, read in place), once in
// one query and once with the queries of a comparison of all books. Goal: at most 3x.
#include "ModuloPrueba.h"
#include "ModuloSintetico.h"
#include "PreguntasFalsas.h"
#include "modules/CompararBiblias.h"
#include "modules/jet/ModuloJet.h"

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

// Every verse in one query.
const QStringList UnaConsulta {
    QStringLiteral("select [Book ID], Chapter, Verse, Scripture from Bible "
                   "order by [Book ID], Chapter, Verse"),
};

// What comparing all of a module reads once it is open (opening reads the details and the
// book list): the verses in the groups the comparison asks for (three of the Old Testament,
// the New).
const QStringList ConsultasComparacion {
    QStringLiteral("select   [Book ID],Chapter,Verse,Scripture from      Bible where  [Book ID] in "
                   "(1,2,3,4,5,6,7,8,9,10,11,12,13) order by [Book ID],Chapter,Verse;"),
    QStringLiteral("select   [Book ID],Chapter,Verse,Scripture from      Bible where  [Book ID] in "
                   "(14,15,16,17,18,19,20,21,22,23,24,25,26) order by [Book ID],Chapter,Verse;"),
    QStringLiteral("select   [Book ID],Chapter,Verse,Scripture from      Bible where  [Book ID] in "
                   "(27,28,29,30,31,32,33,34,35,36,37,38,39) order by [Book ID],Chapter,Verse;"),
    QStringLiteral("select   [Book ID],Chapter,Verse,Scripture from      Bible where  [Book ID] in "
                   "(40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60,61,62,63,64,"
                   "65,66) order by [Book ID],Chapter,Verse;"),
};

// Opens the module in the origin slot and reads every row of every query through the verse
// cursor, as a comparison does.
void Abrir(benchmark::State& estado, bool jet, const QStringList& consultas)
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
        TBibliaConectada& versiculos = biblias.VersiculosOrigen;
        for (const QString& sql : consultas) {
            versiculos.FijarSQL({ sql });
            versiculos.Abrir();
            for (; !versiculos.FinDeDatos(); versiculos.Siguiente())
                ++filas;
        }
    }
    estado.SetItemsProcessed(filas);
}

// The part of opening a .bbl that a .bblx does not have: reading the Jet file and checking
// every row.
void ImportarBbl(benchmark::State& estado)
{
    for (auto _ : estado)
        ImportarModuloJet(Archivos().Bbl, {}, TConexionSqlite::EnMemoria());
}

} // namespace

BENCHMARK_CAPTURE(Abrir, LeerBbl, true, UnaConsulta)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abrir, LeerBblx, false, UnaConsulta)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abrir, CompararBbl, true, ConsultasComparacion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abrir, CompararBblx, false, ConsultasComparacion)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportarBbl)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    Archivos(); // written once, before anything is timed
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
