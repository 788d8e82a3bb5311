/*
 * Reads verse rows back from either module slot, by book, chapter or verse. The three public
 * readers differ only in the scope they hand to Filas, which gets the book through Libro, finds
 * the first matching row and collects rows until one falls outside the scope. Libro holds one book
 * per slot, so repeated requests for the same book cost one read, and a request for another book
 * replaces it.
 */
#include "compare/LecturaVersiculos.h"

#include "compare/TextoComparado.h"
#include "modules/VersiculosGrupo.h"

TLecturaVersiculos::TLecturaVersiculos(TCompararBiblias& biblias)
    : Biblias(biblias)
{
}

// Reading one book instead of the whole module keeps the view quick to open.
const TLecturaVersiculos::TLibroLeido& TLecturaVersiculos::Libro(bool ranuraComparar, int libro)
{
    TLibroLeido& leido = ranuraComparar ? Comparar : Origen;
    // An unread slot has book number 0, so the pointer is tested too: a first request for book 0
    // must still read.
    if (leido.Libro != libro || !leido.Versiculos) {
        // Emptied before the read and numbered after it, so a read that throws leaves no old rows
        // under a new number.
        leido = {};
        const ILectorModulo& lector
            = ranuraComparar ? Biblias.LectorComparar() : Biblias.LectorOrigen();
        leido.Versiculos = lector.Versiculos({ quint8(libro) });
        leido.Libro = libro;
    }
    return leido;
}

QVector<TFilaVersiculo> TLecturaVersiculos::FilasLibro(bool ranuraComparar, int libro)
{
    return Filas(ranuraComparar, TAlcance::Libro, libro, 0, 0);
}

QVector<TFilaVersiculo> TLecturaVersiculos::FilasCapitulo(
    bool ranuraComparar, int libro, int capitulo)
{
    return Filas(ranuraComparar, TAlcance::Capitulo, libro, capitulo, 0);
}

QVector<TFilaVersiculo> TLecturaVersiculos::FilasVersiculo(
    bool ranuraComparar, int libro, int capitulo, int versiculo)
{
    return Filas(ranuraComparar, TAlcance::Versiculo, libro, capitulo, versiculo);
}

QVector<TFilaVersiculo> TLecturaVersiculos::Filas(
    bool ranuraComparar, TAlcance alcance, int libro, int capitulo, int versiculo)
{
    TVersiculosGrupo grupo(*Libro(ranuraComparar, libro).Versiculos, { quint8(libro) },
        ranuraComparar ? Biblias.RutaComparar() : Biblias.RutaOrigen());
    const bool hallado = alcance == TAlcance::Libro ? grupo.LocalizarLibro(libro)
        : alcance == TAlcance::Capitulo ? grupo.LocalizarCapitulo(libro, capitulo)
                                        : grupo.LocalizarVersiculo(libro, capitulo, versiculo);
    QVector<TFilaVersiculo> filas;
    if (!hallado)
        return filas;
    // The rows are in verse order, so the matching ones follow the first.
    for (; !grupo.FinDeDatos(); grupo.Siguiente()) {
        TFilaVersiculo fila { grupo.Capitulo(), grupo.Versiculo(), {} };
        // Asked for chapter 3, the loop keeps each row of chapter 3 and stops at 4:1. A verse
        // stored twice gives two rows.
        if (grupo.Libro() != libro
            || (alcance != TAlcance::Libro && fila.Capitulo != capitulo)
            || (alcance == TAlcance::Versiculo && fila.Versiculo != versiculo))
            break;
        fila.Texto = TextoSinPerdida(grupo.Texto());
        filas.append(fila);
    }
    return filas;
}
