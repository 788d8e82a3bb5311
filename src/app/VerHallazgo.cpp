// Double-click or Enter on a finding of the report opens the verse view.
#include "app/Principal.h"

#include "app/Aplicacion.h"
#include "app/Dialogos.h"
#include "app/LineasMemo.h"
#include "app/VerVersiculo.h"
#include "compare/VistaVersiculo.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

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

void TFormPrincipal::ConectarVerHallazgo()
{
    new TAperturaHallazgo(MmInforme, [this](int bloque) {
        bool abierto = false;
        Protegido([&] { abierto = VerHallazgo(bloque); });
        return abierto;
    });
}

bool TFormPrincipal::VerHallazgo(int bloque)
{
    // Lines without breaks of their own are one block each.
    const bool bloquePorLinea = MmInforme->blockCount() == Informe.Cantidad();
    const qsizetype linea = bloquePorLinea ? bloque : LineaDeBloque(Informe, bloque);
    const QVector<THallazgo>& hallazgos = UltimaComparacion.Hallazgos;
    const auto hallazgo = std::lower_bound(hallazgos.cbegin(), hallazgos.cend(), linea,
        [](const THallazgo& h, qsizetype l) { return h.Linea < l; });
    if (hallazgo == hallazgos.cend() || hallazgo->Linea != linea)
        return false;
    if (!MismasBiblias(*BibliasAbiertas, UltimaComparacion)) {
        Dialogos().Advertencia(Constantes::Texto(Constantes::Msj::BIBLIASCAMBIARON));
        return true;
    }
    TFormVerVersiculo dialogo(
        *BibliasAbiertas, UltimaComparacion, Informe, hallazgo - hallazgos.cbegin(), this);
    dialogo.exec();
    // the report stands on the finding last seen
    const qsizetype vista = hallazgos.at(dialogo.HallazgoMostrado()).Linea;
    const int bloqueVisto = bloquePorLinea ? int(vista) : BloqueDeLinea(Informe, vista);
    MmInforme->setTextCursor(QTextCursor(MmInforme->document()->findBlockByNumber(bloqueVisto)));
    return true;
}
