#pragma once

#include "modules/CompararBiblias.h"
#include "modules/IndiceVersiculos.h"

#include <QString>
#include <QVector>

#include <memory>

struct TFilaVersiculo {
    int Capitulo = 0;
    int Versiculo = 0;
    QString Texto; // as stored, with what TextoSinPerdida keeps
};

// Reads verses back from the two module slots once a run is over. Each slot's book last asked
// for is kept, for the findings next to one another; no run may be going on meanwhile.
class TLecturaVersiculos {
public:
    explicit TLecturaVersiculos(TCompararBiblias& biblias);

    // Every row stored under the book, the chapter or the verse, in verse order. A chapter or
    // verse numbered 0 is one like any other.
    QVector<TFilaVersiculo> FilasLibro(bool ranuraComparar, int libro);
    QVector<TFilaVersiculo> FilasCapitulo(bool ranuraComparar, int libro, int capitulo);
    QVector<TFilaVersiculo> FilasVersiculo(
        bool ranuraComparar, int libro, int capitulo, int versiculo);
    // The format of a slot's module, whose markup the markup option drops.
    TFormatoBiblia Formato(bool ranuraComparar) const
    {
        return ranuraComparar ? Biblias.FormatoComparar() : Biblias.FormatoOrigen();
    }

private:
    enum class TAlcance { Libro, Capitulo, Versiculo };
    QVector<TFilaVersiculo> Filas(
        bool ranuraComparar, TAlcance alcance, int libro, int capitulo, int versiculo);

    // One slot's book as read.
    struct TLibroLeido {
        int Libro = 0;
        std::shared_ptr<const TVersiculos> Versiculos;
    };

    const TLibroLeido& Libro(bool ranuraComparar, int libro);

    TCompararBiblias& Biblias;
    TLibroLeido Origen;
    TLibroLeido Comparar;
};
