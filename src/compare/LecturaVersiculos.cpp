#include "compare/LecturaVersiculos.h"

#include "texts/Errores.h"

TLecturaVersiculos::TLecturaVersiculos(TCompararBiblias& biblias)
    : Biblias(biblias)
{
}

TLecturaVersiculos::~TLecturaVersiculos()
{
    try {
        if (LibroOrigen != 0)
            Biblias.VersiculosOrigen.Cerrar();
        if (LibroComparar != 0)
            Biblias.VersiculosComparar.Cerrar();
    } catch (const ErrorQuelvaro&) {
        // closing a query that already failed has nothing left to report
    }
}

// Reading one book instead of the whole module keeps the view quick to open.
TVersiculosGrupo& TLecturaVersiculos::Versiculos(bool ranuraComparar, int libro)
{
    TBibliaConectada& cursor
        = ranuraComparar ? Biblias.VersiculosComparar : Biblias.VersiculosOrigen;
    int& abierto = ranuraComparar ? LibroComparar : LibroOrigen;
    std::optional<TVersiculosGrupo>& versiculos
        = ranuraComparar ? VersiculosComparar : VersiculosOrigen;
    if (abierto != libro) {
        abierto = 0;
        versiculos.reset();
        cursor.FijarSQL({ QStringLiteral("select [Book ID],Chapter,Verse,Scripture from Bible "
                                         "where [Book ID] = %1 order by [Book ID],Chapter,Verse;")
                              .arg(libro) });
        cursor.Abrir();
        abierto = libro;
        versiculos.emplace(cursor, ranuraComparar ? Biblias.RutaComparar() : Biblias.RutaOrigen());
    }
    return *versiculos;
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
    TVersiculosGrupo& grupo = Versiculos(ranuraComparar, libro);
    const bool hallado = alcance == TAlcance::Libro ? grupo.LocalizarLibro(libro)
        : alcance == TAlcance::Capitulo ? grupo.LocalizarCapitulo(libro, capitulo)
                                        : grupo.LocalizarVersiculo(libro, capitulo, versiculo);
    QVector<TFilaVersiculo> filas;
    if (!hallado)
        return filas;
    // The rows are in key order, so the matching ones follow the first.
    for (; !grupo.FinDeDatos(); grupo.Siguiente()) {
        TFilaVersiculo fila { grupo.Capitulo(), grupo.Versiculo(), {} };
        if (grupo.Libro() != libro
            || (alcance != TAlcance::Libro && fila.Capitulo != capitulo)
            || (alcance == TAlcance::Versiculo && fila.Versiculo != versiculo))
            break;
        fila.Texto = grupo.Texto().ComoTexto();
        filas.append(fila);
    }
    return filas;
}
