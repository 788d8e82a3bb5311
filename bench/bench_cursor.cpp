// The walk over a full-size module's verses, with and without one verse lookup per row in a
// second module (the comparison run does exactly that): through the walk's lookup, which looks
// at the row it stands on and the next first, or through a search of the whole verse order
// each time; building the verse index; reading a module's verses through the reader, which
// fetches each column's value once, against the same rows read with one sqlite3_column_* call
// per question; the verses of every book read through the index against one pass over the
// table; and opening a module, whose book list is found one book per search of the index,
// against the same opening with the list grouped from every verse's entry.
#include "ParSintetico.h"
#include "PreguntasFalsas.h"
#include "modules/CompararBiblias.h"
#include "modules/ConexionSqlite.h"
#include "modules/VersiculosGrupo.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

namespace {

TNumerosLibro TodosLosLibros()
{
    TNumerosLibro libros;
    for (int libro = 1; libro <= 66; ++libro)
        libros.append(quint8(libro));
    return libros;
}

struct TEntorno {
    TParSintetico Par { TParSintetico::TComparar::Igual };
    TPreguntasFalsas Preguntas;
    TCompararBiblias Biblias { Preguntas };
    bool Abiertas = Biblias.AbrirBibliaOrigen(Par.Origen(), {}, false)
        && Biblias.AbrirBibliaComparar(Par.Comparar(), {}, false);
    std::shared_ptr<const TVersiculos> Origen = Biblias.LectorOrigen().Versiculos(TodosLosLibros());
    std::shared_ptr<const TVersiculos> Comparar
        = Biblias.LectorComparar().Versiculos(TodosLosLibros());
};

TEntorno& Entorno()
{
    static TEntorno entorno;
    return entorno;
}

enum class TLocalizar { No, Cerca, Busqueda };

void Recorrer(benchmark::State& estado, TLocalizar localizar)
{
    TEntorno& entorno = Entorno();
    TVersiculosGrupo origen(*entorno.Origen, TodosLosLibros(), {});
    TVersiculosGrupo comparar(*entorno.Comparar, TodosLosLibros(), {});
    qint64 filas = 0;
    for (auto _ : estado) {
        origen.LocalizarLibro(1); // back to the first row
        for (; !origen.FinDeDatos(); origen.Siguiente()) {
            const int libro = origen.Libro();
            const int capitulo = origen.Capitulo();
            const int versiculo = origen.Versiculo();
            if (localizar == TLocalizar::Cerca)
                benchmark::DoNotOptimize(comparar.LocalizarVersiculo(libro, capitulo, versiculo));
            else if (localizar == TLocalizar::Busqueda)
                benchmark::DoNotOptimize(
                    entorno.Comparar->Orden.BuscarVersiculo(libro, capitulo, versiculo));
            ++filas;
        }
    }
    estado.SetItemsProcessed(filas);
}

void BM_PasoSimple(benchmark::State& estado)
{
    Recorrer(estado, TLocalizar::No);
}
void BM_PasoConLocalizar(benchmark::State& estado)
{
    Recorrer(estado, TLocalizar::Cerca);
}
void BM_PasoConBusqueda(benchmark::State& estado)
{
    Recorrer(estado, TLocalizar::Busqueda);
}

void BM_IndiceNuevo(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(TIndiceVersiculos(*Entorno().Comparar->Tabla).Cantidad());
}

void BM_LeerVersiculos(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(Entorno().Biblias.LectorComparar().Versiculos(TodosLosLibros()));
}

// The reader's loop as it was, each value asked for by column.
void AgregarPorColumna(sqlite3_stmt* sentencia, int columna, TFilasModulo& filas)
{
    switch (sqlite3_column_type(sentencia, columna)) {
    case SQLITE_INTEGER:
        filas.AgregarCelda(TCelda::DeEntero(sqlite3_column_int64(sentencia, columna)));
        return;
    case SQLITE_TEXT:
        filas.AgregarBytes(TTipoDato::Texto,
            static_cast<const char*>(sqlite3_column_blob(sentencia, columna)),
            sqlite3_column_bytes(sentencia, columna));
        return;
    default:
        filas.AgregarCelda(TCelda());
    }
}

void BM_LeerPorColumna(benchmark::State& estado)
{
    const TConexionSqlite conexion = TConexionSqlite::AbrirModulo(Entorno().Par.Comparar());
    QStringList numeros;
    for (const quint8 libro : TodosLosLibros())
        numeros.append(QString::number(libro));
    const QString sql = QStringLiteral(
        "select Book,Chapter,Verse,Scripture from Bible where Book in (%1) order by Book")
                            .arg(numeros.join(u','));
    const QStringList columnas { QStringLiteral("Book"), QStringLiteral("Chapter"),
        QStringLiteral("Verse"), QStringLiteral("Scripture") };
    for (auto _ : estado) {
        TSentenciaSqlite sentencia = conexion.Preparar(sql);
        auto filas = std::make_unique<TFilasModulo>(columnas, false);
        while (sentencia.Paso()) {
            for (int columna = 0; columna < 4; ++columna)
                AgregarPorColumna(sentencia.Get(), columna, *filas);
        }
        benchmark::DoNotOptimize(std::make_shared<const TVersiculos>(std::move(filas)));
    }
}

void BM_LeerEnUnaPasada(benchmark::State& estado)
{
    for (auto _ : estado) {
        benchmark::DoNotOptimize(
            Entorno().Biblias.LectorComparar().VersiculosEnUnaPasada(TodosLosLibros()));
    }
}

void BM_AbrirConLibrosBuscados(benchmark::State& estado)
{
    for (auto _ : estado) {
        benchmark::DoNotOptimize(
            AbrirLectorModulo(TFormatoBiblia::fbESword9, Entorno().Par.Comparar(), {}));
    }
}

// What opening read before: Details, then the book list grouped.
void BM_AbrirConLibrosAgrupados(benchmark::State& estado)
{
    for (auto _ : estado) {
        const TConexionSqlite conexion = TConexionSqlite::AbrirModulo(Entorno().Par.Comparar());
        for (const char* sql :
            { "select * from Details", "select Book from Bible group by Book" }) {
            TSentenciaSqlite sentencia = conexion.Preparar(QString::fromLatin1(sql));
            const int columnas = sqlite3_column_count(sentencia.Get());
            TFilasModulo filas(QStringList(columnas, {}), false);
            while (sentencia.Paso()) {
                for (int columna = 0; columna < columnas; ++columna)
                    AgregarPorColumna(sentencia.Get(), columna, filas);
            }
            benchmark::DoNotOptimize(filas.CantidadFilas());
        }
    }
}

} // namespace

BENCHMARK(BM_PasoSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasoConLocalizar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasoConBusqueda)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndiceNuevo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerVersiculos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerPorColumna)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerEnUnaPasada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirConLibrosBuscados)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirConLibrosAgrupados)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
