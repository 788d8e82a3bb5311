#pragma once

#include "app/MoldeFormulario.h"
#include "modules/LectorModulo.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Asks the format of a module whose file extension does not tell it.
class TFormDefinirFormatoBiblia : public TFormMoldeFormulario {
    Q_OBJECT
public:
    explicit TFormDefinirFormatoBiblia(QWidget* padre = nullptr);

    TFormatoBiblia FormatoElegido = TFormatoBiblia::fbESword8;

private:
    void CargarTextos();
    void BttnAceptarClick();

    QLabel* LblDescripcionPrincipal;
    QGroupBox* RdGrpFormatoBiblia;
    QRadioButton* ItemESword8;
    QRadioButton* ItemESword9;
    QRadioButton* ItemMySword;
    QRadioButton* ItemTheWord;
    QButtonGroup* Items;
    QPushButton* BttnAceptar;
};

// Shows the dialog modally; Escape or the close box answer fbESword8.
TFormatoBiblia PreguntarFormatoBiblia();
