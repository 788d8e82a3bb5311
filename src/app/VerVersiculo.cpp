#include "app/VerVersiculo.h"

#include "app/Aplicacion.h"
#include "compare/DiferenciasPalabras.h"
#include "compare/VistaVersiculo.h"
#include "texts/Constantes.h"
#include "texts/Formato.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

using Constantes::Msj;
using Constantes::Texto;

namespace {

QTextCharFormat FormatoTramo(TTipoTramo tipo)
{
    QTextCharFormat formato;
    if (tipo == TTipoTramo::Quitado) {
        formato.setBackground(QColor(255, 215, 215));
        formato.setFontStrikeOut(true);
    } else if (tipo == TTipoTramo::Agregado) {
        formato.setBackground(QColor(210, 250, 210));
    }
    return formato;
}

// The rows of one side, each in its own paragraph. At the verse level each row is marked
// against the other side's first row: `propio` is what only this side has.
void EscribirLado(QTextEdit* memo, const TLadoVersiculo& lado, const TLadoVersiculo& otro,
    bool unVersiculo, TTipoTramo propio)
{
    memo->clear();
    QTextCursor cursor(memo->document());
    if (lado.Filas.isEmpty()) {
        cursor.insertText(Formatear(Texto(Msj::NOEXISTEEN), { lado.Abreviatura }));
        return;
    }
    const bool marcar = unVersiculo && !otro.Filas.isEmpty();
    bool primera = true;
    for (const TFilaVersiculo& fila : lado.Filas) {
        if (!primera)
            cursor.insertBlock();
        primera = false;
        if (!unVersiculo)
            cursor.insertText(QStringLiteral("%1:%2 ").arg(fila.Capitulo).arg(fila.Versiculo));
        if (fila.Texto.isEmpty()) {
            cursor.insertText(Texto(Msj::VERSICULOENBLANCO));
            continue;
        }
        std::optional<QVector<TTramo>> tramos;
        if (marcar) {
            const QString& otroTexto = otro.Filas.first().Texto;
            tramos = propio == TTipoTramo::Quitado ? DiferenciasPalabras(fila.Texto, otroTexto)
                                                   : DiferenciasPalabras(otroTexto, fila.Texto);
        }
        if (!tramos) { // nothing to mark against, or texts too long to mark
            cursor.insertText(fila.Texto);
            continue;
        }
        for (const TTramo& tramo : *tramos) {
            if (tramo.Tipo == TTipoTramo::Igual || tramo.Tipo == propio)
                cursor.insertText(tramo.Texto, FormatoTramo(tramo.Tipo));
        }
    }
    memo->moveCursor(QTextCursor::Start);
}

QTextEdit* CrearMemo(QWidget* padre, const QString& nombre, const QRect& lugar)
{
    auto* memo = new QTextEdit(padre);
    memo->setObjectName(nombre);
    memo->setGeometry(lugar);
    memo->setReadOnly(true);
    memo->setAcceptRichText(false);
    return memo;
}

} // namespace

TFormVerVersiculo::TFormVerVersiculo(TCompararBiblias& biblias,
    const TResultadoComparacion& resultado, const TLineasInforme& lineas, qsizetype indice,
    QWidget* padre)
    : TFormMoldeFormulario(600, 398, padre)
    , Biblias(biblias)
    , Resultado(resultado)
    , Lineas(lineas)
    , Lectura(biblias)
    , LblHallazgo(CrearEtiqueta(QStringLiteral("LblHallazgo"), QRect(8, 6, 584, 16)))
    , LblOrigen(CrearEtiqueta(QStringLiteral("LblOrigen"), QRect(8, 28, 584, 16)))
    , MmOrigen(CrearMemo(PanelFondo, QStringLiteral("MmOrigen"), QRect(8, 46, 584, 140)))
    , LblComparar(CrearEtiqueta(QStringLiteral("LblComparar"), QRect(8, 192, 584, 16)))
    , MmComparar(CrearMemo(PanelFondo, QStringLiteral("MmComparar"), QRect(8, 210, 584, 140)))
    , BttnAnterior(CrearBoton(QStringLiteral("BttnAnterior"), QRect(436, 364, 75, 24)))
    , BttnSiguiente(CrearBoton(QStringLiteral("BttnSiguiente"), QRect(517, 364, 75, 24)))
{
    setObjectName(QStringLiteral("FormVerVersiculo"));
    for (QLabel* etiqueta : { LblHallazgo, LblOrigen, LblComparar })
        etiqueta->setTextFormat(Qt::PlainText);
    QFont negrita = LblHallazgo->font();
    negrita.setBold(true);
    LblHallazgo->setFont(negrita);
    BttnAnterior->setText(Texto(Msj::BOTONANTERIOR));
    BttnSiguiente->setText(Texto(Msj::BOTONSIGUIENTE));
    for (QTextEdit* memo : { MmOrigen, MmComparar })
        memo->installEventFilter(this);
    connect(BttnAnterior, &QPushButton::clicked, this,
        [this] { Protegido([this] { BttnAnteriorClick(); }); });
    connect(BttnSiguiente, &QPushButton::clicked, this,
        [this] { Protegido([this] { BttnSiguienteClick(); }); });
    BttnSiguiente->setFocus();
    Mostrar(indice);
}

void TFormVerVersiculo::Mostrar(qsizetype indice)
{
    const THallazgo& hallazgo = Resultado.Hallazgos.at(indice);
    const TVistaVersiculo vista = VistaVersiculo(Biblias, Lectura, Resultado, hallazgo);
    Indice = indice;
    setWindowTitle(Formatear(Texto(Msj::TITULOVERSICULO), { vista.Referencia }));
    LblHallazgo->setText(Lineas.Linea(hallazgo.Linea).toString());
    const QString& plantilla = Texto(Msj::BIBLIAVERSICULO);
    LblOrigen->setText(Formatear(plantilla, { vista.Origen.Abreviatura, vista.Origen.Descripcion }));
    LblComparar->setText(
        Formatear(plantilla, { vista.Comparar.Abreviatura, vista.Comparar.Descripcion }));
    EscribirLado(MmOrigen, vista.Origen, vista.Comparar, vista.UnVersiculo, TTipoTramo::Quitado);
    EscribirLado(MmComparar, vista.Comparar, vista.Origen, vista.UnVersiculo, TTipoTramo::Agregado);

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
    if (Indice + 1 < Resultado.Hallazgos.size())
        Mostrar(Indice + 1);
}

bool TFormVerVersiculo::TeclaDePagina(const QKeyEvent* evento)
{
    if (evento->modifiers() != Qt::NoModifier && evento->modifiers() != Qt::KeypadModifier)
        return false;
    if (evento->key() == Qt::Key_PageUp)
        Protegido([this] { BttnAnteriorClick(); });
    else if (evento->key() == Qt::Key_PageDown)
        Protegido([this] { BttnSiguienteClick(); });
    else
        return false;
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
