#pragma once

#include "compare/LecturaVersiculos.h"

// One module's side of the verse view.
struct TLadoVersiculo {
    QString Abreviatura;
    QString Descripcion;
    QVector<TFilaVersiculo> Filas; // empty: the module lacks the book, chapter or verse
};

// What the verse view shows for one finding: the module that was the origin of the pass that
// found it, and the module it was compared against.
struct TVistaVersiculo {
    QString Referencia; // "Génesis 1:3"
    TLadoVersiculo Origen;
    TLadoVersiculo Comparar;
    // One verse on each side: its rows are marked word by word against each other. Otherwise
    // each row is shown with its chapter and verse.
    bool UnVersiculo = false;
};

// Whether the slots still hold the modules the run compared.
bool MismasBiblias(const TCompararBiblias& biblias, const TResultadoComparacion& resultado);
// Raises ErrorQuelvaro with the catalogue's message when they do not.
void ComprobarMismasBiblias(const TCompararBiblias& biblias, const TResultadoComparacion& resultado);

// Reads the finding's verse, chapter or book from both slots, after ComprobarMismasBiblias.
TVistaVersiculo VistaVersiculo(TCompararBiblias& biblias, TLecturaVersiculos& lectura,
    const TResultadoComparacion& resultado, const THallazgo& hallazgo);

// The rows of the finding in both modules as the run compared them, the origin of the pass
// that found it first; for a caller that has run ComprobarMismasBiblias once for many findings.
std::pair<QVector<TFilaVersiculo>, QVector<TFilaVersiculo>> FilasHallazgo(
    TLecturaVersiculos& lectura, const TResultadoComparacion& resultado, const THallazgo& hallazgo);
