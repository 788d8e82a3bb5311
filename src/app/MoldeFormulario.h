#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The frame and keyboard behaviour shared by the program's small dialogs: fixed size,
// only a close box, centred on the desktop, one lowered panel that carries the controls.
// Escape closes the dialog leaving its answer as it started; Enter that no button takes
// moves the focus on, as Tab does.
class TFormMoldeFormulario : public QDialog {
    Q_OBJECT
public:
    TFormMoldeFormulario(int ancho, int alto, QWidget* padre = nullptr);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

    // Controls placed on PanelFondo.
    QLabel* CrearEtiqueta(const QString& nombre, const QRect& lugar);
    QPushButton* CrearBoton(const QString& nombre, const QRect& lugar);

    QFrame* PanelFondo;

private:
    void GradientFormKeyDown(QKeyEvent* evento);
    void GradientFormKeyPress(QKeyEvent* evento);
};
