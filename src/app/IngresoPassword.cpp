#include "app/IngresoPassword.h"

#include "app/Aplicacion.h"

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>

namespace {

// Qt draws a bullet for each hidden character; this program shows "*".
class TEstiloAsterisco : public QProxyStyle {
public:
    int styleHint(StyleHint pista, const QStyleOption* opcion, const QWidget* control,
                  QStyleHintReturn* retorno) const override
    {
        if (pista == SH_LineEdit_PasswordCharacter)
            return u'*';
        return QProxyStyle::styleHint(pista, opcion, control, retorno);
    }
};

} // namespace

TFormIngresoPassword::TFormIngresoPassword(QWidget* padre)
    : TFormMoldeFormulario(208, 72, padre)
    , LblEscribaPassword(
          CrearEtiqueta(QStringLiteral("LblEscribaPassword"), QRect(8, 4, 184, 14)))
    , dtPassword(new QLineEdit(PanelFondo))
    , BttnAceptar(CrearBoton(QStringLiteral("BttnAceptar"), QRect(77, 46, 60, 20)))
    , BttnCancelar(CrearBoton(QStringLiteral("BttnCancelar"), QRect(141, 46, 60, 20)))
{
    setWindowTitle(QStringLiteral("Contraseña biblia"));
    LblEscribaPassword->setText(QStringLiteral("Escriba la contraseña de la biblia"));
    dtPassword->setObjectName(QStringLiteral("dtPassword"));
    dtPassword->setGeometry(8, 20, 193, 22);
    dtPassword->setEchoMode(QLineEdit::Password);
    auto* estilo = new TEstiloAsterisco;
    estilo->setParent(dtPassword);
    dtPassword->setStyle(estilo);
    BttnAceptar->setText(QStringLiteral("Aceptar"));
    BttnAceptar->setDefault(true);
    BttnCancelar->setText(QStringLiteral("Cancelar"));
    connect(BttnAceptar, &QPushButton::clicked, this, [this] { Protegido([this] { BttnAceptarClick(); }); });
    connect(BttnCancelar, &QPushButton::clicked, this, [this] { Protegido([this] { BttnCancelarClick(); }); });
    CargarTextos();
    Password.clear();
    Cancelado = true;
}

void TFormIngresoPassword::BttnAceptarClick()
{
    Password = dtPassword->text();
    Cancelado = false;
    accept();
}

void TFormIngresoPassword::BttnCancelarClick() { reject(); }

void PedirPassword(TResultadoIngresoPassword& resultado)
{
    TFormIngresoPassword dialogo;
    dialogo.exec();
    resultado.Cancelado = dialogo.Cancelado;
    resultado.Password = dialogo.Password;
}
