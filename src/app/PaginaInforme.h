#pragma once

#include "compare/EjecucionComparacion.h"
#include "compare/LineasInforme.h"

#include <QStringView>
#include <QWidget>

class QFrame;
class QPlainTextEdit;
class QPushButton;
class TArchivoIni;

// The report page: the report of the last run, a way into the verses behind its findings,
// and the button that saves it.
class TPaginaInforme : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaInforme(QWidget* padre = nullptr);

    // A line is kept as the run writes it, and shown once MostrarLineas is called.
    void AgregarLinea(QStringView linea);
    void MostrarLineas();
    void Vaciar();
    // The report's lines, one per text line, as they are saved.
    const TLineasInforme& Lineas() const { return Informe; }

    // The findings of the run that wrote the report.
    void FijarResultado(TResultadoComparacion resultado);
    // The module slots the verses are read from; nullptr once they are gone.
    void FijarBiblias(TCompararBiblias* biblias);

    void CargarTextos(const TArchivoIni& idioma);

signals:
    void GuardarInformePedido();

private:
    // The verse view of the finding shown in the memo's block; false when it holds none.
    bool VerHallazgo(int bloque);

    TLineasInforme Informe;
    qsizetype LineasEnMemo = 0; // the first report lines, those the memo holds
    TResultadoComparacion Resultado;
    TCompararBiblias* Biblias = nullptr;

    QPlainTextEdit* MmInforme;
    QFrame* PnlBotonesInforme;
    QPushButton* BttnGuardarInforme;
};
