/*
 * Shows one finding of a comparison at a time and steps through the rest in the order of the
 * result's list. The buttons and the page keys both end in Mostrar, which builds the view, fills
 * the panel and sets which buttons work. Page keys come in by two ways: the event filter on the
 * text boxes and the dialog's own key handler. The modules, reader, result and lines are held by
 * reference, so they must outlive the dialog.
 */
#include "app/VerVersiculo.h"

#include "app/Anclas.h"
#include "app/Aplicacion.h"
#include "app/PanelVersiculo.h"
#include "app/Preferencias.h"
#include "compare/VistaVersiculo.h"
#include "texts/Constantes.h"
#include "texts/Formato.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

using Constantes::Msj;
using Constantes::Texto;

namespace {

const QString ClaveVentana = QStringLiteral("VistaVersiculo");

} // namespace

TFormVerVersiculo::TFormVerVersiculo(TCompararBiblias& biblias, TLecturaVersiculos& lectura,
    const TResultadoComparacion& resultado, const TLineasInforme& lineas, qsizetype indice,
    QWidget* padre)
    : TFormMoldeFormulario(600, 398, padre)
    , Biblias(biblias)
    , Lectura(lectura)
    , Resultado(resultado)
    , Lineas(lineas)
    , PnlVersiculo(new TPanelVersiculo(Qt::Vertical, PanelFondo))
    , BttnAnterior(CrearBoton(QStringLiteral("BttnAnterior"), QRect(436, 364, 75, 24)))
    , BttnSiguiente(CrearBoton(QStringLiteral("BttnSiguiente"), QRect(517, 364, 75, 24)))
{
    setObjectName(QStringLiteral("FormVerVersiculo"));
    // unlike the other small dialogs this one grows, to read whole chapters
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    AnclarVentana(this, QSize(600, 398));
    PnlVersiculo->setGeometry(8, 6, 584, 344);
    Anclar(PanelFondo, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    Anclar(PnlVersiculo, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    Anclar(BttnAnterior, Qt::RightEdge | Qt::BottomEdge);
    Anclar(BttnSiguiente, Qt::RightEdge | Qt::BottomEdge);
    Preferencias::RestaurarTamano(this, ClaveVentana);

    BttnAnterior->setText(Texto(Msj::BOTONANTERIOR));
    BttnSiguiente->setText(Texto(Msj::BOTONSIGUIENTE));
    // Only text boxes that exist by now get the filter; one the panel made later would keep the
    // page keys.
    for (QTextEdit* memo : PnlVersiculo->findChildren<QTextEdit*>())
        memo->installEventFilter(this);
    ConectarProtegido(BttnAnterior, &QPushButton::clicked, this, [this] { BttnAnteriorClick(); });
    ConectarProtegido(
        BttnSiguiente, &QPushButton::clicked, this, [this] { BttnSiguienteClick(); });
    // Given before Mostrar, which looks at where the focus stands.
    BttnSiguiente->setFocus();
    Mostrar(indice);
}

void TFormVerVersiculo::Mostrar(qsizetype indice)
{
    const THallazgo& hallazgo = Resultado.Hallazgos.at(indice);
    const TVistaVersiculo vista = VistaVersiculo(Biblias, Lectura, Resultado, hallazgo);
    // Set only once the view is built, so an exception there leaves the index on the finding still
    // shown.
    Indice = indice;
    setWindowTitle(Formatear(Texto(Msj::TITULOVERSICULO), { vista.Referencia }));
    PnlVersiculo->Mostrar(Lineas.Linea(hallazgo.Linea).toString(), vista, hallazgo);

    const bool hayAnterior = indice > 0;
    const bool haySiguiente = indice + 1 < Resultado.Hallazgos.size();
    // a button about to be disabled hands the focus to the other one
    if (!haySiguiente && focusWidget() == BttnSiguiente)
        BttnAnterior->setFocus();
    if (!hayAnterior && focusWidget() == BttnAnterior)
        BttnSiguiente->setFocus();
    BttnAnterior->setEnabled(hayAnterior);
    BttnSiguiente->setEnabled(haySiguiente);
}

void TFormVerVersiculo::BttnAnteriorClick()
{
    if (Indice > 0)
        Mostrar(Indice - 1);
}

void TFormVerVersiculo::BttnSiguienteClick()
{
    // Page Down gets here even with the button disabled, so the bound is tested again: with three
    // findings, index 2 gives 3 < 3 and nothing moves.
    if (Indice + 1 < Resultado.Hallazgos.size())
        Mostrar(Indice + 1);
}

bool TFormVerVersiculo::TeclaDePagina(const QKeyEvent* evento)
{
    // Only the bare key or its keypad twin counts; with Ctrl or Shift it goes on to the usual
    // handling.
    if (evento->modifiers() != Qt::NoModifier && evento->modifiers() != Qt::KeypadModifier)
        return false;
    if (evento->key() == Qt::Key_PageUp)
        Protegido([this] { BttnAnteriorClick(); });
    else if (evento->key() == Qt::Key_PageDown)
        Protegido([this] { BttnSiguienteClick(); });
    else
        return false;
    // True also at the first or last finding, where nothing moves, so the key never scrolls the
    // text instead.
    return true;
}

// The texts would scroll with Page Up and Page Down; here those keys move between findings.
bool TFormVerVersiculo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && TeclaDePagina(static_cast<QKeyEvent*>(evento)))
        return true;
    return TFormMoldeFormulario::eventFilter(objeto, evento);
}

void TFormVerVersiculo::keyPressEvent(QKeyEvent* evento)
{
    if (TeclaDePagina(evento))
        return;
    TFormMoldeFormulario::keyPressEvent(evento);
}

// Accepting and rejecting both pass through here, so the size is stored either way, under the key
// the constructor restores from.
void TFormVerVersiculo::done(int resultado)
{
    Preferencias::GuardarTamano(this, ClaveVentana);
    TFormMoldeFormulario::done(resultado);
}
