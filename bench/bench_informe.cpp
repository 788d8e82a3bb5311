// The report page over two full-size modules whose every verse differs (62,226 finding lines
// in both directions): choosing the findings of one kind or one book, a step of the search,
// and moving to the next finding with its verses painted; and the HTML export of the first N
// findings with both texts, which must grow linearly with N.
#include "CorridaPrueba.h"
#include "ModuloSintetico.h"
#include "VentanaSintetica.h"

#include "app/PaginaInforme.h"
#include "app/TotalesInforme.h"
#include "compare/Exportacion.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

template <typename T> T* Control(const TVentanaComparada& comparada, const char* nombre)
{
    return comparada.Ventana.findChild<T*>(QString::fromLatin1(nombre));
}

int Filas(const TVentanaComparada& comparada)
{
    return Control<QListView>(comparada, "MmInforme")->model()->rowCount();
}

TVentanaComparada& Comparada()
{
    static TVentanaComparada comparada;
    comparada.Ventana.resize(1000, 700);
    return comparada;
}

// The time of `paso`, with the page put back by `deshacer` (not timed) after each.
template <typename TPaso, typename TDeshacer>
void Medir(benchmark::State& estado, TVentanaComparada& comparada, TPaso paso, TDeshacer deshacer)
{
    int filas = 0;
    for (auto _ : estado) {
        QElapsedTimer reloj;
        reloj.start();
        paso(comparada);
        estado.SetIterationTime(static_cast<double>(reloj.nsecsElapsed()) / 1e9);
        filas = Filas(comparada);
        deshacer(comparada);
    }
    estado.counters["lineas"] = static_cast<double>(comparada.Ventana.LineasInforme().Cantidad());
    estado.counters["mostradas"] = filas;
}

void MostrarTodo(TVentanaComparada& comparada)
{
    Control<QPushButton>(comparada, "BttnMostrarTodo")->click();
}

// Argument 0: the differing verses of the reverse pass; 1: the findings of Salmos.
void BM_ElegirHallazgos(benchmark::State& estado)
{
    TFiltroInforme filtro;
    filtro.SoloHallazgos = true;
    if (estado.range(0) == 0) {
        filtro.Tipo = TTipoHallazgo::VersiculoDistinto;
        filtro.Pasada = 1;
    } else {
        filtro.Libro = 19;
    }
    Medir(
        estado, Comparada(),
        [&](TVentanaComparada& c) {
            emit Control<TTotalesInforme>(c, "TrvTotales")->FiltroElegido(filtro);
        },
        MostrarTodo);
}

// One more letter typed into the search: "Salmos 11" becomes "Salmos 119".
void BM_PasoBusqueda(benchmark::State& estado)
{
    Medir(
        estado, Comparada(),
        [](TVentanaComparada& c) {
            Control<QLineEdit>(c, "dtBuscar")->setText(QStringLiteral("Salmos 119"));
        },
        [](TVentanaComparada& c) {
            Control<QLineEdit>(c, "dtBuscar")->setText(QStringLiteral("Salmos 11"));
        });
}

// The window of a run with every rule of what to ignore on: the pane shows the texts as
// written, marked where they differ as compared.
TVentanaComparada& ComparadaConReglas()
{
    static TVentanaComparada comparada(true);
    comparada.Ventana.resize(1000, 700);
    return comparada;
}

// Down on the list: the next finding selected and its verses painted in the pane. Argument
// 1: with every rule of what to ignore on.
void BM_SiguienteHallazgo(benchmark::State& estado)
{
    TVentanaComparada& comparada = estado.range(0) ? ComparadaConReglas() : Comparada();
    auto* lista = Control<QListView>(comparada, "MmInforme");
    auto* panel = Control<QWidget>(comparada, "PnlVersiculo");
    Control<QLineEdit>(comparada, "dtBuscar")->clear();
    lista->setCurrentIndex(lista->model()->index(Filas(comparada) / 2, 0));
    lista->setFocus();
    Medir(
        estado, comparada,
        [&](TVentanaComparada&) {
            QKeyEvent abajo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(lista, &abajo);
            panel->repaint();
        },
        [](TVentanaComparada&) {});
    estado.SetLabel(lista->currentIndex().data().toString().toStdString());
}

// The comparison of the pair through the core, every finding kept, its lines as the page
// keeps them.
struct TCorridaCompleta {
    TCorridaPrueba Corrida;
    TLineasInforme Lineas;

    TCorridaCompleta()
    {
        Corrida.Origen = ModuloSintetico();
        TOpcionesSintetico todos;
        todos.Abreviatura = QStringLiteral("DIS");
        todos.CambiarTodos = true;
        Corrida.Comparar = ModuloSintetico(todos);
        Corrida.Datos.Opciones = TCorridaPrueba::Todas();
        QVector<int> libros;
        for (int libro = 1; libro <= 66; ++libro)
            libros.append(libro);
        Corrida.Marcar(libros);
        Corrida.Ejecutar();
        for (const TVentanaFalsa::TLinea& linea : Corrida.Ventana.Lineas)
            Lineas.Agregar(linea.Texto);
        Corrida.Origen = {};
        Corrida.Comparar = {};
    }
};

void BM_ExportarHtml(benchmark::State& estado)
{
    static TCorridaCompleta completa;
    TResultadoComparacion resultado = completa.Corrida.Resultado;
    if (resultado.Hallazgos.size() < estado.range(0)) {
        estado.SkipWithError("too few findings");
        return;
    }
    resultado.Hallazgos.resize(estado.range(0));
    // the report as far as its Nth finding
    TLineasInforme lineas;
    for (qsizetype i = 0; i <= resultado.Hallazgos.last().Linea; ++i)
        lineas.Agregar(completa.Lineas.Linea(i));
    qsizetype bytes = 0;
    for (auto _ : estado) {
        TLecturaVersiculos lectura(completa.Corrida.Biblias);
        QByteArray pagina;
        ExportarInforme(TFormatoExportacion::Html, completa.Corrida.Biblias, lectura, resultado,
            lineas, [&](QStringView texto) { pagina += texto.toUtf8(); });
        bytes = pagina.size();
    }
    estado.SetComplexityN(estado.range(0));
    estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

} // namespace

BENCHMARK(BM_ElegirHallazgos)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_PasoBusqueda)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SiguienteHallazgo)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_ExportarHtml)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);
