#pragma once

#include <QtGlobal>

enum class TTipoHallazgo : quint8 {
    LibroInexistente,
    CapituloInexistente,
    VersiculoInexistente,
    VersiculoDuplicado,
    VersiculoEnBlanco,
    VersiculoDistinto,
    DistintoEnPorcentaje,
    VersiculoDesplazado, // a run of verses that stands elsewhere in its book
};

// One finding, with the book, chapter and verse of the origin row that found it.
struct THallazgo {
    TTipoHallazgo Tipo = TTipoHallazgo::VersiculoDistinto;
    int Libro = 0;
    int Capitulo = 0;
    int Versiculo = 0;
    double Porcentaje = 0; // only for DistintoEnPorcentaje
    // Found in the reverse pass, where the module compared against was the origin.
    bool Inverso = false;
    int Linea = -1; // its line in the report, from 0
    // Only for VersiculoDesplazado: the run's last verse, and where its first verse stands in
    // the module compared against; the rest follow it verse by verse.
    int UltimoVersiculo = 0;
    int CapituloDestino = 0;
    int VersiculoDestino = 0;
    // Which of the rows stored under the verse in the module walked in its pass found it,
    // from 0 in stored order; 0 for a book or a chapter.
    int Fila = 0;
};
