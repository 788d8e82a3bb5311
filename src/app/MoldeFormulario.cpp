#include "app/MoldeFormulario.h"

#include "app/Funciones.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

TFormMoldeFormulario::TFormMoldeFormulario(int ancho, int alto, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , PanelFondo(new QFrame(this))
{
    setWindowTitle(QStringLiteral(" Formulario"));
    setFont(Arial(11));
    setFixedSize(ancho, alto);
    PanelFondo->setObjectName(QStringLiteral("PanelFondo"));
    PanelFondo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelFondo->setGeometry(0, 0, ancho, alto);
    PanelFondo->setFont(Calibri(12));
}

QLabel* TFormMoldeFormulario::CrearEtiqueta(const QString& nombre, const QRect& lugar)
{
    auto* etiqueta = new QLabel(PanelFondo);
    etiqueta->setObjectName(nombre);
    etiqueta->setGeometry(lugar);
    return etiqueta;
}

QPushButton* TFormMoldeFormulario::CrearBoton(const QString& nombre, const QRect& lugar)
{
    auto* boton = new QPushButton(PanelFondo);
    boton->setObjectName(nombre);
    boton->setGeometry(lugar);
    return boton;
}

void TFormMoldeFormulario::showEvent(QShowEvent* evento)
{
    if (const QScreen* pantalla = screen()) {
        QRect marco = frameGeometry();
        marco.moveCenter(pantalla->availableGeometry().center());
        move(marco.topLeft());
    }
    QDialog::showEvent(evento);
}

// Keys reach the dialog only when the focused control did not take them; the buttons take
// Enter themselves (the focused one, else QDialog presses the default button).
void TFormMoldeFormulario::keyPressEvent(QKeyEvent* evento)
{
    GradientFormKeyDown(evento);
    if (!evento->isAccepted())
        GradientFormKeyPress(evento);
    if (!evento->isAccepted())
        QDialog::keyPressEvent(evento);
}

void TFormMoldeFormulario::GradientFormKeyDown(QKeyEvent* evento)
{
    evento->ignore();
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        reject();
    }
}

void TFormMoldeFormulario::GradientFormKeyPress(QKeyEvent* evento)
{
    if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter)
        return;
    const QWidget* foco = focusWidget();
    if (qobject_cast<const QPlainTextEdit*>(foco) || qobject_cast<const QTextEdit*>(foco))
        return;
    const bool hayBotonPredeterminado = [this] {
        for (const QPushButton* boton : findChildren<QPushButton*>())
            if (boton->isDefault() && boton->isVisible() && boton->isEnabled())
                return true;
        return false;
    }();
    if (hayBotonPredeterminado)
        return;
    evento->accept();
    focusNextChild();
}
