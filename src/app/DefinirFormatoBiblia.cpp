#include "app/DefinirFormatoBiblia.h"

#include "app/Aplicacion.h"
#include "texts/Constantes.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TFormDefinirFormatoBiblia::TFormDefinirFormatoBiblia(QWidget* padre)
    : TFormMoldeFormulario(321, 138, padre)
    , LblDescripcionPrincipal(
          CrearEtiqueta(QStringLiteral("LblDescripcionPrincipal"), QRect(8, 8, 292, 28)))
    , RdGrpFormatoBiblia(new QGroupBox(PanelFondo))
    , ItemESword8(new QRadioButton(RdGrpFormatoBiblia))
    , ItemESword9(new QRadioButton(RdGrpFormatoBiblia))
    , ItemMySword(new QRadioButton(RdGrpFormatoBiblia))
    , ItemTheWord(new QRadioButton(RdGrpFormatoBiblia))
    , Items(new QButtonGroup(this))
    , BttnAceptar(CrearBoton(QStringLiteral("BttnAceptar"), QRect(257, 111, 60, 20)))
{
    setWindowTitle(QStringLiteral("Definir formato de biblia"));
    LblDescripcionPrincipal->setWordWrap(true);
    LblDescripcionPrincipal->setText(
        QStringLiteral("No se pudo identificar el formato de la biblia que se seleccionó, por "
                       "favor elija el formato correcto:"));
    RdGrpFormatoBiblia->setObjectName(QStringLiteral("RdGrpFormatoBiblia"));
    RdGrpFormatoBiblia->setGeometry(8, 38, 244, 94);
    ItemESword8->setObjectName(QStringLiteral("ItemESword8"));
    ItemESword8->setText(QStringLiteral("e-Sword 8"));
    ItemESword8->setGeometry(8, 8, 228, 18);
    ItemESword9->setObjectName(QStringLiteral("ItemESword9"));
    ItemESword9->setText(QStringLiteral("e-Sword 9"));
    ItemESword9->setGeometry(8, 28, 228, 18);
    ItemMySword->setObjectName(QStringLiteral("ItemMySword"));
    ItemMySword->setText(Constantes::Texto(Constantes::Msj::ITEMMYSWORD));
    ItemMySword->setGeometry(8, 48, 228, 18);
    ItemTheWord->setObjectName(QStringLiteral("ItemTheWord"));
    ItemTheWord->setText(Constantes::Texto(Constantes::Msj::ITEMTHEWORD));
    ItemTheWord->setGeometry(8, 68, 228, 18);
    Items->addButton(ItemESword8, 0);
    Items->addButton(ItemESword9, 1);
    Items->addButton(ItemMySword, 2);
    Items->addButton(ItemTheWord, 3);
    ItemESword8->setChecked(true);
    BttnAceptar->setText(QStringLiteral("Aceptar"));
    BttnAceptar->setDefault(true);
    connect(BttnAceptar, &QPushButton::clicked, this,
        [this] { Protegido([this] { BttnAceptarClick(); }); });
    CargarTextos();
}

void TFormDefinirFormatoBiblia::BttnAceptarClick()
{
    switch (Items->checkedId()) {
    case 0:
        FormatoElegido = TFormatoBiblia::fbESword8;
        break;
    case 1:
        FormatoElegido = TFormatoBiblia::fbESword9;
        break;
    case 2:
        FormatoElegido = TFormatoBiblia::fbMySword;
        break;
    case 3:
        FormatoElegido = TFormatoBiblia::fbTheWord;
        break;
    default:
        break;
    }
    accept();
}

TFormatoBiblia PreguntarFormatoBiblia()
{
    TFormDefinirFormatoBiblia dialogo;
    dialogo.exec();
    return dialogo.FormatoElegido;
}
