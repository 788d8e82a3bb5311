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

// How a module's Book, Chapter and Verse are declared and held.
enum class TClavesPrueba : quint8 {
    Enteras, // declared INT
    Texto, // e-Sword 9: declared TEXT, held as text
    // No declared type: each key held as drawn from TModuloPrueba::SemillaClaves, as a whole
    // number, a text ("40"), a padded text ("040", " 40 ") or a real (40.0).
    SinTipo,
};

struct TModuloPrueba {
    QString Descripcion = QStringLiteral("Biblia de prueba");
    QString Abreviatura = QStringLiteral("BP");
    QString Comentarios;
    QVariant Apocrifos = false; // a null QVariant is written as NULL
    QVector<TVersiculoPrueba> Versiculos;
    TClavesPrueba Claves = TClavesPrueba::Enteras; // SQLite modules
    quint32 SemillaClaves = 0;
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
