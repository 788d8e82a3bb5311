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

    // Every row stored under the book, the chapter or the verse, in the module's order. A
    // chapter or verse numbered 0 is one like any other.
    QVector<TFilaVersiculo> FilasLibro(bool ranuraComparar, int libro);
    QVector<TFilaVersiculo> FilasCapitulo(bool ranuraComparar, int libro, int capitulo);
    QVector<TFilaVersiculo> FilasVersiculo(
        bool ranuraComparar, int libro, int capitulo, int versiculo);

private:
    enum class TAlcance { Libro, Capitulo, Versiculo };
    QVector<TFilaVersiculo> Filas(
        bool ranuraComparar, TAlcance alcance, int libro, int capitulo, int versiculo);
    // The rows of the book, found by their numbers as the walk finds them.
    TVersiculosGrupo& Versiculos(bool ranuraComparar, int libro);

    TCompararBiblias& Biblias;
    int LibroOrigen = 0; // the book each slot's query holds; 0 while it is closed
    int LibroComparar = 0;
    std::optional<TVersiculosGrupo> VersiculosOrigen;
    std::optional<TVersiculosGrupo> VersiculosComparar;
};
