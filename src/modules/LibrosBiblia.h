#pragma once

#include <QString>
#include <QVector>

// One row of a book catalogue. The row's 1-based index is the book number the modules store.
struct TDatosLibro {
    quint8 Orden;       // place of the book in the book-selection list
    QString Testamento; // "A" Old Testament and apocrypha, "N" New Testament
    QString Nombre;     // display name, at most 20 characters; the language file may replace it
    QString Abreviatura;
    QString Clave; // key of the name in the language file's "NOMBRES LIBROS"
};

using TCatalogoLibros = QVector<TDatosLibro>;

// Book numbers, ascending.
using TNumerosLibro = QVector<quint8>;

constexpr int CantidadLibrosCanonicos = 66;
constexpr int CantidadLibrosConApocrifos = 78;
constexpr int LargoMaximoNombreLibro = 20;

// The two global catalogues; only Nombre changes at run time.
TCatalogoLibros& LibrosCanonicos();
TCatalogoLibros& LibrosConApocrifos();
const TCatalogoLibros& Catalogo(bool conApocrifos);

// Row of book number `libro` (1-based) in the catalogue; the caller keeps it in range.
const TDatosLibro& DatosLibro(const TCatalogoLibros& catalogo, int libro);

// Book number of the row whose Orden is `orden`; 0 when no row has it.
int PosicionPorOrden(const TCatalogoLibros& catalogo, quint8 orden);

// Stores a book name cut to its 20-character capacity.
void FijarNombreLibro(TDatosLibro& libro, const QString& nombre);

class TArchivoIni;
// Replaces the names of both catalogues by those of the language file's "NOMBRES LIBROS"
// (one key per book, shared by both catalogues), each cut to 20 characters.
void CargarNombresLibros(const TArchivoIni& archivo);

// Puts the built-in names back (tests load several language files in one process).
void RestaurarNombresLibros();
