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
};

// Whether the slots still hold the modules the run compared.
bool MismasBiblias(const TCompararBiblias& biblias, const TResultadoComparacion& resultado);

// Reads the finding's verse, chapter or book from both slots; raises ErrorQuelvaro with the
// catalogue's message when the slots no longer hold the modules the run compared.
TVistaVersiculo VistaVersiculo(TCompararBiblias& biblias, TLecturaVersiculos& lectura,
    const TResultadoComparacion& resultado, const THallazgo& hallazgo);
