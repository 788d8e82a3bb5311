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
};
