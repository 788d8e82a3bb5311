#pragma once

#include "compare/Hallazgos.h"

#include <QWidget>

// Characters of one row the pane shows at most; a longer row is cut there, with a note of
// its length (exports keep the whole text).
constexpr qsizetype MaximoCaracteresFila = 10000;

class QLabel;
class QTextEdit;
struct TVistaVersiculo;

// The verses behind one finding: the report line that tells it, then the rows of its verse,
// chapter or book in the module that was the origin of its pass and in the module compared
// against, the words only one of them has marked (removed struck out, added on green).
class TPanelVersiculo : public QWidget {
    Q_OBJECT
public:
    // The two modules' texts one above the other (vertical) or side by side (horizontal).
    explicit TPanelVersiculo(Qt::Orientation lados, QWidget* padre = nullptr);

    void Mostrar(const QString& lineaHallazgo, const TVistaVersiculo& vista,
        const THallazgo& hallazgo);
    // No verse to show; the line's place says why, or nothing when `aviso` is empty.
    void MostrarAviso(const QString& aviso);

private:
    QLabel* LblHallazgo;
    QLabel* LblOrigen;
    QTextEdit* MmOrigen;
    QLabel* LblComparar;
    QTextEdit* MmComparar;
};
