#pragma once

#include "compare/EjecucionComparacion.h"
#include "modules/VersiculosGrupo.h"

#include <QString>
#include <QVector>

#include <optional>

struct TFilaVersiculo {
    int Capitulo = 0;
    int Versiculo = 0;
    QString Texto;
};

// Reads verses back from the two module slots once a run is over. Each slot's verse query
// holds the book last asked for, and is closed with the reader; no run may be going on
// meanwhile.
class TLecturaVersiculos {
public:
    explicit TLecturaVersiculos(TCompararBiblias& biblias);
    ~TLecturaVersiculos();
    TLecturaVersiculos(const TLecturaVersiculos&) = delete;
    TLecturaVersiculos& operator=(const TLecturaVersiculos&) = delete;

    // Every row stored under the book, chapter and verse, in the module's order; chapter 0
    // reads the whole book and verse 0 the whole chapter.
    QVector<TFilaVersiculo> Filas(bool ranuraComparar, int libro, int capitulo, int versiculo);

private:
    // The rows of the book, found by their numbers as the walk finds them.
    TVersiculosGrupo& Versiculos(bool ranuraComparar, int libro);

    TCompararBiblias& Biblias;
    int LibroOrigen = 0; // the book each slot's query holds; 0 while it is closed
    int LibroComparar = 0;
    std::optional<TVersiculosGrupo> VersiculosOrigen;
    std::optional<TVersiculosGrupo> VersiculosComparar;
};
