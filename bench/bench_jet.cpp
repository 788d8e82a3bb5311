// Opening a full-size module and reading all its verses: e-Sword 8 (.bbl, copied from Jet into
// an in-memory SQLite database) against e-Sword 9 (.bblx, read in place), once in one query and
// once with the queries of a comparison of all books. Goal: at most 3x.
#include "ModuloPrueba.h"
#include "ModuloSintetico.h"
#include "modules/jet/ModuloJet.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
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

// What opening a module and comparing all of it reads: the details, the book list, then the
// verses in the groups the comparison asks for (three of the Old Testament, the New).
const QStringList ConsultasComparacion {
    QStringLiteral("select * from Details"),
    QStringLiteral("select   [Book ID] from      Bible group by [Book ID];"),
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

// Reads every row of every query into memory, as the module cursor does; gives the verse count.
qint64 LeerVersiculos(QSqlDatabase& base, bool jet, const QStringList& consultas)
{
    qint64 versiculos = 0;
    for (QString sql : consultas) {
        if (!jet)
            sql.replace(QStringLiteral("[Book ID]"), QStringLiteral("Book"));
        QSqlQuery consulta(base);
        consulta.setForwardOnly(true);
        if (!consulta.exec(sql))
            qFatal("%s", qPrintable(consulta.lastError().text()));
        const int columnas = consulta.record().count();
        QVector<QVariantList> filas;
        while (consulta.next()) {
            QVariantList fila(columnas);
            for (int i = 0; i < columnas; ++i)
                fila[i] = consulta.value(i);
            filas.append(std::move(fila));
        }
        if (columnas == 4)
            versiculos += filas.size();
        benchmark::DoNotOptimize(filas);
    }
    return versiculos;
}

void Abrir(benchmark::State& estado, bool jet, const QStringList& consultas)
{
    const TArchivos& archivos = Archivos();
    const QString nombre = QStringLiteral("bench");
    qint64 filas = 0;
    for (auto _ : estado) {
        {
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
            if (jet) {
                base.setDatabaseName(QStringLiteral(":memory:"));
                base.open();
                ImportarModuloJet(archivos.Bbl, {}, base);
            } else {
                base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
                base.setDatabaseName(archivos.Bblx);
                base.open();
            }
            filas += LeerVersiculos(base, jet, consultas);
            base.close();
        }
        QSqlDatabase::removeDatabase(nombre);
    }
    estado.SetItemsProcessed(filas);
}

} // namespace

BENCHMARK_CAPTURE(Abrir, LeerBbl, true, UnaConsulta)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abrir, LeerBblx, false, UnaConsulta)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abrir, CompararBbl, true, ConsultasComparacion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Abrir, CompararBblx, false, ConsultasComparacion)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    Archivos(); // written once, before anything is timed
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
