#pragma once

#include "modules/BloqueMemoria.h"
#include "modules/FilasModulo.h"

#include <array>
#include <limits>
#include <memory>

// Columns of the verse rows a reader gives.
enum TColumnaVersiculo : int { ColumnaLibro, ColumnaCapitulo, ColumnaVersiculo, ColumnaTexto };

// Positions [Desde, Hasta) of the verse order; empty when Desde == Hasta.
struct TRango {
    qsizetype Desde = 0;
    qsizetype Hasta = 0;
    bool Vacio() const { return Desde == Hasta; }
};

// The verse order of some verse rows, and the rows found in it by their numbers. The order is
// by book, chapter and verse, each read as TDato::ComoEntero reads it whatever its stored type
// (a number it cannot read comes before every number, as SQLite orders a NULL); rows of one
// key keep the order they were read in. So the answers do not depend on the order the rows
// were stored in, and the first row of a key is the first of them stored.
class TIndiceVersiculos {
public:
    // Every row of `tabla`, whose columns are those above.
    explicit TIndiceVersiculos(const TFilasModulo& tabla);

    qsizetype Cantidad() const { return CantidadEntradas; }
    // The row of the table at a position of the verse order, and its book as the order reads
    // it.
    qint32 Fila(qsizetype posicion) const { return qint32(Entradas[posicion].Fila & MascaraFila); }
    qint64 LibroEn(qsizetype posicion) const { return Parte(Entradas[posicion], 0); }

    // Where the rows of a book, a chapter or a verse stand; the first of them is the first
    // such row in the order the rows were read.
    TRango BuscarLibro(qint32 libro) const { return Buscar<1>({ { libro, 0, 0 }, 0 }); }
    TRango BuscarCapitulo(qint32 libro, qint32 capitulo) const
    {
        return Buscar<2>({ { libro, capitulo, 0 }, 0 });
    }
    TRango BuscarVersiculo(qint32 libro, qint32 capitulo, qint32 versiculo) const
    {
        return Buscar<3>({ { libro, capitulo, versiculo }, 0 });
    }

    // Whether the row at `posicion` is the first of that verse, looked at alone.
    bool PrimeraDelVersiculo(
        qsizetype posicion, qint32 libro, qint32 capitulo, qint32 versiculo) const
    {
        const TEntrada clave { { libro, capitulo, versiculo }, 0 };
        return posicion < CantidadEntradas && !Antes<3>(Entradas[posicion], clave)
            && !Antes<3>(clave, Entradas[posicion])
            && (posicion == 0 || Antes<3>(Entradas[posicion - 1], clave));
    }

private:
    // The row in the low bits of Fila; above them, a bit per number that could not be read.
    static constexpr int BitsFila = 29;
    static constexpr quint32 MascaraFila = (quint32(1) << BitsFila) - 1;
    struct TEntrada {
        std::array<qint32, 3> Numeros; // book, chapter, verse
        quint32 Fila;
    };

    // A number of the key, one that could not be read before every other.
    static qint64 Parte(const TEntrada& entrada, int parte)
    {
        return (entrada.Fila >> (BitsFila + parte)) & 1 ? std::numeric_limits<qint64>::min()
                                                        : entrada.Numeros[size_t(parte)];
    }
    // Whether the first `Partes` numbers of `a` come before those of `b`.
    template <int Partes> static bool Antes(const TEntrada& a, const TEntrada& b)
    {
        for (int parte = 0; parte < Partes; ++parte) {
            if (Parte(a, parte) != Parte(b, parte))
                return Parte(a, parte) < Parte(b, parte);
        }
        return false;
    }
    template <int Partes> TRango Buscar(const TEntrada& clave) const;

    TBloqueMemoria Memoria;
    TEntrada* Entradas = nullptr; // in verse order
    qsizetype CantidadEntradas = 0;
};

// Verse rows as a reader read them, and their verse order.
struct TVersiculos {
    explicit TVersiculos(std::shared_ptr<const TFilasModulo> tabla)
        : Tabla(std::move(tabla))
        , Orden(*Tabla)
    {
    }
    std::shared_ptr<const TFilasModulo> Tabla;
    TIndiceVersiculos Orden;
};
