#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// A verse cut into words: runs of letters, digits and their combining marks; each punctuation
// mark or other sign on its own; runs of whitespace. Joined again they give the text back.
QStringList PalabrasTexto(const QString& texto);

enum class TTipoTramo : quint8 { Igual, Quitado, Agregado };

struct TTramo {
    TTipoTramo Tipo = TTipoTramo::Igual;
    QString Texto;
    bool operator==(const TTramo&) const = default;
};

// The word-level differences from `antes` to `despues`, in reading order: the equal and
// removed pieces give `antes` back, the equal and added ones `despues`. Within a change the
// removed piece comes first; whitespace between two changes joins them into one.
QVector<TTramo> DiferenciasPalabras(const QString& antes, const QString& despues);

// The plain word-diff line: "[-removed-]{+added+}", equal text as it is.
QString LineaDiferencias(const QVector<TTramo>& tramos);
