#pragma once

#include <QString>
#include <QStringView>

// Characters a reader could not see, shown as marks: a byte-order mark (U+FEFF) as "⟨FEFF⟩",
// and a stored byte that is no UTF-8 (kept as U+DC80 to U+DCFF, see TextoSinPerdida) as
// "⟨FF⟩" with its value; another lone surrogate as "⟨D800⟩". Where the output can style them
// apart (the verse pane, HTML) a text that holds such characters itself stays distinct.

// Whether the character at `i` is one of them.
bool EsCaracterMarcado(QStringView texto, qsizetype i);
// The mark of such a character: "⟨FEFF⟩", "⟨FF⟩".
QString MarcaCaracter(QChar caracter);

// Calls `tramo(texto, marca)` for the runs of the text in order: the plain ones as they are,
// each marked character as its mark.
template <typename F> void RecorrerMostrado(QStringView texto, F tramo)
{
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (!EsCaracterMarcado(texto, i))
            continue;
        if (i > inicio)
            tramo(texto.sliced(inicio, i - inicio), false);
        tramo(QStringView(MarcaCaracter(texto.at(i))), true);
        inicio = i + 1;
    }
    if (inicio < texto.size())
        tramo(texto.sliced(inicio), false);
}

// The text with each such character written as its mark.
QString TextoMostrado(QStringView texto);
