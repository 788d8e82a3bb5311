// Opening a full-size module and reading all its verses: e-Sword 8 (.bbl, copied from Jet into
// an in-memory SQLite database) against e-Sword 9 (.bblx, read in place). Goal: at most 3x.
#include "ModuloPrueba.h"
#include "ModuloSintetico.h"
#include "modules/jet/ModuloJet.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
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

qint64 LeerVersiculos(QSqlDatabase& base, const QString& libro)
{
    QSqlQuery consulta(base);
    consulta.setForwardOnly(true);
    consulta.exec(QStringLiteral(
        "select %1, Chapter, Verse, Scripture from Bible order by %1, Chapter, Verse")
                      .arg(libro));
    qint64 filas = 0;
    while (consulta.next()) {
        benchmark::DoNotOptimize(consulta.value(3).toString());
        ++filas;
    }
    return filas;
}

void Abrir(benchmark::State& estado, bool jet)
{
    const QString nombre = QStringLiteral("bench");
    qint64 filas = 0;
    for (auto _ : estado) {
        {
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
            if (jet) {
                base.setDatabaseName(QStringLiteral(":memory:"));
                base.open();
                ImportarModuloJet(Archivos().Bbl, {}, base);
                filas += LeerVersiculos(base, QStringLiteral("[Book ID]"));
            } else {
                base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
                base.setDatabaseName(Archivos().Bblx);
                base.open();
                filas += LeerVersiculos(base, QStringLiteral("Book"));
            }
            base.close();
        }
        QSqlDatabase::removeDatabase(nombre);
    }
    estado.SetItemsProcessed(filas);
}

void BM_AbrirYLeerBbl(benchmark::State& estado)
{
    Abrir(estado, true);
}
void BM_AbrirYLeerBblx(benchmark::State& estado)
{
    Abrir(estado, false);
}

} // namespace

BENCHMARK(BM_AbrirYLeerBbl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirYLeerBblx)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
