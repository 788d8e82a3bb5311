#pragma once

#include "modules/Dato.h"
#include "modules/IndiceVersiculos.h"
#include "modules/LibrosBiblia.h"
#include "texts/Errores.h"

#include <QString>

#include <vector>

// The verses of one group of books as a comparison walks them: the books' rows in a module's
// verse order, the row the walk stands on, moved as the original cursor moved (Siguiente on
// the last row and Ultimo set the end of data and stay on that row), and found by book,
// chapter or verse within the group. A value that cannot be read as asked fails naming the
// module at `ruta`, the column and the row. `versiculos` must outlive it.
class TVersiculosGrupo {
public:
    TVersiculosGrupo(const TVersiculos& versiculos, const TNumerosLibro& libros, QString ruta);

    bool FinDeDatos() const { return Fin; }
    // Each reports whether another row became current.
    bool Siguiente();
    bool Anterior();
    bool Ultimo();
    // Makes the first row of that book, chapter or verse current; false, with the row
    // unchanged, when the group has none.
    bool LocalizarLibro(qint32 libro) { return Ir(Indice.BuscarLibro(libro)); }
    bool LocalizarCapitulo(qint32 libro, qint32 capitulo)
    {
        return Ir(Indice.BuscarCapitulo(libro, capitulo));
    }
    bool LocalizarVersiculo(qint32 libro, qint32 capitulo, qint32 versiculo);

    // The fields of the current row, converted as TDato converts them; the text is one that
    // can be read as text.
    qint32 Libro() const { return Entero(ColumnaLibro); }
    qint32 Capitulo() const { return Entero(ColumnaCapitulo); }
    qint32 Versiculo() const { return Entero(ColumnaVersiculo); }
    TDato Texto() const;

private:
    bool Ir(TRango hallado);
    qint32 FilaActual() const { return Indice.Fila(Posicion); }
    // A whole number that fits, as nearly every one is, straight from its cell; any other
    // value through TDato's conversion.
    qint32 Entero(int columna) const
    {
        const TCelda& celda = Tabla.Celda(FilaActual(), columna);
        if (celda.Entero32())
            return static_cast<qint32>(celda.Entero);
        return EnteroConvertido(columna);
    }
    qint32 EnteroConvertido(int columna) const;
    [[noreturn]] void FallaEnFila(int columna, const ErrorQuelvaro& error) const;

    const TFilasModulo& Tabla;
    const TIndiceVersiculos& Indice;
    QString Ruta;
    std::vector<TRango> Libros; // each book's rows, ascending; none empty
    size_t LibroActual = 0; // the one Posicion lies in
    qsizetype Posicion = 0; // in the verse order
    bool Fin;
};
