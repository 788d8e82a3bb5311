#include "app/PanelVersiculo.h"

#include "compare/DiferenciasPalabras.h"
#include "compare/VistaVersiculo.h"
#include "texts/Constantes.h"
#include "texts/Formato.h"

#include <QLabel>
#include <QSplitter>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <optional>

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

QLabel* CrearEtiqueta(QWidget* padre, const QString& nombre)
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setTextFormat(Qt::PlainText); // module texts as they stand
    return etiqueta;
}

QTextEdit* CrearMemo(QWidget* padre, const QString& nombre)
{
    auto* memo = new QTextEdit(padre);
    memo->setObjectName(nombre);
    memo->setReadOnly(true);
    memo->setAcceptRichText(false);
    return memo;
}

// A module's label above its text.
QWidget* Lado(QLabel* etiqueta, QTextEdit* memo)
{
    auto* lado = new QWidget;
    auto* disposicion = new QVBoxLayout(lado);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(2);
    disposicion->addWidget(etiqueta);
    disposicion->addWidget(memo);
    etiqueta->setParent(lado);
    memo->setParent(lado);
    return lado;
}

} // namespace

TPanelVersiculo::TPanelVersiculo(Qt::Orientation lados, QWidget* padre)
    : QWidget(padre)
    , LblHallazgo(CrearEtiqueta(this, QStringLiteral("LblHallazgo")))
    , LblOrigen(CrearEtiqueta(this, QStringLiteral("LblOrigen")))
    , MmOrigen(CrearMemo(this, QStringLiteral("MmOrigen")))
    , LblComparar(CrearEtiqueta(this, QStringLiteral("LblComparar")))
    , MmComparar(CrearMemo(this, QStringLiteral("MmComparar")))
{
    setObjectName(QStringLiteral("PnlVersiculo"));
    QFont negrita = LblHallazgo->font();
    negrita.setBold(true);
    LblHallazgo->setFont(negrita);
    auto* division = new QSplitter(lados, this);
    division->setObjectName(QStringLiteral("SpltLados"));
    division->setChildrenCollapsible(false);
    division->addWidget(Lado(LblOrigen, MmOrigen));
    division->addWidget(Lado(LblComparar, MmComparar));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(4);
    disposicion->addWidget(LblHallazgo);
    disposicion->addWidget(division, 1);
}

void TPanelVersiculo::Mostrar(
    const QString& lineaHallazgo, const TVistaVersiculo& vista, const THallazgo& hallazgo)
{
    LblHallazgo->setText(lineaHallazgo);
    const QString& plantilla = Texto(Msj::BIBLIAVERSICULO);
    LblOrigen->setText(Formatear(plantilla, { vista.Origen.Abreviatura, vista.Origen.Descripcion }));
    LblComparar->setText(
        Formatear(plantilla, { vista.Comparar.Abreviatura, vista.Comparar.Descripcion }));
    EscribirLado(MmOrigen, vista.Origen, vista.Comparar, vista.UnVersiculo, TTipoTramo::Quitado);
    EscribirLado(MmComparar, vista.Comparar, vista.Origen, vista.UnVersiculo, TTipoTramo::Agregado);
}

void TPanelVersiculo::MostrarAviso(const QString& aviso)
{
    LblHallazgo->setText(aviso);
    for (QLabel* etiqueta : { LblOrigen, LblComparar })
        etiqueta->clear();
    for (QTextEdit* memo : { MmOrigen, MmComparar })
        memo->clear();
}
