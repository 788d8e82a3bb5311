#include "modules/jet/FilasJet.h"

#include "modules/jet/DefinicionTablaJet.h"
#include "modules/jet/TextoJet.h"
#include "modules/jet/TiposJet.h"

#include <QDateTime>
#include <QUuid>
#include <QtEndian>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Row offsets: libmdb skips a row whose offset has this bit (it calls it "deleted").
constexpr quint16 FilaOmitida = 0x4000;
constexpr quint16 MascaraDesplazamiento = 0x1FFF;

struct TTablaMdb {
    MdbTableDef* Tabla = nullptr;
    ~TTablaMdb()
    {
        if (Tabla)
            mdb_free_tabledef(Tabla);
    }
};

MdbColumn* Columna(MdbTableDef* tabla, unsigned i)
{
    return static_cast<MdbColumn*>(g_ptr_array_index(tabla->columns, i));
}

// mdb_crack_row trusts the counts at both ends of a row; a damaged count would make it read
// outside the row (before the page, for Jet 3). Returns the row's column count.
int ValidarFila(
    const TPaginasJet& paginas, const MdbTableDef* tabla, const uchar* pagina, int inicio, int fin)
{
    const bool jet3 = paginas.Encabezado().Version == VersionJet3;
    const int largo = fin - inicio;
    const int largoCuenta = jet3 ? 1 : 2;
    if (largo < largoCuenta + 1)
        return -1;
    const int columnas = jet3 ? pagina[inicio] : qFromLittleEndian<quint16>(pagina + inicio);
    const int mascara = (columnas + 7) / 8;
    if (largoCuenta + mascara >= largo)
        return -1;
    if (tabla->num_var_cols == 0)
        return columnas;
    if (jet3) {
        const int variables = pagina[fin - 1 - mascara];
        const int saltos = (largo - 1) / 256;
        if (largoCuenta + 2 + mascara + saltos + variables > largo)
            return -1;
    } else {
        if (largoCuenta + mascara + 2 > largo)
            return -1;
        const int variables = qFromLittleEndian<quint16>(pagina + fin - mascara - 2);
        if (largoCuenta + mascara + 2 + 2 * (variables + 1) > largo)
            return -1;
    }
    return columnas;
}

QVariant Fecha(double dias)
{
    if (!std::isfinite(dias) || std::fabs(dias) > 3.0e6)
        return dias;
    // The fraction is the time of day even for dates before 1899-12-30.
    const double entero = std::trunc(dias);
    const qint64 milisegundos = std::llround(std::fabs(dias - entero) * 86400000.0);
    const QDateTime base(QDate(1899, 12, 30).addDays(qint64(entero)), QTime(0, 0));
    return base.addMSecs(milisegundos).toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

QVariant Valor(const TPaginasJet& paginas, MdbColumn* columna, QByteArrayView bytes, int inicio)
{
    const char* p = bytes.data();
    const auto exigir = [&](qsizetype largo) {
        if (bytes.size() < largo)
            ArchivoJetDanado(
                u"a value of column %1 is cut short"_s.arg(QString::fromUtf8(columna->name)));
    };
    const TEncabezadoJet& encabezado = paginas.Encabezado();
    switch (columna->col_type) {
    case TipoJetByte:
        exigir(1);
        return int(quint8(p[0]));
    case TipoJetEntero:
        exigir(2);
        return int(qFromLittleEndian<qint16>(p));
    case TipoJetLargo:
        exigir(4);
        return int(qFromLittleEndian<qint32>(p));
    case TipoJetMoneda:
        exigir(8);
        return double(qFromLittleEndian<qint64>(p)) / 10000.0;
    case TipoJetSimple:
        exigir(4);
        return double(qFromLittleEndian<float>(p));
    case TipoJetDoble:
        exigir(8);
        return qFromLittleEndian<double>(p);
    case TipoJetFecha:
        exigir(8);
        return Fecha(qFromLittleEndian<double>(p));
    case TipoJetTexto:
        return DecodificarTextoJet(bytes, encabezado.Version, encabezado.PaginaCodigos);
    case TipoJetMemo:
        return DecodificarTextoJet(
            LeerValorLargoJet(paginas, bytes), encabezado.Version, encabezado.PaginaCodigos);
    case TipoJetOle:
        return LeerValorLargoJet(paginas, bytes);
    case TipoJetGuid:
        exigir(16);
        return QUuid(qFromLittleEndian<quint32>(p), qFromLittleEndian<quint16>(p + 4),
            qFromLittleEndian<quint16>(p + 6), uchar(p[8]), uchar(p[9]), uchar(p[10]), uchar(p[11]),
            uchar(p[12]), uchar(p[13]), uchar(p[14]), uchar(p[15]))
            .toString()
            .toUpper();
    case TipoJetNumerico: {
        exigir(17);
        char* texto
            = mdb_numeric_to_string(paginas.Mdb(), inicio, columna->col_scale, columna->col_prec);
        const QString numero = QString::fromUtf8(texto);
        g_free(texto);
        return numero;
    }
    default:
        return bytes.toByteArray();
    }
}

} // namespace

void RecorrerFilasJet(TPaginasJet& paginas, qint64 paginaDefinicion, const QString& tabla,
    const std::function<void(const QVector<TColumnaJet>&)>& alAbrir,
    const std::function<void(const QVariantList&)>& porFila)
{
    MdbHandle* mdb = paginas.Mdb();
    ValidarDefinicionTablaJet(paginas, paginaDefinicion, tabla);

    MdbCatalogEntry entrada;
    std::memset(&entrada, 0, sizeof entrada);
    entrada.mdb = mdb;
    entrada.object_type = MDB_TABLE;
    entrada.table_pg = paginaDefinicion;
    qstrncpy(entrada.object_name, tabla.toUtf8().constData(), sizeof entrada.object_name);

    TTablaMdb definicion { mdb_read_table(&entrada) };
    MdbTableDef* t = definicion.Tabla;
    if (!t || !mdb_read_columns(t) || t->columns->len != t->num_cols)
        ArchivoJetDanado(u"the definition of table %1 cannot be read"_s.arg(tabla));
    if (!t->usage_map || t->map_sz < 5 || t->usage_map[0] > 1)
        ArchivoJetDanado(u"the page map of table %1 cannot be read"_s.arg(tabla));

    QVector<TColumnaJet> columnas;
    for (unsigned i = 0; i < t->num_cols; ++i)
        columnas.append({ QString::fromUtf8(Columna(t, i)->name), Columna(t, i)->col_type });
    alAbrir(columnas);

    const int tamanoPagina = paginas.TamanoPagina();
    const int desplazamientoFilas = mdb->fmt->row_count_offset;
    MdbField campos[MDB_MAX_COLS];
    QVariantList fila;
    mdb_rewind_table(t);
    while (mdb_read_next_dpg(t)) {
        const uchar* pagina = mdb->pg_buf;
        const int filas = qFromLittleEndian<quint16>(pagina + desplazamientoFilas);
        const int finTabla = desplazamientoFilas + 2 + 2 * filas;
        if (finTabla > tamanoPagina)
            ArchivoJetDanado(
                u"data page %1 of table %2 is overfull"_s.arg(t->cur_phys_pg).arg(tabla));
        for (int n = 0; n < filas; ++n) {
            const quint16 desplazamiento
                = qFromLittleEndian<quint16>(pagina + desplazamientoFilas + 2 + 2 * n);
            if (desplazamiento & FilaOmitida)
                continue;
            const int inicio = desplazamiento & MascaraDesplazamiento;
            const int fin = n == 0
                ? tamanoPagina
                : qFromLittleEndian<quint16>(pagina + desplazamientoFilas + 2 * n)
                    & MascaraDesplazamiento;
            if (inicio == fin)
                continue;
            const auto danada = [&] {
                ArchivoJetDanado(u"row %1 of data page %2 of table %3 cannot be read"_s.arg(n)
                                     .arg(t->cur_phys_pg)
                                     .arg(tabla));
            };
            if (inicio < finTabla || inicio > fin || fin > tamanoPagina)
                danada();
            const int columnasFila = ValidarFila(paginas, t, pagina, inicio, fin);
            if (columnasFila < 0 || mdb_crack_row(t, inicio, fin - inicio, campos) < 0)
                danada();

            fila.clear();
            for (unsigned i = 0; i < t->num_cols; ++i) {
                MdbColumn* columna = Columna(t, i);
                // A column added after the row was written is absent from it.
                const bool nulo = campos[i].is_null || columna->col_num >= columnasFila;
                if (columna->col_type == TipoJetBooleano) {
                    // Jet keeps a Boolean in the null mask: a set bit is true.
                    fila.append(nulo ? 0 : 1);
                } else if (nulo) {
                    fila.append(QVariant());
                } else {
                    if (campos[i].siz < 0 || campos[i].start < inicio
                        || campos[i].start + campos[i].siz > fin)
                        danada();
                    const QByteArrayView bytes(
                        reinterpret_cast<const char*>(pagina) + campos[i].start, campos[i].siz);
                    fila.append(Valor(paginas, columna, bytes, campos[i].start));
                }
            }
            porFila(fila);
        }
    }
}
