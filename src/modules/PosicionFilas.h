#pragma once

#include <QtGlobal>

// Where a cursor stands in a fixed number of rows, and how it moves as the e-Sword 8 cursor
// does: Siguiente on the last row sets the end of data and stays; Ultimo also sets it.
class TPosicionFilas {
public:
    explicit TPosicionFilas(qsizetype cantidad = 0)
        : Cantidad(cantidad)
        , Fin(cantidad == 0)
    {
    }

    qsizetype Filas() const { return Cantidad; }
    qsizetype Actual() const { return Fila; }
    bool FinDeDatos() const { return Fin; }

    // Each reports whether another row became current.
    bool Siguiente();
    bool Anterior();
    bool Ultimo();
    void Ir(qsizetype fila);

private:
    qsizetype Cantidad;
    qsizetype Fila = 0;
    bool Fin;
};
