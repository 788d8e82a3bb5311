// The whole comparison on two full-size modules, side by side with sqlite3 doing the two
// equivalent LEFT JOIN queries over the same files and with the floor; the same pair as
// e-Sword 8 files; and a run whose every verse differs, to see that appending the report
// lines stays linear; and what reading the text as a reader sees it (e-Sword's RTF and
// MySword's tags), the rules of what a comparison may ignore and the search for verses that
// moved cost.
#include "EscribirTheWord.h"
#include "ModuloPrueba.h"
#include "ModuloSintetico.h"
#include "PreguntasFalsas.h"
#include "cli/ComparacionLinea.h"
#include "compare/DiferenciasInforme.h"
#include "compare/EjecucionComparacion.h"
#include "compare/InformeComparacion.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A few dozen differences of every kind the run reports.
TOpcionesSintetico ConDiferencias()
{
    TOpcionesSintetico opciones;
    opciones.Abreviatura = QStringLiteral("DIF");
    for (int libro = 1; libro <= 66; libro += 9) {
        opciones.Quitar.append({ libro, 1, 2 });
        opciones.Duplicar.append({ libro, 1, 3 });
        opciones.EnBlanco.append({ libro, 1, 4 });
        opciones.Cambiar.append({ libro, 1, 5 });
        opciones.Alargar.append({ libro, 1, 6 });
    }
    opciones.Quitar.append({ 19, 119, 0 }); // a whole chapter
    opciones.Quitar.append({ 57, 0, 0 }); // a whole book
    return opciones;
}

// Only wording: about fifty verses changed, spread over the books.
TOpcionesSintetico SoloPalabras()
{
    TOpcionesSintetico opciones;
    opciones.Abreviatura = QStringLiteral("PAL");
    for (int libro = 1; libro <= 66; libro += 4) {
        opciones.Cambiar.append({ libro, 1, 3 });
        opciones.Cambiar.append({ libro, 2, 7 });
        opciones.Cambiar.append({ libro, 1, 1 });
    }
    return opciones;
}

// Another versification in twenty chapters: twenty psalms count their titles as verse 1.
TOpcionesSintetico ConTitulos()
{
    TOpcionesSintetico opciones;
    opciones.Abreviatura = QStringLiteral("TIT");
    for (int salmo = 3; salmo < 23; ++salmo)
        opciones.ConTitulo.append({ 19, salmo, 0 });
    return opciones;
}

struct TEntorno {
    QTemporaryDir Carpeta;
    QString Original = Carpeta.filePath(QStringLiteral("original.bblx"));
    QString Diferente = Carpeta.filePath(QStringLiteral("diferente.bblx"));
    QString Marcado = Carpeta.filePath(QStringLiteral("marcado.bblx")); // the original's words
    QString TodoDistinto = Carpeta.filePath(QStringLiteral("todo_distinto.bblx"));
    QString Palabras = Carpeta.filePath(QStringLiteral("palabras.bblx"));
    QString Titulos = Carpeta.filePath(QStringLiteral("titulos.bblx"));
    QString OriginalBbl = Carpeta.filePath(QStringLiteral("original.bbl"));
    QString DiferenteBbl = Carpeta.filePath(QStringLiteral("diferente.bbl"));
    QString Informe = Carpeta.filePath(QStringLiteral("informe.txt"));
    // MySword: the original's words in tags, the same with about fifty words changed, and
    // those without tags
    QString Etiquetas = Carpeta.filePath(QStringLiteral("etiquetas.mybible"));
    QString EtiquetasPalabras = Carpeta.filePath(QStringLiteral("etiquetas_palabras.mybible"));
    QString SinEtiquetas = Carpeta.filePath(QStringLiteral("sin_etiquetas.mybible"));
    // the same three as theWord Bibles
    QString EtiquetasOnt = Carpeta.filePath(QStringLiteral("etiquetas.ont"));
    QString EtiquetasPalabrasOnt = Carpeta.filePath(QStringLiteral("etiquetas_palabras.ont"));
    QString SinEtiquetasOnt = Carpeta.filePath(QStringLiteral("sin_etiquetas.ont"));

    TEntorno()
    {
        EscribirBblx(Original, ModuloSintetico());
        EscribirBblx(Diferente, ModuloSintetico(ConDiferencias()));
        TOpcionesSintetico marcado;
        marcado.Abreviatura = QStringLiteral("MAR");
        marcado.ConFormato = true;
        EscribirBblx(Marcado, ModuloSintetico(marcado));
        EscribirBbl(OriginalBbl, ModuloSintetico());
        EscribirBbl(DiferenteBbl, ModuloSintetico(ConDiferencias()));
        TOpcionesSintetico todos;
        todos.Abreviatura = QStringLiteral("TOD");
        todos.CambiarTodos = true;
        EscribirBblx(TodoDistinto, ModuloSintetico(todos));
        EscribirBblx(Palabras, ModuloSintetico(SoloPalabras()));
        EscribirBblx(Titulos, ModuloSintetico(ConTitulos()));
        TOpcionesSintetico etiquetas;
        etiquetas.Abreviatura = QStringLiteral("ETI");
        etiquetas.ConEtiquetas = true;
        EscribirMySword(Etiquetas, ModuloSintetico(etiquetas), false);
        EscribirTheWord(EtiquetasOnt, ModuloSintetico(etiquetas));
        TOpcionesSintetico palabras = SoloPalabras();
        EscribirMySword(SinEtiquetas, ModuloSintetico(palabras), false);
        EscribirTheWord(SinEtiquetasOnt, ModuloSintetico(palabras));
        palabras.ConEtiquetas = true;
        EscribirMySword(EtiquetasPalabras, ModuloSintetico(palabras), false);
        EscribirTheWord(EtiquetasPalabrasOnt, ModuloSintetico(palabras));
    }
};

TEntorno& Entorno()
{
    static TEntorno entorno;
    return entorno;
}

// Wall time of one run of a program; a negative time when it failed.
double Segundos(const QString& programa, const QStringList& argumentos)
{
    QElapsedTimer reloj;
    reloj.start();
    QProcess proceso;
    proceso.setStandardOutputFile(QProcess::nullDevice());
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(-1) || proceso.exitStatus() != QProcess::NormalExit
        || proceso.exitCode() == 2)
        return -1;
    return static_cast<double>(reloj.nsecsElapsed()) / 1e9;
}

// All checks (the command line's default), both directions, the report saved to a file;
// against sqlite3 running the two equivalent LEFT JOIN queries (rows of each side whose key
// is missing on the other or whose text differs) over the same two files, and against the
// floor, a merge walk on the SQLite C API that counts what the run finds. The programs take
// turns in every iteration, so all see the machine in the same state; "proporcion" is the
// command line's total time over sqlite3's, "sobre_piso" over the floor's. Argument 0: about
// fifty planted differences; 1: every verse differs.
void BM_LineaContraSqlite3(benchmark::State& estado)
{
    const QString& comparado = estado.range(0) == 0 ? Entorno().Diferente : Entorno().TodoDistinto;
    const QStringList linea { QStringLiteral("-o"), Entorno().Informe, Entorno().Original,
        comparado };
    const QStringList sqlite3 { QStringLiteral(":memory:"),
        QStringLiteral("ATTACH '%1' AS o; ATTACH '%2' AS c;"
                       "SELECT x.Book, x.Chapter, x.Verse FROM o.Bible x LEFT JOIN c.Bible y"
                       " ON x.Book = y.Book AND x.Chapter = y.Chapter AND x.Verse = y.Verse"
                       " WHERE y.Book IS NULL OR x.Scripture <> y.Scripture;"
                       "SELECT x.Book, x.Chapter, x.Verse FROM c.Bible x LEFT JOIN o.Bible y"
                       " ON x.Book = y.Book AND x.Chapter = y.Chapter AND x.Verse = y.Verse"
                       " WHERE y.Book IS NULL OR x.Scripture <> y.Scripture;")
            .arg(Entorno().Original, comparado) };
    const QStringList piso { Entorno().Original, comparado };
    double totalLinea = 0;
    double totalSqlite3 = 0;
    double totalPiso = 0;
    for (auto _ : estado) {
        const double segundosLinea = Segundos(QStringLiteral(QUELVARO_CLI), linea);
        const double segundosSqlite3 = Segundos(QStringLiteral("sqlite3"), sqlite3);
        const double segundosPiso = Segundos(QStringLiteral(QUELVARO_PISO), piso);
        if (segundosLinea < 0 || segundosSqlite3 < 0 || segundosPiso < 0) {
            estado.SkipWithError("a process failed");
            return;
        }
        totalLinea += segundosLinea;
        totalSqlite3 += segundosSqlite3;
        totalPiso += segundosPiso;
    }
    const auto iteraciones = static_cast<double>(estado.iterations());
    estado.counters["linea_ms"] = totalLinea * 1000 / iteraciones;
    estado.counters["sqlite3_ms"] = totalSqlite3 * 1000 / iteraciones;
    estado.counters["piso_ms"] = totalPiso * 1000 / iteraciones;
    estado.counters["proporcion"] = totalLinea / totalSqlite3;
    estado.counters["sobre_piso"] = totalLinea / totalPiso;
    estado.counters["sqlite3_sobre_piso"] = totalSqlite3 / totalPiso;
}

// Two command-line runs in turns, so that both see the machine in the same state; the
// counters are each one's time and "proporcion", A's total over B's.
void EnTurnos(benchmark::State& estado, const QStringList& a, const QStringList& b,
    const std::string& nombreA, const std::string& nombreB)
{
    double totalA = 0;
    double totalB = 0;
    for (auto _ : estado) {
        const double segundosA = Segundos(QStringLiteral(QUELVARO_CLI), a);
        const double segundosB = Segundos(QStringLiteral(QUELVARO_CLI), b);
        if (segundosA < 0 || segundosB < 0) {
            estado.SkipWithError("a process failed");
            return;
        }
        totalA += segundosA;
        totalB += segundosB;
    }
    const auto iteraciones = static_cast<double>(estado.iterations());
    estado.counters[nombreA + "_ms"] = totalA * 1000 / iteraciones;
    estado.counters[nombreB + "_ms"] = totalB * 1000 / iteraciones;
    estado.counters["proporcion"] = totalA / totalB;
}

// The same pair of modules as e-Sword 8 files against the e-Sword 9 pair, both through the
// command line; "proporcion" is the .bbl pair's time over the .bblx pair's.
void BM_ParBblContraBblx(benchmark::State& estado)
{
    EnTurnos(estado,
        { QStringLiteral("-o"), Entorno().Informe, Entorno().OriginalBbl, Entorno().DiferenteBbl },
        { QStringLiteral("-o"), Entorno().Informe, Entorno().Original, Entorno().Diferente }, "bbl",
        "bblx");
}

// Every check, both directions, with the four rules of what a comparison may ignore against
// the same run without them. Argument 0: about fifty planted differences; 1: the origin
// carries markup around the original's words and both runs read it with -f, so every
// verse's bytes differ and every text is normalized.
void BM_ReglasDeTexto(benchmark::State& estado)
{
    QStringList sin { QStringLiteral("-o"), Entorno().Informe };
    if (estado.range(0))
        sin += QStringList { QStringLiteral("-f"), Entorno().Marcado, Entorno().Diferente };
    else
        sin += QStringList { Entorno().Original, Entorno().Diferente };
    const QStringList con = QStringList { QStringLiteral("--ignorar-mayusculas"),
        QStringLiteral("--ignorar-puntuacion"), QStringLiteral("--ignorar-acentos"),
        QStringLiteral("--ignorar-tipografia") }
        + sin;
    EnTurnos(estado, con, sin, "con_reglas", "sin_reglas");
}

// A MySword or theWord pair, every check, both directions, read with -f against the same run
// without it. First argument 0: two editions in the same tags (titles, notes, styles,
// superscripts) that differ in about fifty verses' words; 1: the tagged edition against those
// words without tags, so that every verse is read whole with -f (and every verse differs
// without it). Second argument 0: MySword; 1: theWord.
void BM_Etiquetas(benchmark::State& estado)
{
    const TEntorno& entorno = Entorno();
    const bool theWord = estado.range(1);
    const QString& otro = estado.range(0)
        ? (theWord ? entorno.SinEtiquetasOnt : entorno.SinEtiquetas)
        : (theWord ? entorno.EtiquetasPalabrasOnt : entorno.EtiquetasPalabras);
    const QStringList sin { QStringLiteral("-o"), entorno.Informe,
        theWord ? entorno.EtiquetasOnt : entorno.Etiquetas, otro };
    EnTurnos(estado, QStringList { QStringLiteral("-f") } + sin, sin, "con_f", "sin_f");
}

// Every check, both directions, with the search for verses that moved against the same run
// without it. Argument 0: twenty psalms counted with their titles; 1: about fifty verses
// that differ only in wording.
void BM_Desplazados(benchmark::State& estado)
{
    const QStringList sin { QStringLiteral("-o"), Entorno().Informe, Entorno().Original,
        estado.range(0) ? Entorno().Palabras : Entorno().Titulos };
    EnTurnos(estado, QStringList { QStringLiteral("--desplazados") } + sin, sin, "con_busqueda",
        "sin_busqueda");
}

// The same command-line run inside this process, without starting a program. Arguments: the
// origin carries e-Sword markup around the original's words (every verse's bytes then differ),
// and -f, which compares the text a reader sees.
void BM_CompararDesdeLinea(benchmark::State& estado)
{
    QStringList argumentos { QStringLiteral("quelvaro-cli"), QStringLiteral("-o"),
        Entorno().Informe, estado.range(0) ? Entorno().Marcado : Entorno().Original,
        Entorno().Diferente };
    if (estado.range(1))
        argumentos.append(QStringLiteral("-f"));
    const TOpcionesLinea opciones = LeerOpcionesLinea(argumentos);
    for (auto _ : estado) {
        QBuffer salida;
        QBuffer errores;
        salida.open(QIODevice::WriteOnly);
        errores.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(CompararDesdeLinea(opciones, salida, errores));
    }
}

// Every verse differs, the report written to standard output. Arguments: the -D line under
// each "es distinto", and every rule of what to ignore on.
void BM_DetalleTodosDistintos(benchmark::State& estado)
{
    QStringList argumentos { QStringLiteral("quelvaro-cli") };
    if (estado.range(0))
        argumentos.append(QStringLiteral("-D"));
    if (estado.range(1)) {
        argumentos
            += { QStringLiteral("--ignorar-mayusculas"), QStringLiteral("--ignorar-puntuacion"),
                   QStringLiteral("--ignorar-acentos"), QStringLiteral("--ignorar-tipografia") };
    }
    argumentos += { Entorno().Original, Entorno().TodoDistinto };
    const TOpcionesLinea opciones = LeerOpcionesLinea(argumentos);
    for (auto _ : estado) {
        QBuffer salida;
        QBuffer errores;
        salida.open(QIODevice::WriteOnly);
        errores.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(CompararDesdeLinea(opciones, salida, errores));
    }
}

// A window that only keeps its lines, as the report memo does.
class TVentanaLista : public IVentanaComparacion {
public:
    QStringList Lineas;
    TDiferenciasInforme Diferencias;

    void EstablecerComparando(bool comparando) override
    {
        if (comparando)
            Diferencias.Reiniciar();
    }
    void AbandonarComparacion() override { }
    void AgregarLineaInforme(int libro, int capitulo, const QString& texto, int versiculo) override
    {
        Lineas.append(texto);
        Diferencias.RegistrarLinea(libro, capitulo, versiculo);
    }
    void MostrarLibroProcesando(const QString&) override { }
    void FijarMaximoProgreso(int) override { }
    void AvanzarProgreso() override { }
    void ProcesarEventos() override { }
    bool CancelarComparacion() const override { return false; }
    void MostrarAdvertencia(const QString&) override { }
    void MostrarError(const QString&) override { }
};

// Every verse differs; the argument is the number of books compared, from Génesis on, so
// the time per line shows whether appending grows with the report.
void BM_TodosDistintos(benchmark::State& estado)
{
    TPreguntasFalsas preguntas;
    TCompararBiblias biblias(preguntas);
    biblias.AbrirBibliaOrigen(Entorno().Original, {}, false);
    biblias.AbrirBibliaComparar(Entorno().TodoDistinto, {}, false);
    TDatosComparacion datos;
    datos.Opciones = { true, true, true, false, true, true };
    for (int libro = 1; libro <= estado.range(0); ++libro)
        datos.Libros.append({ libro, true, NombreLibro(false, libro) });
    qint64 lineas = 0;
    for (auto _ : estado) {
        TVentanaLista ventana;
        EjecutarComparacion(biblias, datos, ventana);
        lineas += ventana.Lineas.size();
    }
    estado.SetItemsProcessed(lineas);
    estado.counters["lineas"] = static_cast<double>(lineas) / estado.iterations();
}

} // namespace

BENCHMARK(BM_LineaContraSqlite3)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK(BM_ParBblContraBblx)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ReglasDeTexto)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK(BM_Etiquetas)
    ->Args({ 0, 0 })
    ->Args({ 1, 0 })
    ->Args({ 0, 1 })
    ->Args({ 1, 1 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK(BM_Desplazados)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_CompararDesdeLinea)
    ->ArgNames({ "marcado", "f" })
    ->Args({ 0, 0 })
    ->Args({ 0, 1 })
    ->Args({ 1, 1 })
    ->Args({ 1, 0 })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetalleTodosDistintos)
    ->ArgNames({ "D", "reglas" })
    ->Args({ 0, 0 })
    ->Args({ 1, 0 })
    ->Args({ 0, 1 })
    ->Args({ 1, 1 })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TodosDistintos)->Arg(17)->Arg(33)->Arg(66)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
