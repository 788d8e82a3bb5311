#include "modules/jet/DefinicionTablaJet.h"

#include <QSet>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

constexpr char PaginaDefinicion = 0x02;
// A definition spanning more pages than this is not one a Bible module could hold.
constexpr int MaximoPaginasDefinicion = 64;

class TCadenaDefinicion {
public:
    TCadenaDefinicion(const TPaginasJet& paginas, qint64 primera, const QString& tabla)
        : Paginas(paginas)
        , Tabla(tabla)
    {
        Agregar(primera);
    }

    // Makes sure the definition bytes [0, fin) are in the chain, as libmdb reads them: the
    // first page whole, each following page after its 8-byte header.
    void Asegurar(qint64 fin)
    {
        while (Bytes.size() < fin) {
            const qint64 siguiente = qFromLittleEndian<quint32>(Ultima.data() + 4);
            if (!Paginas.PaginaValida(siguiente) || Visitadas.contains(siguiente)
                || Visitadas.size() >= MaximoPaginasDefinicion)
                ArchivoJetDanado(u"the definition of table %1 is cut short"_s.arg(Tabla));
            Agregar(siguiente);
        }
    }

    quint32 Entero(qint64 desde, int largo)
    {
        Asegurar(desde + largo);
        const char* p = Bytes.constData() + desde;
        return largo == 1 ? quint8(*p)
            : largo == 2  ? qFromLittleEndian<quint16>(p)
                          : qFromLittleEndian<quint32>(p);
    }

private:
    void Agregar(qint64 numero)
    {
        if (!Paginas.PaginaValida(numero))
            ArchivoJetDanado(u"the definition of table %1 lies outside the file"_s.arg(Tabla));
        Ultima = Paginas.Pagina(numero);
        if (Ultima[0] != PaginaDefinicion)
            ArchivoJetDanado(u"page %1 is not the definition of table %2"_s.arg(numero).arg(Tabla));
        Bytes += Visitadas.isEmpty() ? Ultima : Ultima.sliced(8);
        Visitadas.insert(numero);
    }

    const TPaginasJet& Paginas;
    const QString& Tabla;
    QByteArray Bytes;
    QByteArrayView Ultima;
    QSet<qint64> Visitadas;
};

} // namespace

void ValidarDefinicionTablaJet(const TPaginasJet& paginas, qint64 pagina, const QString& tabla)
{
    const MdbFormatConstants& formato = *paginas.Mdb()->fmt;
    TCadenaDefinicion definicion(paginas, pagina, tabla);

    const quint32 columnas = definicion.Entero(formato.tab_num_cols_offset, 2);
    const quint32 columnasVariables = definicion.Entero(formato.tab_num_cols_offset - 2, 2);
    const quint32 indicesReales = definicion.Entero(formato.tab_num_ridxs_offset, 4);
    if (columnas == 0 || columnas > MDB_MAX_COLS || columnasVariables > columnas)
        ArchivoJetDanado(u"table %1 has an impossible number of columns"_s.arg(tabla));
    if (indicesReales > 1000)
        ArchivoJetDanado(u"table %1 has an impossible number of indexes"_s.arg(tabla));

    qint64 posicion = formato.tab_cols_start_offset
        + qint64(indicesReales) * formato.tab_ridx_entry_size
        + qint64(columnas) * formato.tab_col_entry_size;
    const int largoLongitudNombre = paginas.Encabezado().Version == VersionJet3 ? 1 : 2;
    for (quint32 i = 0; i < columnas; ++i) {
        const quint32 largoNombre = definicion.Entero(posicion, largoLongitudNombre);
        posicion += largoLongitudNombre + largoNombre;
        definicion.Asegurar(posicion);
    }

    // libmdb copies both page maps from the rows these point to (page in the high 24 bits).
    for (const int puntero : { formato.tab_usage_map_offset, formato.tab_free_map_offset }) {
        const quint32 paginaFila = definicion.Entero(puntero, 4);
        const qint64 paginaMapa = paginaFila >> 8;
        if (!paginas.PaginaValida(paginaMapa)
            || !paginas.Fila(paginas.Pagina(paginaMapa), int(paginaFila & 0xFF)))
            ArchivoJetDanado(u"the page map of table %1 cannot be read"_s.arg(tabla));
    }
}
