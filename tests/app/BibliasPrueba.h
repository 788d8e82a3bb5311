/*
 * Builds small Bible modules on disk for the tests, which vary the list of books so that one
 * module lacks what another has.
 */
#pragma once

#include "ModuloPrueba.h"

#include <QDir>
#include <QVariant>

#include <initializer_list>

// Writes an e-Sword 9 module holding one verse of each given book into `carpeta`.
inline QString EscribirBiblia(const QString& carpeta, const QString& nombre,
                              const QList<int>& libros, const QVariant& apocrifos = false,
                              const QString& abreviatura = QStringLiteral("RV"))
{
    TModuloPrueba modulo;
    modulo.Abreviatura = abreviatura;
    modulo.Descripcion = QStringLiteral("Biblia %1").arg(abreviatura);
    modulo.Apocrifos = apocrifos;
    // Every book gets the same text at 1:1, so modules differ only in their books; an empty list
    // adds no verses.
    for (int libro : libros)
        modulo.Versiculos.append({libro, 1, 1, QStringLiteral("En el principio")});
    QDir().mkpath(carpeta);
    const QString ruta = QDir(carpeta).filePath(nombre);
    EscribirBblx(ruta, modulo);
    return ruta;
}

// Book numbers first to last.
inline QList<int> Libros(int primero, int ultimo)
{
    QList<int> libros;
    for (int libro = primero; libro <= ultimo; ++libro)
        libros.append(libro);
    return libros;
}
