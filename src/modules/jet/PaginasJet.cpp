#include "modules/jet/PaginasJet.h"

#include "modules/jet/Rc4Jet.h"
#include "texts/Errores.h"

#include <QtEndian>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Row offsets carry two flag bits above the offset.
constexpr int MascaraDesplazamiento = 0x1FFF;

// Undoes the RC4 encoding of pages 1 and up, and clears the database key in the encoded
// header block (a stream cipher: XOR with the plain key gives the encoding of zero).
void DecodificarPaginas(char* datos, const TEncabezadoJet& encabezado)
{
    for (qint64 n = 1; n < encabezado.Paginas; ++n) {
        char clave[4];
        qToLittleEndian(quint32(encabezado.ClaveBaseDatos ^ quint32(n)), clave);
        AplicarRc4(
            QByteArrayView(clave, 4), datos + n * encabezado.TamanoPagina, encabezado.TamanoPagina);
    }
    char clave[4];
    qToLittleEndian(encabezado.ClaveBaseDatos, clave);
    for (int i = 0; i < 4; ++i)
        datos[DisenoEncabezadoJet::ClaveBaseDatos + i] ^= clave[i];
}

} // namespace

void ArchivoJetDanado(const QString& causa)
{
    throw ErrorBaseDatos(u"The file is damaged: "_s + causa);
}

TPaginasJet::TPaginasJet(TBloqueMemoria contenido, const TEncabezadoJet& encabezado)
    : Contenido(std::move(contenido))
    , Datos(encabezado)
{
    if (Datos.ClaveBaseDatos != 0)
        DecodificarPaginas(Contenido.get(), Datos);
    Handle = mdb_open_buffer(
        Contenido.get(), size_t(Datos.Paginas * Datos.TamanoPagina), MDB_NOFLAGS);
    if (!Handle)
        throw ErrorBaseDatos(u"The file cannot be opened as a Jet database"_s);
    // libmdb read page 0 on its own; it must have seen what we checked, and no encoding.
    if (Handle->fmt->pg_size != Datos.TamanoPagina || Handle->f->db_key != 0
        || int(Handle->f->jet_version) != Datos.Version) {
        mdb_close(Handle);
        Handle = nullptr;
        throw ErrorBaseDatos(u"The file cannot be opened as a Jet database"_s);
    }
}

TPaginasJet::~TPaginasJet()
{
    if (Handle)
        mdb_close(Handle);
}

QByteArrayView TPaginasJet::Pagina(qint64 numero) const
{
    if (!PaginaValida(numero))
        ArchivoJetDanado(u"page %1 lies outside the file"_s.arg(numero));
    return QByteArrayView(Contenido.get() + numero * Datos.TamanoPagina, Datos.TamanoPagina);
}

void TPaginasJet::CargarPagina(qint64 numero)
{
    if (!PaginaValida(numero))
        ArchivoJetDanado(u"page %1 lies outside the file"_s.arg(numero));
    // What mdb_read_pg does, without the stdio stream libmdb reads its buffer through.
    std::memcpy(Handle->pg_buf, Contenido.get() + numero * Datos.TamanoPagina,
        size_t(Datos.TamanoPagina));
    Handle->cur_pg = quint32(numero);
    Handle->cur_pos = 0;
}

std::optional<QByteArrayView> TPaginasJet::Fila(QByteArrayView pagina, int fila) const
{
    const int desplazamientoFilas = Handle->fmt->row_count_offset;
    const int filas = qFromLittleEndian<quint16>(pagina.data() + desplazamientoFilas);
    const int finTabla = desplazamientoFilas + 2 + 2 * filas;
    if (fila < 0 || fila >= filas || finTabla > pagina.size())
        return std::nullopt;
    const auto desplazamiento = [&](int n) {
        return qFromLittleEndian<quint16>(pagina.data() + desplazamientoFilas + 2 + 2 * n)
            & MascaraDesplazamiento;
    };
    const int inicio = desplazamiento(fila);
    const int fin = fila == 0 ? int(pagina.size()) : desplazamiento(fila - 1);
    if (inicio < finTabla || inicio > fin || fin > pagina.size())
        return std::nullopt;
    return pagina.sliced(inicio, fin - inicio);
}
