/*
 * Copies the three numbers of every row into one block of fixed-size entries and puts them in
 * order once. A search is then two binary searches over that block, giving positions in it rather
 * than table rows; Fila turns a position back into a row.
 */
#include "modules/IndiceVersiculos.h"

#include "modules/Dato.h"

#include <algorithm>
#include <new>

TIndiceVersiculos::TIndiceVersiculos(const TFilasModulo& tabla)
    : Memoria(NuevaMemoria(tabla.CantidadFilas() * qsizetype(sizeof(TEntrada))))
    , Entradas(reinterpret_cast<TEntrada*>(Memoria.get()))
    , CantidadEntradas(tabla.CantidadFilas())
{
    // Far more rows than memory could hold.
    if (CantidadEntradas > MascaraFila)
        throw std::bad_alloc();
    for (qint32 fila = 0; fila < CantidadEntradas; ++fila) {
        TEntrada& entrada = Entradas[fila];
        entrada.Fila = quint32(fila);
        for (int parte = 0; parte < 3; ++parte) {
            // A whole number that fits, as nearly every one is, straight from its cell.
            const TCelda& celda = tabla.Celda(fila, parte);
            std::optional<qint32> numero;
            if (celda.Entero32())
                numero = qint32(celda.Entero);
            else
                numero = DatoDeFilas(tabla, fila, parte).EnteroConvertible();
            entrada.Numeros[size_t(parte)] = numero.value_or(0);
            // Bits 29 to 31 mark book, chapter and verse; the row limit above keeps them free.
            // Parte ignores the 0 just stored when its bit is set.
            if (!numero)
                entrada.Fila |= quint32(1) << (BitsFila + parte);
        }
    }
    // Modules are mostly stored in verse order already.
    TEntrada* const fin = Entradas + CantidadEntradas;
    if (!std::is_sorted(Entradas, fin, Antes<3>))
        std::stable_sort(Entradas, fin, Antes<3>);
}

// Entries sorted by three numbers are also sorted by the first one or two, so a shorter key can be
// searched too. No match gives an empty range.
template <int Partes> TRango TIndiceVersiculos::Buscar(const TEntrada& clave) const
{
    const TEntrada* const inicio = Entradas;
    const TEntrada* const fin = Entradas + CantidadEntradas;
    const TEntrada* const desde = std::lower_bound(inicio, fin, clave, Antes<Partes>);
    const TEntrada* const hasta = std::upper_bound(desde, fin, clave, Antes<Partes>);
    return { desde - inicio, hasta - inicio };
}

// The header's inline searches need these instantiations, as the template's body is visible only
// here.
template TRango TIndiceVersiculos::Buscar<1>(const TEntrada&) const;
template TRango TIndiceVersiculos::Buscar<2>(const TEntrada&) const;
template TRango TIndiceVersiculos::Buscar<3>(const TEntrada&) const;
