// The running state and what the comparison run drives in the window.
#include "app/Principal.h"

#include "app/Dialogos.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

using Constantes::Msj;
using Constantes::Texto;

namespace {

constexpr int PaginaLibros = 0;
constexpr int PaginaInforme = 2;

} // namespace

void TFormPrincipal::EstablecerComparando(bool comparando)
{
    if (comparando) {
        FijarControlesComparando(true);
        GgProgreso->setValue(0);
        PgCntrlPrincipal->setCurrentIndex(PaginaLibros);
        HayDiferencias = false;
        ComparandoBiblias = true;
        return;
    }
    if (!HayDiferencias)
        AgregarLineaInforme(0, 0, Texto(Msj::BIBLIASIGUALES), 0);
    MostrarFinComparacion();
    if (!HayDiferencias)
        Dialogos().Informacion(Texto(Msj::BIBLIASIGUALES));
    // Last, so that closing stays refused while the information box is open.
    ComparandoBiblias = false;
}

void TFormPrincipal::AbandonarComparacion()
{
    MostrarFinComparacion();
    ComparandoBiblias = false;
}

void TFormPrincipal::FijarControlesComparando(bool comparando)
{
    GgProgreso->setVisible(comparando);
    BtBtnCancelarComparacion->setVisible(comparando);
    CancelacionPedida = !comparando;
    for (QWidget* control : {static_cast<QWidget*>(CmbdtBibiaOrigen),
                             static_cast<QWidget*>(CmbdtBibliaComparar),
                             static_cast<QWidget*>(BtBtnComparar),
                             static_cast<QWidget*>(PgCntrlPrincipal)})
        control->setEnabled(!comparando);
}

// The window out of the running state, with the report as far as it was written.
void TFormPrincipal::MostrarFinComparacion()
{
    FijarControlesComparando(false);
    LblLibroProcesando->clear();
    VolcarInforme();
    if (HayDiferencias)
        PgCntrlPrincipal->setCurrentIndex(PaginaInforme);
}

void TFormPrincipal::BtBtnCancelarComparacionClick() { CancelacionPedida = true; }

void TFormPrincipal::AgregarLineaInforme(int libro, int capitulo, const QString& texto,
                                         int versiculo)
{
    Informe.append(texto);
    LineasPendientes.append(texto);
    if (!ComparandoBiblias)
        VolcarInforme();
    if (libro > 0 || capitulo > 0 || versiculo > 0)
        HayDiferencias = true;
}

// During a run the memo takes its new lines in one edit per chapter, just before the window
// gets to repaint: laying out each line as its own edit made long reports several times
// slower, and nothing can be seen between two repaints anyway.
void TFormPrincipal::VolcarInforme()
{
    if (LineasPendientes.isEmpty())
        return;
    MmInforme->appendPlainText(LineasPendientes.join(u'\n'));
    LineasPendientes.clear();
    // The memo follows its last line only while that line is in view, and while a run fills it
    // the page is hidden: the caret at the end puts the last line in view once it shows.
    MmInforme->moveCursor(QTextCursor::End);
}

void TFormPrincipal::LimpiarInforme()
{
    Informe.clear();
    LineasPendientes.clear();
    UltimaComparacion = {};
    MmInforme->clear();
}

void TFormPrincipal::MostrarLibroProcesando(const QString& texto)
{
    LblLibroProcesando->setText(texto);
}

// A bar whose maximum is 0 would show Qt's busy animation instead of an empty gauge.
void TFormPrincipal::FijarMaximoProgreso(int maximo) { GgProgreso->setMaximum(std::max(maximo, 1)); }

void TFormPrincipal::AvanzarProgreso() { GgProgreso->setValue(GgProgreso->value() + 1); }

void TFormPrincipal::ProcesarEventos()
{
    VolcarInforme();
    QCoreApplication::processEvents();
}

void TFormPrincipal::MostrarAdvertencia(const QString& mensaje) { Dialogos().Advertencia(mensaje); }

void TFormPrincipal::MostrarError(const QString& mensaje) { Dialogos().Error(mensaje); }
