#pragma once

#include "ModuloPrueba.h"

// Names a verse, a whole chapter (Versiculo 0) or a whole book (Capitulo 0).
struct TClaveVersiculo {
    int Libro = 0;
    int Capitulo = 0;
    int Versiculo = 0;
};

struct TOpcionesSintetico {
    QString Descripcion = QString::fromUtf8("Biblia sintética");
    QString Abreviatura = QStringLiteral("SIN");
    bool ConApocrifos = false; // adds books 67 to 78
    QVector<int> SoloLibros;   // when not empty, only these books
    QVector<TClaveVersiculo> Quitar;
    QVector<TClaveVersiculo> Duplicar;
    QVector<TClaveVersiculo> EnBlanco;
    QVector<TClaveVersiculo> Cambiar;
    QVector<TClaveVersiculo> Alargar; // the text twice
    // Chapters (or books) whose verse 1 is a title, their verses one number down, as the
    // psalms of a Bible that counts their titles
    QVector<TClaveVersiculo> ConTitulo;
    bool CambiarTodos = false;
    // e-Sword markup that a reader does not see: colour, bold, italics, raised note numbers
    bool ConFormato = false;
    // MySword tags that a reader does not see, as real modules carry them: a numbered title on
    // each chapter's first verse (whose text it adds), notes, paragraph marks, italics,
    // underlining, small capitals and superscript note letters
    bool ConEtiquetas = false;
};

// A full-size module in the canonical versification (31,102 verses in 66 books), with
// deterministic text; the options plant differences.
TModuloPrueba ModuloSintetico(const TOpcionesSintetico& opciones = {});

// Verses per chapter of a book (1 to 78).
QVector<int> VersiculosDeLibro(int libro);
