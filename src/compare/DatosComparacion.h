#pragma once

#include "compare/OpcionesComparacion.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <functional>

// One book box of the list in use, in display order.
struct TLibroLista {
    int Libro = 0; // the box's tag: the book number
    bool Marcado = false;
    QString Caption;
};

// Everything a run reads from the window.
struct TDatosComparacion {
    bool OrigenConApocrifos = false;
    QVector<TLibroLista> Libros; // the boxes of the list in use
    TOpcionesComparacion Opciones;
    TCaptionsOpciones Captions;
    QString TextoRutaOrigen; // the path fields' texts as shown
    QString TextoRutaComparar;
    // Whether the result keeps the findings, to look at them again after the run.
    bool ConservarHallazgos = true;
    // The current local date and time, for the report's date and the elapsed time.
    std::function<QDateTime()> Reloj = [] { return QDateTime::currentDateTime(); };
};
