#include "app/PanelVersiculo.h"

#include "compare/DiferenciasPalabras.h"
#include "compare/TextoMostrado.h"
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

// The words of one side: removed struck out on red, added on green, the rest as it is.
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

// A row's text as it goes into the document, cut after MaximoCaracteresFila characters: a
// verse of hundreds of thousands of characters without a space holds the layout for seconds,
// or minutes.
class TEscrituraFila {
public:
    explicit TEscrituraFila(QTextCursor& cursor)
        : Cursor(cursor)
    {
    }

    // The text with the characters a reader could not see as marks, set apart in colour and
    // italics from text that looks the same.
    void Insertar(QStringView texto, const QTextCharFormat& formato)
    {
        RecorrerMostrado(texto, [&](QStringView tramo, bool marca) {
            QTextCharFormat propio = formato;
            if (marca) {
                propio.setForeground(QColor(120, 0, 160));
                propio.setFontItalic(true);
            }
            InsertarTramo(tramo, propio, marca);
        });
    }

    // After a cut row, how long it is.
    void Terminar(const QString& texto)
    {
        if (!Cortada)
            return;
        QTextCharFormat aviso;
        aviso.setFontItalic(true);
        Cursor.insertText(
            u' ' + Formatear(Texto(Msj::TEXTOTRUNCADO), { static_cast<int>(texto.size()) }), aviso);
    }

private:
    void InsertarTramo(QStringView tramo, const QTextCharFormat& formato, bool marca)
    {
        if (Cortada)
            return;
        qsizetype largo = tramo.size();
        if (largo > Restante) {
            Cortada = true;
            // a mark stays whole, or out; a surrogate pair is not split
            largo = marca ? 0 : Restante;
            if (largo > 0 && tramo.at(largo - 1).isHighSurrogate())
                --largo;
        }
        if (largo > 0)
            Cursor.insertText(tramo.first(largo).toString(), formato);
        Restante -= largo;
    }

    QTextCursor& Cursor;
    qsizetype Restante = MaximoCaracteresFila;
    bool Cortada = false;
};

// The row a finding is about, when a verse is stored more than once.
QTextBlockFormat FormatoFilaHallazgo()
{
    QTextBlockFormat formato;
    formato.setBackground(QColor(255, 243, 190));
    return formato;
}

// The rows of one side as written, each in its own paragraph. At the verse level each row is
// marked against the other side's row in the same place, or its last row when it has fewer,
// so that a verse stored twice on both sides is seen row against row; the words that differ
// as compared (`ignorar`) are marked, `propio` being what only this side has. When either
// side holds the verse more than once, row `marcada` (the one the finding is about) stands
// out.
void EscribirLado(QTextEdit* memo, const TLadoVersiculo& lado, const TLadoVersiculo& otro,
    bool unVersiculo, const TIgnorar& ignorar, TTipoTramo propio, qsizetype marcada)
{
    memo->clear();
    QTextCursor cursor(memo->document());
    if (lado.Filas.isEmpty()) {
        cursor.insertText(Formatear(Texto(Msj::NOEXISTEEN), { lado.Nombre }));
        return;
    }
    const bool marcar = unVersiculo && !otro.Filas.isEmpty();
    const bool repetido = unVersiculo && (lado.Filas.size() > 1 || otro.Filas.size() > 1);
    for (qsizetype i = 0; i < lado.Filas.size(); ++i) {
        const TFilaVersiculo& fila = lado.Filas.at(i);
        if (i > 0)
            cursor.insertBlock();
        cursor.setBlockFormat(repetido && i == marcada ? FormatoFilaHallazgo() : QTextBlockFormat());
        if (!unVersiculo)
            cursor.insertText(QStringLiteral("%1:%2 ").arg(fila.Capitulo).arg(fila.Versiculo));
        if (fila.Texto.isEmpty()) {
            cursor.insertText(Texto(Msj::VERSICULOENBLANCO));
            continue;
        }
        std::optional<QVector<TTramo>> tramos;
        if (marcar) {
            const QString& otroTexto = otro.Filas.at(FilaPareja(i, otro.Filas.size())).Texto;
            tramos = propio == TTipoTramo::Quitado
                ? DiferenciasPalabras(fila.Texto, otroTexto, ignorar)
                : DiferenciasPalabras(otroTexto, fila.Texto, ignorar);
        }
        TEscrituraFila escritura(cursor);
        if (!tramos) { // nothing to mark against, or texts too long to mark
            escritura.Insertar(fila.Texto, QTextCharFormat());
        } else {
            const bool antes = propio == TTipoTramo::Quitado;
            for (const TTramo& tramo : *tramos) {
                if (antes ? TramoDeAntes(tramo.Tipo) : TramoDeDespues(tramo.Tipo))
                    escritura.Insertar(tramo.Texto, FormatoTramo(tramo.Tipo));
            }
        }
        escritura.Terminar(fila.Texto);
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
    LblOrigen->setText(Formatear(plantilla, { vista.Origen.Nombre, vista.Origen.Descripcion }));
    LblComparar->setText(
        Formatear(plantilla, { vista.Comparar.Nombre, vista.Comparar.Descripcion }));
    // the finding is about a row of the module walked in its pass; its partner stands with it
    const qsizetype marcada = hallazgo.Fila;
    EscribirLado(MmOrigen, vista.Origen, vista.Comparar, vista.UnVersiculo, vista.Ignorar,
        TTipoTramo::Quitado, marcada);
    EscribirLado(MmComparar, vista.Comparar, vista.Origen, vista.UnVersiculo, vista.Ignorar,
        TTipoTramo::Agregado, FilaPareja(marcada, vista.Comparar.Filas.size()));
}

void TPanelVersiculo::MostrarAviso(const QString& aviso)
{
    LblHallazgo->setText(aviso);
    for (QLabel* etiqueta : { LblOrigen, LblComparar })
        etiqueta->clear();
    for (QTextEdit* memo : { MmOrigen, MmComparar })
        memo->clear();
}
