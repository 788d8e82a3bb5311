#pragma once

#include "app/MoldeFormulario.h"
#include "compare/LecturaVersiculos.h"
#include "compare/ResultadoComparacion.h"
#include "compare/LineasInforme.h"

class TPanelVersiculo;

// The verse view: the verses behind one finding of the last run in both modules, the words
// that only one has marked, and the way to the previous and next findings of the report. It
// can be resized, and keeps its size for the user.
class TFormVerVersiculo : public TFormMoldeFormulario {
    Q_OBJECT
public:
    // `lineas` is the report the findings point into; `indice` the finding shown first.
    TFormVerVersiculo(TCompararBiblias& biblias, TLecturaVersiculos& lectura,
        const TResultadoComparacion& resultado, const TLineasInforme& lineas, qsizetype indice,
        QWidget* padre = nullptr);

    qsizetype HallazgoMostrado() const { return Indice; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void done(int resultado) override;

private:
    void Mostrar(qsizetype indice);
    void BttnAnteriorClick();
    void BttnSiguienteClick();
    // Page Up and Page Down, wherever the focus stands.
    bool TeclaDePagina(const QKeyEvent* evento);

    TCompararBiblias& Biblias;
    TLecturaVersiculos& Lectura;
    const TResultadoComparacion& Resultado;
    const TLineasInforme& Lineas;
    qsizetype Indice = 0;

    TPanelVersiculo* PnlVersiculo;
    QPushButton* BttnAnterior;
    QPushButton* BttnSiguiente;
};
