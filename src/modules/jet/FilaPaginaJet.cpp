#include "modules/jet/FilaPaginaJet.h"

#include "modules/jet/FilasJet.h"
#include "modules/jet/TextoJet.h"
#include "modules/jet/TiposJet.h"

#include <QDateTime>
#include <QUuid>
#include <QtEndian>

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Dates far outside the calendar stay numbers.
bool FechaEnRango(double dias)
{
    return std::isfinite(dias) && std::fabs(dias) <= 3.0e6;
}

// A real as SQLite keeps it: NaN as NULL, and in a column of text affinity as this text.
void AgregarReal(double real, bool deTexto, TFilasModulo& filas)
{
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

void TFilaPagina::Agregar(int i, bool deTexto, TFilasModulo& filas, QByteArray& utf8) const
{
    const int tipo = Tipo(i);
    // Jet keeps a Boolean in the null mask: a set bit is true.
    if (tipo != TipoJetBooleano && Nulo(i)) {
        filas.AgregarCelda(TCelda());
        return;
    }
    switch (tipo) {
    case TipoJetBooleano:
    case TipoJetByte:
    case TipoJetEntero:
    case TipoJetLargo:
        filas.AgregarCelda(TCelda::DeEntero(Entero(i)));
        return;
    case TipoJetMoneda:
    case TipoJetSimple:
    case TipoJetDoble:
        AgregarReal(Real(i), deTexto, filas);
        return;
    case TipoJetFecha:
        if (!FechaEnRango(Real(i))) {
            AgregarReal(Real(i), deTexto, filas);
            return;
        }
        [[fallthrough]];
    case TipoJetTexto:
    case TipoJetMemo:
    case TipoJetGuid:
    case TipoJetNumerico:
        TextoUtf8(i, utf8);
        filas.AgregarBytes(TTipoDato::Texto, utf8.constData(), qint32(utf8.size()));
        return;
    default: {
        QByteArray cadena;
        const QByteArrayView bytes
            = tipo == TipoJetOle ? LeerValorLargoJet(Paginas, Crudo(i, 0), cadena) : Crudo(i, 0);
        filas.AgregarBytes(TTipoDato::Blob, bytes.data(), qint32(bytes.size()));
    }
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
