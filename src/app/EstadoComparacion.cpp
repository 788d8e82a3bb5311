// The running state and what the comparison run drives in the window.
#include "app/Principal.h"

#include "app/CampoRuta.h"
#include "app/Dialogos.h"
#include "app/PaginaInforme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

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
        // a saved report was the one before: this run's report is new and not yet saved
        Guardado = false;
        Comparando = true;
        DesdeEventos.invalidate();
        return;
    }
    if (!HayDiferencias)
        AgregarLineaInforme(0, 0, Texto(Msj::BIBLIASIGUALES), 0);
    MostrarFinComparacion();
    if (!HayDiferencias)
        Dialogos().Informacion(Texto(Msj::BIBLIASIGUALES));
    // Last, so that closing stays refused while the information box is open.
    Comparando = false;
}

void TFormPrincipal::AbandonarComparacion()
{
    MostrarFinComparacion();
    Comparando = false;
}

// While a run goes on, Escape and the Tab key reach the cancel button, the only control left.
void TFormPrincipal::FijarControlesComparando(bool comparando)
{
    GgProgreso->setVisible(comparando);
    BtBtnCancelarComparacion->setVisible(comparando);
    BtBtnCancelarComparacion->setFocusPolicy(comparando ? Qt::TabFocus : Qt::NoFocus);
    AtajoCancelar->setEnabled(comparando);
    CancelacionPedida = !comparando;
    for (QWidget* control :
        { static_cast<QWidget*>(CmbdtBibiaOrigen), static_cast<QWidget*>(CmbdtBibliaComparar),
            static_cast<QWidget*>(BtBtnComparar), static_cast<QWidget*>(PgCntrlPrincipal) })
        control->setEnabled(!comparando);
}

// The window out of the running state, with the report as far as it was written.
void TFormPrincipal::MostrarFinComparacion()
{
    FijarControlesComparando(false);
    LblLibroProcesando->clear();
    if (HayDiferencias)
        PgCntrlPrincipal->setCurrentIndex(PaginaInforme);
    // The page first: a report that gets its width after taking the lines lays out every one of
    // them again.
    TbShtInformeResultados->MostrarLineas();
}

void TFormPrincipal::BtBtnCancelarComparacionClick()
{
    CancelacionPedida = true;
}

void TFormPrincipal::AgregarLineaInforme(
    int libro, int capitulo, const QString& texto, int versiculo)
{
    TbShtInformeResultados->AgregarLinea(texto);
    if (!Comparando)
        TbShtInformeResultados->MostrarLineas();
    if (libro > 0 || capitulo > 0 || versiculo > 0)
        HayDiferencias = true;
}

void TFormPrincipal::MostrarLibroProcesando(const QString& texto)
{
    LblLibroProcesando->setText(texto);
}

// A bar whose maximum is 0 would show Qt's busy animation instead of an empty gauge.
void TFormPrincipal::FijarMaximoProgreso(int maximo)
{
    GgProgreso->setMaximum(std::max(maximo, 1));
}

void TFormPrincipal::AvanzarProgreso()
{
    GgProgreso->setValue(GgProgreso->value() + 1);
}

// A run asks at every chapter; the window handles its events at most every 20 ms, which is
// still more often than a screen shows a frame: repainting the book label and the gauge at
// every chapter took a sixth of a long run.
void TFormPrincipal::ProcesarEventos()
{
    if (DesdeEventos.isValid() && DesdeEventos.elapsed() < 20)
        return;
    QCoreApplication::processEvents();
    DesdeEventos.start();
}

void TFormPrincipal::MostrarAdvertencia(const QString& mensaje)
{
    Dialogos().Advertencia(mensaje);
}

void TFormPrincipal::MostrarError(const QString& mensaje)
{
    Dialogos().Error(mensaje);
}
