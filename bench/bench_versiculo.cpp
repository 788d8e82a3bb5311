// The verse view on two full-size modules whose every verse differs: the time from Enter on
// a finding of the reverse pass to the view open and showing both texts.
#include "DialogosFalsos.h"
#include "PreguntasFalsas.h"
#include "VentanaSintetica.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void BM_AbrirVersiculo(benchmark::State& estado)
{
    static TVentanaComparada comparada;
    auto* lista = comparada.Ventana.findChild<QListView*>(QStringLiteral("MmInforme"));
    // A finding of Psalms in the reverse pass, three quarters down the report.
    const TLineasInforme& lineas = comparada.Ventana.LineasInforme();
    int fila = static_cast<int>(lineas.Cantidad() * 3 / 4);
    while (fila < lineas.Cantidad() && !lineas.Linea(fila).contains(u"es distinto"))
        ++fila;
    if (fila >= lineas.Cantidad()) {
        estado.SkipWithError("no finding in the report");
        return;
    }
    lista->setCurrentIndex(lista->model()->index(fila, 0));
    for (auto _ : estado) {
        QElapsedTimer reloj;
        double segundos = 0;
        QString titulo;
        QTimer::singleShot(0, [&] {
            QWidget* vista = QApplication::activeModalWidget();
            if (!vista)
                return;
            vista->repaint();
            segundos = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
            titulo = vista->windowTitle();
            vista->close();
        });
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        reloj.start();
        QCoreApplication::sendEvent(lista, &enter);
        if (titulo.isEmpty()) {
            estado.SkipWithError("the verse view did not open");
            return;
        }
        estado.SetIterationTime(segundos);
        estado.SetLabel(titulo.toStdString());
    }
    estado.counters["lineas"] = static_cast<double>(lineas.Cantidad());
}

} // namespace

BENCHMARK(BM_AbrirVersiculo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
