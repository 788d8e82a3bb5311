#include "modules/VersiculosGrupo.h"

#include "modules/LecturaModulo.h"

#include <algorithm>

TVersiculosGrupo::TVersiculosGrupo(
    const TVersiculos& versiculos, const TNumerosLibro& libros, QString ruta)
    : Tabla(*versiculos.Tabla)
    , Indice(versiculos.Orden)
    , Ruta(std::move(ruta))
{
    for (const quint8 libro : libros) {
        const TRango filas = Indice.BuscarLibro(libro);
        if (!filas.Vacio())
            Libros.push_back(filas);
    }
    Fin = Libros.empty();
    Posicion = Fin ? 0 : Libros.front().Desde;
}

bool TVersiculosGrupo::Siguiente()
{
    if (Posicion + 1 < Libros[LibroActual].Hasta || LibroActual + 1 < Libros.size()) {
        Posicion
            = Posicion + 1 < Libros[LibroActual].Hasta ? Posicion + 1 : Libros[++LibroActual].Desde;
        Fin = false;
        return true;
    }
    Fin = true;
    return false;
}

bool TVersiculosGrupo::Anterior()
{
    Fin = Libros.empty();
    if (Fin || (LibroActual == 0 && Posicion == Libros.front().Desde))
        return false;
    Posicion
        = Posicion > Libros[LibroActual].Desde ? Posicion - 1 : Libros[--LibroActual].Hasta - 1;
    return true;
}

bool TVersiculosGrupo::Ultimo()
{
    Fin = true;
    if (Libros.empty())
        return false;
    const qsizetype ultima = Libros.back().Hasta - 1;
    const bool movida = Posicion != ultima;
    LibroActual = Libros.size() - 1;
    Posicion = ultima;
    return movida;
}

// A walk in verse order mostly asks for the verse it stands on or the next one: those two are
// looked at before the whole order is searched (bench_cursor, BM_PasoConLocalizar against
// BM_PasoConBusqueda).
bool TVersiculosGrupo::LocalizarVersiculo(qint32 libro, qint32 capitulo, qint32 versiculo)
{
    for (const qsizetype cerca : { Posicion, Posicion + 1 }) {
        if (Indice.PrimeraDelVersiculo(cerca, libro, capitulo, versiculo)
            && Ir({ cerca, cerca + 1 }))
            return true;
    }
    return Ir(Indice.BuscarVersiculo(libro, capitulo, versiculo));
}

// A book the group does not hold is one it lacks. The books' rows are disjoint and
// ascending: the one that could hold the row found is the last that starts at or before it.
bool TVersiculosGrupo::Ir(TRango hallado)
{
    const auto despues = std::upper_bound(Libros.cbegin(), Libros.cend(), hallado.Desde,
        [](qsizetype posicion, const TRango& libro) { return posicion < libro.Desde; });
    if (hallado.Vacio() || despues == Libros.cbegin() || hallado.Desde >= (despues - 1)->Hasta)
        return false;
    LibroActual = size_t(despues - Libros.cbegin()) - 1;
    Posicion = hallado.Desde;
    Fin = false;
    return true;
}

qint32 TVersiculosGrupo::EnteroConvertido(int columna) const
{
    try {
        return DatoDeFilas(Tabla, FilaActual(), columna).ComoEntero();
    } catch (const ErrorConversion& error) {
        FallaEnFila(columna, error);
    }
}

TDato TVersiculosGrupo::Texto() const
{
    const TDato texto = DatoDeFilas(Tabla, FilaActual(), ColumnaTexto);
    try {
        texto.ComprobarTexto();
    } catch (const ErrorConversion& error) {
        FallaEnFila(ColumnaTexto, error);
    }
    return texto;
}

void TVersiculosGrupo::FallaEnFila(int columna, const ErrorQuelvaro& error) const
{
    const TFilasModulo& tabla = Tabla;
    const QString fila
        = FilaEnMensaje(tabla, FilaActual(), { ColumnaLibro, ColumnaCapitulo, ColumnaVersiculo });
    throw ErrorLecturaModulo(Ruta,
        RazonDato(QStringLiteral("Bible"), tabla.Columnas().at(columna), fila, error.mensaje()));
}
