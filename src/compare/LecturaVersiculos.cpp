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

QVector<TFilaVersiculo> TLecturaVersiculos::Filas(
    bool ranuraComparar, int libro, int capitulo, int versiculo)
{
    TVersiculosGrupo& grupo = Versiculos(ranuraComparar, libro);
    const bool hallado = capitulo == 0 ? grupo.LocalizarLibro(libro)
        : versiculo == 0               ? grupo.LocalizarCapitulo(libro, capitulo)
                                       : grupo.LocalizarVersiculo(libro, capitulo, versiculo);
    QVector<TFilaVersiculo> filas;
    if (!hallado)
        return filas;
    // The rows are in key order, so the matching ones follow the first.
    for (; !grupo.FinDeDatos(); grupo.Siguiente()) {
        TFilaVersiculo fila { grupo.Capitulo(), grupo.Versiculo(), {} };
        if (grupo.Libro() != libro || (capitulo != 0 && fila.Capitulo != capitulo)
            || (versiculo != 0 && fila.Versiculo != versiculo))
            break;
        fila.Texto = grupo.Texto().ComoTexto();
        filas.append(fila);
    }
    return filas;
}
