#pragma once

#include "app/MoldeFormulario.h"
#include "modules/PreguntasBiblia.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks the database password of a protected e-Sword 8 module.
class TFormIngresoPassword : public TFormMoldeFormulario {
    Q_OBJECT
public:
    explicit TFormIngresoPassword(QWidget* padre = nullptr);

    QString Password;
    bool Cancelado = true;

private:
    void CargarTextos();
    void BttnAceptarClick();
    void BttnCancelarClick();

    QLabel* LblEscribaPassword;
    QLineEdit* dtPassword;
    QPushButton* BttnAceptar;
    QPushButton* BttnCancelar;
};

// Shows a new dialog modally and copies its answer into `resultado`.
void PedirPassword(TResultadoIngresoPassword& resultado);
