#pragma once

#include "compare/LecturaVersiculos.h"
#include "compare/ResultadoComparacion.h"

#include <algorithm>
#include <array>

// One module's side of the verse view.
struct TLadoVersiculo {
    QString Abreviatura;
    QString Nombre; // NombreModulo: what the view calls it
    QString Descripcion;
    QVector<TFilaVersiculo> Filas; // empty: the module lacks the book, chapter or verse
};

// The abbreviation, name and description of the modules in the slots, the origin's first,
// without rows.
std::array<TLadoVersiculo, 2> LadosModulos(TCompararBiblias& biblias);

// What the verse view shows for one finding: the module that was the origin of the pass that
// found it, and the module it was compared against.
struct TVistaVersiculo {
    QString Referencia; // "Génesis 1:3"
    TLadoVersiculo Origen;
    TLadoVersiculo Comparar;
    // One verse on each side: its rows are marked word by word against each other. Otherwise
    // each row is shown with its chapter and verse.
    bool UnVersiculo = false;
    // What the comparison ignored: the rows are shown as written, and marked where they differ
    // as compared.
    TIgnorar Ignorar;
};

// Whether the finding is about one verse, whose rows on the two sides are marked word by word
// against each other; a book, a chapter or a run of verses shows each row with its place.
bool EsDeUnVersiculo(const THallazgo& hallazgo);
// The row of the other side that row `fila` of a verse is marked against: the row in the same
// place, or the other side's last when it has fewer (`filasOtro` above 0). A verse stored twice
// on both sides is so seen row against row.
inline qsizetype FilaPareja(qsizetype fila, qsizetype filasOtro) { return std::min(fila, filasOtro - 1); }

// Whether the slots still hold the modules the run compared.
bool MismasBiblias(const TCompararBiblias& biblias, const TResultadoComparacion& resultado);
// Raises ErrorQuelvaro with the catalogue's message when they do not.
void ComprobarMismasBiblias(const TCompararBiblias& biblias, const TResultadoComparacion& resultado);

// Reads the finding's verse, chapter or book from both slots, after ComprobarMismasBiblias.
TVistaVersiculo VistaVersiculo(TCompararBiblias& biblias, TLecturaVersiculos& lectura,
    const TResultadoComparacion& resultado, const THallazgo& hallazgo);

// The rows of the finding in both modules as the run read them (markup dropped as it was,
// nothing folded), the origin of the pass
// that found it first; for a caller that has run ComprobarMismasBiblias once for many findings.
std::pair<QVector<TFilaVersiculo>, QVector<TFilaVersiculo>> FilasHallazgo(
    TLecturaVersiculos& lectura, const TResultadoComparacion& resultado, const THallazgo& hallazgo);
