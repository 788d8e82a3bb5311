#pragma once

#include "compare/EjecucionComparacion.h"
#include "compare/Exportacion.h"
#include "compare/FiltroInforme.h"
#include "compare/LecturaVersiculos.h"
#include "compare/LineasInforme.h"

#include <QStringView>
#include <QWidget>

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class TArchivoIni;
class TModeloInforme;
class TPanelVersiculo;
class TTotalesInforme;

// The report page: the report of the last run as a list of its lines; beside it the counts
// of its findings, which choose the findings to show, a search that shows only the lines that
// hold a text, and a way to go to a reference; under it the verses behind the selected finding;
// and the buttons that save the report and export it with the texts, which no choice of
// lines changes.
class TPaginaInforme : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaInforme(QWidget* padre = nullptr);

    // A line is kept as the run writes it, and shown once MostrarLineas is called, which puts
    // the last line in view and shows every line again.
    void AgregarLinea(QStringView linea);
    void MostrarLineas();
    void Vaciar();
    // The report's lines, one per text line, as they are saved.
    const TLineasInforme& Lineas() const { return Informe; }

    // The findings of the run that wrote the report.
    void FijarResultado(TResultadoComparacion resultado);
    // The module slots the verses are read from; nullptr once they are gone. No run may use
    // them while the page reads from them: Vaciar ends the reading.
    void FijarBiblias(TCompararBiblias* biblias);

    // Whether the slots still hold the modules the report's run compared, for an export.
    bool BibliasDelInforme() const;
    // The report with the verses of its findings read from the slots; raises when they no
    // longer hold the run's modules.
    void Exportar(TFormatoExportacion formato, const std::function<void(QStringView)>& escribir);

    // The captions the language file gives, and the catalogue's texts once it has replaced them.
    void CargarTextos(const TArchivoIni& idioma);

signals:
    void GuardarInformePedido();
    void ExportarInformePedido();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearBusqueda();
    void FijarTextos();
    // The finding written on the line, or nullptr.
    const THallazgo* HallazgoDeLinea(qsizetype linea) const;
    qsizetype LineaActual() const;
    // The verse view of the finding on the line; false when the line holds none.
    bool VerHallazgo(qsizetype linea);
    void SeleccionarLinea(qsizetype linea);
    // The selected lines, in report order, one text line each.
    void CopiarSeleccion();
    // The verses of the finding on the current line, or why there are none.
    void MostrarVersiculoActual();
    TLecturaVersiculos& Lectura();

    // The lines the chosen findings and the search let through; the current line stays
    // current when it is one of them.
    void Filtrar();
    void ElegirHallazgos(const TFiltroInforme& filtro);
    void MostrarTodo();
    // The next (or previous) line shown, round from the end to the start.
    void PasarCoincidencia(int paso);
    // The shown finding nearest the reference typed in "Ir a", in the current line's pass.
    void IrAReferencia();

    TLineasInforme Informe;
    TResultadoComparacion Resultado;
    TFiltroInforme Elegidos; // the findings the counts chose; its text is the search's
    TCompararBiblias* Biblias = nullptr;
    // Reads the verses from the slots' verse queries while no run uses them.
    std::optional<TLecturaVersiculos> LecturaAbierta;

    TModeloInforme* Modelo;
    QLabel* LblBuscar;
    QLineEdit* dtBuscar;
    QLabel* LblIrA;
    QLineEdit* dtIrA;
    QPushButton* BttnMostrarTodo;
    TTotalesInforme* TrvTotales;
    QListView* MmInforme;
    TPanelVersiculo* PnlVersiculo;
    QFrame* PnlBotonesInforme;
    QPushButton* BttnExportarInforme;
    QPushButton* BttnGuardarInforme;
};
