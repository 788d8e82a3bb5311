#include "modules/jet/PaginasJet.h"

#include "texts/Errores.h"

#include <QFile>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {
// Row offsets carry two flag bits above the offset.
constexpr int MascaraDesplazamiento = 0x1FFF;
} // namespace

void ArchivoJetDanado(const QString& causa)
{
    throw ErrorBaseDatos(u"The file is damaged: "_s + causa);
}

TPaginasJet::TPaginasJet(const QString& ruta, const TEncabezadoJet& encabezado)
    : Datos(encabezado)
{
    Handle = mdb_open(QFile::encodeName(ruta).constData(), MDB_NOFLAGS);
    if (!Handle)
        throw ErrorBaseDatos(u"The file cannot be opened as a Jet database"_s);
    // libmdb read page 0 on its own; it must have seen what we checked.
    if (Handle->fmt->pg_size != Datos.TamanoPagina || Handle->f->db_key != Datos.ClaveBaseDatos
        || int(Handle->f->jet_version) != Datos.Version) {
        mdb_close(Handle);
        Handle = nullptr;
        throw ErrorBaseDatos(u"The file changed while it was being opened"_s);
    }
}

TPaginasJet::~TPaginasJet()
{
    if (Handle)
        mdb_close(Handle);
}

QByteArray TPaginasJet::Pagina(qint64 numero) const
{
    if (numero == NumeroUltima)
        return Ultima;
    if (!PaginaValida(numero))
        ArchivoJetDanado(u"page %1 lies outside the file"_s.arg(numero));
    if (mdb_read_alt_pg(Handle, numero) != Datos.TamanoPagina)
        ArchivoJetDanado(u"page %1 cannot be read"_s.arg(numero));
    Ultima = QByteArray(reinterpret_cast<const char*>(Handle->alt_pg_buf), Datos.TamanoPagina);
    NumeroUltima = numero;
    return Ultima;
}

std::optional<QByteArray> TPaginasJet::Fila(const QByteArray& pagina, int fila) const
{
    const int desplazamientoFilas = Handle->fmt->row_count_offset;
    const int filas = qFromLittleEndian<quint16>(pagina.constData() + desplazamientoFilas);
    const int finTabla = desplazamientoFilas + 2 + 2 * filas;
    if (fila < 0 || fila >= filas || finTabla > pagina.size())
        return std::nullopt;
    const auto desplazamiento = [&](int n) {
        return qFromLittleEndian<quint16>(pagina.constData() + desplazamientoFilas + 2 + 2 * n)
            & MascaraDesplazamiento;
    };
    const int inicio = desplazamiento(fila);
    const int fin = fila == 0 ? int(pagina.size()) : desplazamiento(fila - 1);
    if (inicio < finTabla || inicio > fin || fin > pagina.size())
        return std::nullopt;
    return pagina.mid(inicio, fin - inicio);
}
