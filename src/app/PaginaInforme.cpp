#include "app/PaginaInforme.h"

#include "app/Aplicacion.h"
#include "app/Controles.h"
#include "app/Dialogos.h"
#include "app/LineasMemo.h"
#include "app/TextosIdioma.h"
#include "app/VerVersiculo.h"
#include "compare/VistaVersiculo.h"
#include "texts/Constantes.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Watches the memo for the two ways of opening a finding; both give the block under them.
class TAperturaHallazgo : public QObject {
public:
    TAperturaHallazgo(QPlainTextEdit* memo, std::function<bool(int bloque)> abrir)
        : QObject(memo)
        , Memo(memo)
        , Abrir(std::move(abrir))
    {
        memo->installEventFilter(this);
        memo->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The event's type comes first: events still arrive while the memo is being destroyed,
        // when its own members can no longer be called.
        if (evento->type() == QEvent::MouseButtonDblClick && objeto == Memo->viewport()) {
            const auto* raton = static_cast<QMouseEvent*>(evento);
            return raton->button() == Qt::LeftButton
                && Abrir(Memo->cursorForPosition(raton->position().toPoint()).blockNumber());
        }
        if (evento->type() == QEvent::KeyPress && objeto == Memo) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
            return enter && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                && Abrir(Memo->textCursor().blockNumber());
        }
        return false;
    }

private:
    QPlainTextEdit* Memo;
    std::function<bool(int bloque)> Abrir;
};

} // namespace

TPaginaInforme::TPaginaInforme(QWidget* padre)
    : QWidget(padre)
{
    setObjectName(QStringLiteral("TbShtInformeResultados"));
    MmInforme = new QPlainTextEdit(this);
    MmInforme->setObjectName(QStringLiteral("MmInforme"));
    MmInforme->setReadOnly(true);
    // nothing to undo in a report, and the history would hold a record per line
    MmInforme->setUndoRedoEnabled(false);
    // a read-only memo still moves through the report with the keys (Ctrl+Home, Ctrl+End)
    MmInforme->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MmInforme->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MmInforme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MmInforme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette paleta = MmInforme->palette();
    paleta.setColor(QPalette::Base, GrisClaro);
    MmInforme->setPalette(paleta);

    PnlBotonesInforme = new QFrame(this);
    PnlBotonesInforme->setObjectName(QStringLiteral("PnlBotonesInforme"));
    PnlBotonesInforme->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PnlBotonesInforme->setFixedHeight(28);
    BttnGuardarInforme = Crear<QPushButton>(
        PnlBotonesInforme, QStringLiteral("BttnGuardarInforme"), QRect(596, 3, 123, 22));
    BttnGuardarInforme->setText(QStringLiteral("Guardar informe"));

    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    disposicion->addWidget(MmInforme);
    disposicion->addWidget(PnlBotonesInforme);

    connect(BttnGuardarInforme, &QPushButton::clicked, this,
        &TPaginaInforme::GuardarInformePedido);
    new TAperturaHallazgo(MmInforme, [this](int bloque) {
        bool abierto = false;
        Protegido([&] { abierto = VerHallazgo(bloque); });
        return abierto;
    });
}

void TPaginaInforme::AgregarLinea(QStringView linea) { Informe.Agregar(linea); }

// A run keeps the report page hidden and the page control disabled, so the memo takes a run's
// lines at its end: filled during the run, it laid out each chapter's lines for a page nobody
// could see. The lines go in some thousands at a time, so that no copy of the whole report is
// made and the memo lays out its last lines only a few times.
void TPaginaInforme::MostrarLineas()
{
    constexpr qsizetype LineasPorEdicion = 4096;
    if (LineasEnMemo == Informe.Cantidad())
        return;
    // Each edit scrolls a memo that shows its last line, and a scroll paints at once.
    MmInforme->setUpdatesEnabled(false);
    QString tramo;
    while (LineasEnMemo < Informe.Cantidad()) {
        tramo.append(Informe.Linea(LineasEnMemo++));
        if (LineasEnMemo % LineasPorEdicion != 0 && LineasEnMemo < Informe.Cantidad()) {
            tramo.append(u'\n');
            continue;
        }
        MmInforme->appendPlainText(tramo);
        tramo.clear();
    }
    // While hidden the memo does not follow its last line: the caret at the end puts that line
    // in view once it shows.
    MmInforme->moveCursor(QTextCursor::End);
    MmInforme->setUpdatesEnabled(true);
}

void TPaginaInforme::Vaciar()
{
    Informe.Vaciar();
    LineasEnMemo = 0;
    Resultado = {};
    MmInforme->clear();
}

void TPaginaInforme::FijarResultado(TResultadoComparacion resultado)
{
    Resultado = std::move(resultado);
}

void TPaginaInforme::FijarBiblias(TCompararBiblias* biblias) { Biblias = biblias; }

void TPaginaInforme::CargarTextos(const TArchivoIni& idioma)
{
    ReemplazarTexto(idioma, SeccionComponentes, "BOTONGUARDARINFORME", BttnGuardarInforme);
}

bool TPaginaInforme::VerHallazgo(int bloque)
{
    // Lines without breaks of their own are one block each.
    const bool bloquePorLinea = MmInforme->blockCount() == Informe.Cantidad();
    const qsizetype linea = bloquePorLinea ? bloque : LineaDeBloque(Informe, bloque);
    const QVector<THallazgo>& hallazgos = Resultado.Hallazgos;
    const auto hallazgo = std::lower_bound(hallazgos.cbegin(), hallazgos.cend(), linea,
        [](const THallazgo& h, qsizetype l) { return h.Linea < l; });
    if (!Biblias || hallazgo == hallazgos.cend() || hallazgo->Linea != linea)
        return false;
    if (!MismasBiblias(*Biblias, Resultado)) {
        Dialogos().Advertencia(Constantes::Texto(Constantes::Msj::BIBLIASCAMBIARON));
        return true;
    }
    TFormVerVersiculo dialogo(*Biblias, Resultado, Informe, hallazgo - hallazgos.cbegin(), this);
    dialogo.exec();
    // the report stands on the finding last seen
    const qsizetype vista = hallazgos.at(dialogo.HallazgoMostrado()).Linea;
    const int bloqueVisto = bloquePorLinea ? int(vista) : BloqueDeLinea(Informe, vista);
    MmInforme->setTextCursor(QTextCursor(MmInforme->document()->findBlockByNumber(bloqueVisto)));
    return true;
}
