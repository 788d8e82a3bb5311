#include "modules/jet/LectorJet.h"

#include "modules/jet/ArchivoJet.h"
#include "modules/jet/TiposJet.h"
#include "texts/Errores.h"

#include <QSet>

#include <sqlite3.h>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The columns of Bible that the program reads, as the queries of e-Sword 9 modules name them.
const QStringList ColumnasBiblia { u"Book ID"_s, u"Chapter"_s, u"Verse"_s, u"Scripture"_s };

// Whether a column's values are read as SQLite would keep them in a column declared TEXT:
// every type but whole numbers, money, floating point, OLE and binary.
bool ColumnaDeTexto(int tipoJet)
{
    static const QSet<int> NoTexto { TipoJetBooleano, TipoJetByte, TipoJetEntero, TipoJetLargo,
        TipoJetMoneda, TipoJetSimple, TipoJetDoble, TipoJetBinario, TipoJetOle };
    return !NoTexto.contains(tipoJet);
}

// A value as an e-Sword 9 module would store it (see FilasTablaJet); text and bytes go to
// `filas`. `utf8` is room reused from one text to the next.
void AgregarValor(
    const TFilaJet& fila, int columna, bool deTexto, TFilasModulo& filas, QByteArray& utf8)
{
    switch (fila.Clase(columna)) {
    case TClaseValorJet::Nulo:
        filas.AgregarCelda(TCelda());
        return;
    case TClaseValorJet::Entero:
        filas.AgregarCelda(TCelda::DeEntero(fila.Entero(columna)));
        return;
    case TClaseValorJet::Real: {
        const double real = fila.Real(columna);
        // SQLite keeps NaN as NULL; a column of text affinity keeps a number as this text
        if (std::isnan(real)) {
            filas.AgregarCelda(TCelda());
            return;
        }
        if (!deTexto) {
            filas.AgregarCelda(TCelda::DeReal(real));
            return;
        }
        const std::unique_ptr<char, decltype(&sqlite3_free)> texto(
            sqlite3_mprintf("%!.15g", real), sqlite3_free);
        if (!texto)
            throw std::bad_alloc();
        filas.AgregarBytes(TTipoDato::Texto, texto.get(), qint32(std::strlen(texto.get())));
        return;
    }
    case TClaseValorJet::Texto:
        fila.TextoUtf8(columna, utf8);
        filas.AgregarBytes(TTipoDato::Texto, utf8.constData(), qint32(utf8.size()));
        return;
    case TClaseValorJet::Bytes: {
        const QByteArray bytes = fila.Bytes(columna);
        filas.AgregarBytes(TTipoDato::Blob, bytes.constData(), qint32(bytes.size()));
        return;
    }
    }
}

} // namespace

std::unique_ptr<TFilasModulo> FilasTablaJet(
    TArchivoJet& archivo, const QString& tabla, const QStringList& nombres, QStringList& faltantes)
{
    std::unique_ptr<TFilasModulo> filas;
    QVector<int> leidas; // column of the file for each column read, -1 when missing
    QVector<bool> deTexto;
    QByteArray utf8;
    archivo.RecorrerTabla(
        tabla,
        [&](const QVector<TColumnaJet>& columnas) {
            QStringList nombresLeidos = nombres;
            for (int i = 0; nombres.isEmpty() && i < columnas.size(); ++i)
                nombresLeidos.append(columnas[i].Nombre);
            for (const QString& nombre : nombresLeidos) {
                const auto columna
                    = std::find_if(columnas.cbegin(), columnas.cend(), [&](const TColumnaJet& c) {
                          return c.Nombre.compare(nombre, Qt::CaseInsensitive) == 0;
                      });
                const bool hallada = columna != columnas.cend();
                leidas.append(hallada ? int(columna - columnas.cbegin()) : -1);
                deTexto.append(hallada && ColumnaDeTexto(columna->Tipo));
                if (!hallada)
                    faltantes.append(nombre);
            }
            filas = std::make_unique<TFilasModulo>(nombresLeidos, false);
        },
        [&](const TFilaJet& fila) {
            for (int i = 0; i < leidas.size(); ++i) {
                if (leidas[i] < 0)
                    filas->AgregarCelda(TCelda());
                else
                    AgregarValor(fila, leidas[i], deTexto[i], *filas, utf8);
            }
        });
    return filas;
}

namespace {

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
        Detalles = FilasTablaJet(archivo, u"Details"_s, {}, faltantes);
        biblia = FilasTablaJet(archivo, u"Bible"_s, ColumnasBiblia, faltantes);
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
