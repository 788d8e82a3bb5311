#include "compare/LecturaVersiculos.h"

#include "texts/Errores.h"

namespace {

const QString CampoLibro = QStringLiteral("Book ID");
const QString CampoCapitulo = QStringLiteral("Chapter");
const QString CampoVersiculo = QStringLiteral("Verse");
const QString CampoTexto = QStringLiteral("Scripture");

} // namespace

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
TBibliaConectada& TLecturaVersiculos::Cursor(bool ranuraComparar, int libro)
{
    TBibliaConectada& cursor
        = ranuraComparar ? Biblias.VersiculosComparar : Biblias.VersiculosOrigen;
    int& abierto = ranuraComparar ? LibroComparar : LibroOrigen;
    if (abierto != libro) {
        abierto = 0;
        cursor.FijarSQL({ QStringLiteral("select [Book ID],Chapter,Verse,Scripture from Bible "
                                         "where [Book ID] = %1 order by [Book ID],Chapter,Verse;")
                              .arg(libro) });
        cursor.Abrir();
        abierto = libro;
    }
    return cursor;
}

QVector<TFilaVersiculo> TLecturaVersiculos::Filas(
    bool ranuraComparar, int libro, int capitulo, int versiculo)
{
    TBibliaConectada& cursor = Cursor(ranuraComparar, libro);
    const bool hallado = capitulo == 0 ? cursor.Localizar(QStringLiteral("BOOK ID"), libro)
        : versiculo == 0
        ? cursor.Localizar(QStringLiteral("BOOK ID;CHAPTER"), { libro, capitulo })
        : cursor.Localizar(QStringLiteral("BOOK ID;CHAPTER;VERSE"), { libro, capitulo, versiculo });
    QVector<TFilaVersiculo> filas;
    if (!hallado)
        return filas;
    // The rows are in key order, so the matching ones follow the first.
    for (; !cursor.FinDeDatos(); cursor.Siguiente()) {
        TFilaVersiculo fila { cursor.Campo(CampoCapitulo).ComoEntero(),
            cursor.Campo(CampoVersiculo).ComoEntero(), {} };
        if (cursor.Campo(CampoLibro).ComoEntero() != libro
            || (capitulo != 0 && fila.Capitulo != capitulo)
            || (versiculo != 0 && fila.Versiculo != versiculo))
            break;
        fila.Texto = cursor.Campo(CampoTexto).ComoTexto();
        filas.append(fila);
    }
    return filas;
}
