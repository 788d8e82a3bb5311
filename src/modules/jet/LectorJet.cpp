#include "modules/jet/LectorJet.h"

#include "modules/jet/ArchivoJet.h"
#include "texts/Errores.h"

using namespace Qt::StringLiterals;

namespace {

// The columns of Bible that the program reads, as the queries of e-Sword 9 modules name them.
const QStringList ColumnasBiblia { u"Book ID"_s, u"Chapter"_s, u"Verse"_s, u"Scripture"_s };

// A copy of one cell of `origen` as the next cell of `destino`.
void CopiarCelda(const TFilasModulo& origen, qsizetype fila, int columna, TFilasModulo& destino)
{
    const TCelda& celda = origen.Celda(fila, columna);
    if (celda.ConBytes())
        destino.AgregarBytes(celda.Tipo, celda.Bytes, celda.Largo);
    else
        destino.AgregarCelda(celda);
}

} // namespace

TLectorJet::TLectorJet(const QString& ruta, const QString& password)
{
    QStringList faltantes;
    std::shared_ptr<const TFilasModulo> biblia;
    {
        // The file's memory goes once its tables are read.
        TArchivoJet archivo(ruta, password);
        // Details first: its absence is what an e-Sword 9 module without it reports first.
        Detalles = archivo.Filas(u"Details"_s, {}, faltantes);
        biblia = archivo.Filas(u"Bible"_s, ColumnasBiblia, faltantes);
    }
    Biblia = std::make_shared<const TVersiculos>(std::move(biblia));
    // The book list is read when the module opens; the rest of the columns, with the verses.
    if (faltantes.contains(ColumnasBiblia.first()))
        throw ErrorBaseDatos(u"no such column: "_s + ColumnasBiblia.first());
    ColumnaFaltante = faltantes.value(0);

    // One row per book, in verse order: the order of an SQL "group by".
    ListaLibros = std::make_unique<TFilasModulo>(QStringList { ColumnasBiblia.first() }, false);
    const TIndiceVersiculos& orden = Biblia->Orden;
    for (qsizetype posicion = 0; posicion < orden.Cantidad(); ++posicion) {
        if (posicion == 0 || orden.LibroEn(posicion) != orden.LibroEn(posicion - 1))
            CopiarCelda(*Biblia->Tabla, orden.Fila(posicion), ColumnaLibro, *ListaLibros);
    }
}

TDato TLectorJet::Detalle(const QString& campo) const
{
    return CampoDeDetalles(*Detalles, campo);
}

std::shared_ptr<const TVersiculos> TLectorJet::Versiculos(const TNumerosLibro&) const
{
    if (!ColumnaFaltante.isEmpty())
        throw ErrorBaseDatos(u"no such column: "_s + ColumnaFaltante);
    return Biblia;
}
