#include "modules/jet/FilaPaginaJet.h"

#include "modules/jet/FilasJet.h"
#include "modules/jet/TextoJet.h"
#include "modules/jet/TiposJet.h"

#include <QDateTime>
#include <QUuid>
#include <QtEndian>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Dates far outside the calendar stay numbers.
bool FechaEnRango(double dias)
{
    return std::isfinite(dias) && std::fabs(dias) <= 3.0e6;
}

QString TextoFecha(double dias)
{
    // The fraction is the time of day even for dates before 1899-12-30.
    const double entero = std::trunc(dias);
    const qint64 milisegundos = std::llround(std::fabs(dias - entero) * 86400000.0);
    const QDateTime base(QDate(1899, 12, 30).addDays(qint64(entero)), QTime(0, 0));
    return base.addMSecs(milisegundos).toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

} // namespace

TClaseValorJet TFilaPagina::Clase(int i) const
{
    // Jet keeps a Boolean in the null mask: a set bit is true.
    if (Tipo(i) == TipoJetBooleano)
        return TClaseValorJet::Entero;
    if (Nulo(i))
        return TClaseValorJet::Nulo;
    switch (Tipo(i)) {
    case TipoJetByte:
    case TipoJetEntero:
    case TipoJetLargo:
        return TClaseValorJet::Entero;
    case TipoJetMoneda:
    case TipoJetSimple:
    case TipoJetDoble:
        return TClaseValorJet::Real;
    case TipoJetFecha:
        return FechaEnRango(Real(i)) ? TClaseValorJet::Texto : TClaseValorJet::Real;
    case TipoJetTexto:
    case TipoJetMemo:
    case TipoJetGuid:
    case TipoJetNumerico:
        return TClaseValorJet::Texto;
    default:
        return TClaseValorJet::Bytes;
    }
}

qint64 TFilaPagina::Entero(int i) const
{
    switch (Tipo(i)) {
    case TipoJetBooleano:
        return Nulo(i) ? 0 : 1;
    case TipoJetByte:
        return quint8(Crudo(i, 1)[0]);
    case TipoJetEntero:
        return qFromLittleEndian<qint16>(Crudo(i, 2).data());
    case TipoJetLargo:
        return qFromLittleEndian<qint32>(Crudo(i, 4).data());
    default:
        return 0;
    }
}

double TFilaPagina::Real(int i) const
{
    switch (Tipo(i)) {
    case TipoJetMoneda:
        return double(qFromLittleEndian<qint64>(Crudo(i, 8).data())) / 10000.0;
    case TipoJetSimple:
        return double(qFromLittleEndian<float>(Crudo(i, 4).data()));
    case TipoJetDoble:
    case TipoJetFecha:
        return qFromLittleEndian<double>(Crudo(i, 8).data());
    default:
        return 0;
    }
}

void TFilaPagina::TextoUtf8(int i, QByteArray& destino) const
{
    const TEncabezadoJet& encabezado = Paginas.Encabezado();
    QByteArray cadena;
    switch (Tipo(i)) {
    case TipoJetTexto:
        DecodificarTextoJetUtf8(Crudo(i, 0), encabezado.Version, encabezado.PaginaCodigos, destino);
        return;
    case TipoJetMemo:
        DecodificarTextoJetUtf8(LeerValorLargoJet(Paginas, Crudo(i, 0), cadena), encabezado.Version,
            encabezado.PaginaCodigos, destino);
        return;
    default:
        CodificarUtf8(TextoNoAlmacenado(i), destino);
    }
}

QString TFilaPagina::TextoNoAlmacenado(int i) const
{
    switch (Tipo(i)) {
    case TipoJetFecha:
        return TextoFecha(Real(i));
    case TipoJetGuid: {
        const char* p = Crudo(i, 16).data();
        return QUuid(qFromLittleEndian<quint32>(p), qFromLittleEndian<quint16>(p + 4),
            qFromLittleEndian<quint16>(p + 6), uchar(p[8]), uchar(p[9]), uchar(p[10]), uchar(p[11]),
            uchar(p[12]), uchar(p[13]), uchar(p[14]), uchar(p[15]))
            .toString()
            .toUpper();
    }
    case TipoJetNumerico: {
        Crudo(i, 17);
        const MdbColumn* columna = ColumnaMdb(Tabla, unsigned(i));
        // libmdb reads it from its page buffer
        Paginas.CargarPagina(NumeroPagina);
        char* texto = mdb_numeric_to_string(
            Paginas.Mdb(), Campos[i].Inicio, columna->col_scale, columna->col_prec);
        const QString numero = QString::fromUtf8(texto);
        g_free(texto);
        return numero;
    }
    default:
        return {};
    }
}

QByteArray TFilaPagina::Bytes(int i) const
{
    if (Tipo(i) != TipoJetOle)
        return Crudo(i, 0).toByteArray();
    QByteArray cadena;
    return LeerValorLargoJet(Paginas, Crudo(i, 0), cadena).toByteArray();
}

bool TFilaPagina::Nulo(int i) const
{
    return Campos[i].Nulo || ColumnaMdb(Tabla, unsigned(i))->col_num >= ColumnasFila;
}

QByteArrayView TFilaPagina::Crudo(int i, qsizetype minimo) const
{
    if (Campos[i].Largo < minimo)
        ArchivoJetDanado(u"a value of column %1 is cut short"_s.arg(
            QString::fromUtf8(ColumnaMdb(Tabla, unsigned(i))->name)));
    return QByteArrayView(
        reinterpret_cast<const char*>(Pagina) + Campos[i].Inicio, Campos[i].Largo);
}
