#pragma once

#include "compare/EjecucionComparacion.h"
#include "compare/LecturaVersiculos.h"
#include "compare/LineasInforme.h"

#include <QStringView>
#include <QWidget>

#include <optional>

class QFrame;
class QListView;
class QPushButton;
class TArchivoIni;
class TModeloInforme;
class TPanelVersiculo;

// The report page: the report of the last run as a list of its lines, beside it the verses
// behind the selected finding, and the button that saves the report.
class TPaginaInforme : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaInforme(QWidget* padre = nullptr);

    // A line is kept as the run writes it, and shown once MostrarLineas is called, which puts
    // the last line in view.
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

    void CargarTextos(const TArchivoIni& idioma);

signals:
    void GuardarInformePedido();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The finding written on the line, or nullptr.
    const THallazgo* HallazgoDeLinea(qsizetype linea) const;
    // The verse view of the finding on the line; false when the line holds none.
    bool VerHallazgo(qsizetype linea);
    void SeleccionarLinea(qsizetype linea);
    // The verses of the finding on the current line, or why there are none.
    void MostrarVersiculoActual();
    TLecturaVersiculos& Lectura();
    // The selected lines, in report order, one text line each.
    void CopiarSeleccion();

    TLineasInforme Informe;
    TResultadoComparacion Resultado;
    TCompararBiblias* Biblias = nullptr;
    // Reads the verses from the slots' verse queries while no run uses them.
    std::optional<TLecturaVersiculos> LecturaAbierta;

    TModeloInforme* Modelo;
    QListView* MmInforme;
    TPanelVersiculo* PnlVersiculo;
    QFrame* PnlBotonesInforme;
    QPushButton* BttnGuardarInforme;
};
