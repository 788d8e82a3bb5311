#pragma once

#include "modules/Dato.h"
#include "modules/FilasConsulta.h"
#include "modules/PosicionFilas.h"
#include "texts/Errores.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TBibliaConectada;

// The verses of one group as a comparison walks them: the rows of a verse cursor's open query
// with the columns "Book ID", "Chapter", "Verse" and "Scripture" resolved once, read by type
// and found by their numbers, never by a field name or a variant. The rows are taken in the
// order of their numbers, whatever order the query gave them in (a module whose key columns
// hold text sorts "10" before "2"); rows of the same numbers stay in query order. It moves as
// the cursor does (end of data, Siguiente on the last row, Ultimo). A value that cannot be
// read as asked fails naming the module at `ruta`, the column and the row.
class TVersiculosGrupo {
public:
    TVersiculosGrupo(const TBibliaConectada& cursor, QString ruta);

    bool FinDeDatos() const { return Posicion.FinDeDatos(); }
    // Each reports whether another row became current.
    bool Siguiente() { return Posicion.Siguiente(); }
    bool Anterior() { return Posicion.Anterior(); }
    bool Ultimo() { return Posicion.Ultimo(); }
    // Each makes the first row whose book (chapter, verse) are these numbers current; false, with the row unchanged, when none is. A key cell counts as the number
    // that reading it as a whole number gives, whatever its stored type.
    bool LocalizarLibro(qint32 libro) { return Localizar({ libro, 0, 0 }, 1); }
    bool LocalizarCapitulo(qint32 libro, qint32 capitulo)
    {
        return Localizar({ libro, capitulo, 0 }, 2);
    }
    bool LocalizarVersiculo(qint32 libro, qint32 capitulo, qint32 versiculo)
    {
        return Localizar({ libro, capitulo, versiculo }, 3);
    }

    // The fields of the current row, converted as TValor converts them; the text is one that
    // can be read as text.
    qint32 Libro() const { return Entero(ColumnaLibro); }
    qint32 Capitulo() const { return Entero(ColumnaCapitulo); }
    qint32 Versiculo() const { return Entero(ColumnaVersiculo); }
    TDato Texto() const;

private:
    using TNumeros = std::array<qint32, 3>;
    // Book, chapter and verse as the key orders them; a part that is no whole number, and the
    // parts after it, are below every number.
    using TClave = std::array<qint64, 3>;

    // The row of the query at a place of the walk.
    qsizetype Fila(qsizetype lugar) const { return Orden.empty() ? lugar : Orden[lugar]; }
    qsizetype FilaActual() const { return Fila(Posicion.Actual()); }
    TDato Dato(int columna) const;
    // A whole number that fits, as nearly every one is, straight from its cell; any other
    // value through TDato's conversion.
    qint32 Entero(int columna) const
    {
        const TCelda& celda = Filas->Celda(FilaActual(), columna);
        if (celda.Tipo == TTipoDato::Entero && celda.Entero == static_cast<qint32>(celda.Entero))
            return static_cast<qint32>(celda.Entero);
        return EnteroConvertido(columna);
    }
    qint32 EnteroConvertido(int columna) const;
    [[noreturn]] void FallaEnFila(int columna, const ErrorQuelvaro& error) const;
    TClave Clave(qsizetype fila) const;
    bool Localizar(const TNumeros& numeros, int partes);
    std::optional<qsizetype> Buscar(const TClave& buscada, int partes) const;
    bool EsPrimero(qsizetype lugar, const TClave& buscada, int partes) const;

    QString Ruta;
    std::shared_ptr<const TFilasConsulta> Filas;
    int ColumnaLibro;
    int ColumnaCapitulo;
    int ColumnaVersiculo;
    int ColumnaTexto;
    TPosicionFilas Posicion; // over places of the walk, not rows of the query
    // The query's rows in key order, when the query did not give them so; otherwise empty, and
    // each place is the row of that number.
    std::vector<qsizetype> Orden;
};
