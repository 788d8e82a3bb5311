#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

// A Bible module described in memory, written to disk as a fixture by the writers below.
struct TVersiculoPrueba {
    int Libro = 0;
    int Capitulo = 0;
    int Versiculo = 0;
    QVariant Texto; // a null QVariant is written as NULL
};

struct TModuloPrueba {
    QString Descripcion = QStringLiteral("Biblia de prueba");
    QString Abreviatura = QStringLiteral("BP");
    QString Comentarios;
    QVariant Apocrifos = false; // a null QVariant is written as NULL
    QVector<TVersiculoPrueba> Versiculos;
    bool ClavesTexto = false; // e-Sword 9: Book, Chapter and Verse declared TEXT, held as text
};

// e-Sword 9: an SQLite file with Details and Bible(Book, Chapter, Verse, Scripture).
void EscribirBblx(const QString& ruta, const TModuloPrueba& modulo);

// MySword (.mybible): the same Bible table and MySword's Details, with its title the
// description; `columnaApocrifos` false leaves Apocrypha out of Details, as many modules do.
void EscribirMySword(const QString& ruta, const TModuloPrueba& modulo, bool columnaApocrifos);

// e-Sword 8: a Jet 4 file with Details and Bible([Book ID], Chapter, Verse, Scripture), an
// optional database password and optional RC4-encoded pages.
void EscribirBbl(const QString& ruta, const TModuloPrueba& modulo, const QString& password = {},
                 bool codificarPaginas = false);
