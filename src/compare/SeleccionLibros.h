#pragma once

#include "compare/DatosComparacion.h"
#include "modules/LectorModulo.h"

#include <QString>
#include <QStringList>
#include <QVector>


// The book numbers of one group, ascending.
struct TIndices {
    TNumerosLibro Libros;
};

// What a run compares: the checked books and the groups whose verses are queried together.
struct TLibrosSeleccionados {
    QStringList Condiciones; // one filter clause per group, in the order of Grupos
    quint8 Cantidad = 0;
    TNumerosLibro Libros;
    TNumerosLibro LibrosAntiguoTestamento; // with the apocrypha, when the catalogue has them
    TNumerosLibro LibrosNuevoTestamento;
    QVector<TIndices> Grupos;
};

// Ascending, in place: adjacent entries exchanged until a sweep exchanges nothing.
void OrdenarLibros(TNumerosLibro& libros);

// Fills the record from the checked boxes of the list in use. Old Testament books go in one
// group up to 17 of them and in three otherwise; the other books in one group after those.
void ObtenerLibrosSeleccionados(const QVector<TLibroLista>& cajas, TLibrosSeleccionados& seleccion);
