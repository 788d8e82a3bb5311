#pragma once

#include "ModuloSintetico.h"

#include <QTemporaryDir>

// Two full-size synthetic modules in a folder of their own: an origin and a module to compare
// with it, either the same or with every verse changed; e-Sword 9 files, or e-Sword 8 ones.
class TParSintetico {
public:
    enum class TComparar { Igual, TodoDistinto };

    explicit TParSintetico(TComparar comparar, bool eSword8 = false)
        : Extension(eSword8 ? QStringLiteral(".bbl") : QStringLiteral(".bblx"))
    {
        const auto escribir = [eSword8](const QString& ruta, const TModuloPrueba& modulo) {
            if (eSword8)
                EscribirBbl(ruta, modulo);
            else
                EscribirBblx(ruta, modulo);
        };
        escribir(Origen(), ModuloSintetico());
        TOpcionesSintetico opciones;
        if (comparar == TComparar::TodoDistinto) {
            opciones.Abreviatura = QStringLiteral("DIS");
            opciones.CambiarTodos = true;
        }
        escribir(Comparar(), ModuloSintetico(opciones));
    }

    QString Origen() const { return Carpeta.filePath(QStringLiteral("origen") + Extension); }
    QString Comparar() const { return Carpeta.filePath(QStringLiteral("comparar") + Extension); }

private:
    QString Extension;
    QTemporaryDir Carpeta;
};
