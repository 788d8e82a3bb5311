#pragma once

#include "ModuloSintetico.h"

#include <QTemporaryDir>

// Two full-size synthetic modules in a folder of their own: an origin and a module to compare
// with it, either the same or with every verse changed.
class TParSintetico {
public:
    enum class TComparar { Igual, TodoDistinto };

    explicit TParSintetico(TComparar comparar)
    {
        EscribirBblx(Origen(), ModuloSintetico());
        TOpcionesSintetico opciones;
        if (comparar == TComparar::TodoDistinto) {
            opciones.Abreviatura = QStringLiteral("DIS");
            opciones.CambiarTodos = true;
        }
        EscribirBblx(Comparar(), ModuloSintetico(opciones));
    }

    QString Origen() const { return Carpeta.filePath(QStringLiteral("origen.bblx")); }
    QString Comparar() const { return Carpeta.filePath(QStringLiteral("comparar.bblx")); }

private:
    QTemporaryDir Carpeta;
};
