#pragma once

#include "compare/Exportacion.h"
#include "compare/OpcionesComparacion.h"
#include "modules/LectorModulo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include <optional>

// How one module is given on the command line.
struct TModuloLinea {
    QString Ruta;
    std::optional<TFormatoBiblia> Formato; // for a file whose extension does not tell it
    QString ArchivoClave; // first line: the Jet password; empty: ask on the terminal
};

struct TOpcionesLinea {
    bool Ayuda = false; // --help or --version: TextoAyuda is written instead of a comparison
    QString TextoAyuda;
    TModuloLinea Origen;
    TModuloLinea Comparar;
    TOpcionesComparacion Opciones;
    QVector<int> Libros; // empty: every book of the origin module
    QString ArchivoSalida; // empty: standard output
    bool Detalle = false; // the word differences under each differing verse
    // The report exported with the texts instead of the report itself.
    std::optional<TFormatoExportacion> Exportar;
    QString ArchivoIdioma; // empty: the window's language file beside the program, if any
};

// The arguments as the system gives them (argv), each decoded as a file name; one whose bytes
// do not come back from its text (a name with a byte that is no UTF-8, on Linux) could only
// be opened as some other file: ErrorQuelvaro names it.
QStringList ArgumentosDelSistema(const QList<QByteArray>& argumentos);

// Reads the arguments (the program name first); raises ErrorQuelvaro on a wrong one.
TOpcionesLinea LeerOpcionesLinea(const QStringList& argumentos);
