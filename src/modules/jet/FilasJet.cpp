#include "modules/jet/FilasJet.h"

#include "modules/jet/DefinicionTablaJet.h"
#include "modules/jet/MapaUsoJet.h"
#include "modules/jet/TextoJet.h"
#include "modules/jet/TiposJet.h"

#include <QDateTime>
#include <QSet>
#include <QUuid>
#include <QtEndian>

#include <cmath>
#include <vector>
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

// A page the usage map names must be a data page of this very table whose row offsets all lie
// in the page after its offset table; anything else is damage that libmdb would skip quietly,
// leaving rows out. Returns the page's row count.
int ValidarPaginaDatos(const TPaginasJet& paginas, const uchar* pagina, qint64 numero,
    qint64 paginaDefinicion, const QString& tabla)
{
    const int tamanoPagina = paginas.TamanoPagina();
    if (pagina[0] != MDB_PAGE_DATA || qFromLittleEndian<quint32>(pagina + 4) != paginaDefinicion)
        ArchivoJetDanado(
            u"page %1 named by the page map of table %2 is not one of its data pages"_s.arg(numero)
                .arg(tabla));
    const int desplazamientoFilas = paginas.Mdb()->fmt->row_count_offset;
    const int filas = qFromLittleEndian<quint16>(pagina + desplazamientoFilas);
    const int finTabla = desplazamientoFilas + 2 + 2 * filas;
    if (finTabla > tamanoPagina)
        ArchivoJetDanado(u"data page %1 of table %2 is overfull"_s.arg(numero).arg(tabla));
    for (int n = 0; n < filas; ++n) {
        const int desplazamiento
            = qFromLittleEndian<quint16>(pagina + desplazamientoFilas + 2 + 2 * n)
            & MascaraDesplazamiento;
        if (desplazamiento < finTabla || desplazamiento > tamanoPagina)
            ArchivoJetDanado(
                u"data page %1 of table %2 has a row outside the page"_s.arg(numero).arg(tabla));
    }
    return filas;
}

// Where each variable-length column of a row starts, read from the row's end as mdb_crack_row
// reads it; `variables` + 1 offsets, the last one the end of the last column.
void DesplazamientosVariables(bool jet3, const uchar* pagina, int inicio, int fin, int mascara,
    int variables, std::vector<qint64>& desplazamientos)
{
    desplazamientos.resize(size_t(variables) + 1);
    const int ultimo = fin - 1; // the row's last byte
    if (!jet3) {
        for (int i = 0; i <= variables; ++i)
            desplazamientos[i] = qFromLittleEndian<quint16>(pagina + ultimo - mascara - 3 - 2 * i);
        return;
    }
    // Jet 3: one byte each, and a table of jumps of 256 before them.
    int saltos = (fin - inicio - 1) / 256;
    const int puntero = ultimo - mascara - saltos - 1;
    if ((puntero - inicio - variables) / 256 < saltos)
        --saltos; // the last jump is a dummy
    int saltosUsados = 0;
    for (int i = 0; i <= variables; ++i) {
        while (saltosUsados < saltos && i == pagina[ultimo - mascara - saltosUsados - 1])
            ++saltosUsados;
        desplazamientos[i] = pagina[puntero - i] + saltosUsados * 256;
    }
}

// A field of a row: where its bytes lie in the page, and whether it is NULL.
struct TCampoFila {
    int Inicio = 0;
    int Largo = 0;
    bool Nulo = true;
};

// Cracks a row into its fields as mdb_crack_row would, reading the page where it lies instead
// of libmdb's page buffer. The counts at both ends of the row and the offsets of its columns
// are checked, so every field found lies in the row. Returns the row's column count, or -1 for
// a damaged row.
int CrackearFila(const TPaginasJet& paginas, MdbTableDef* tabla, const uchar* pagina, int inicio,
    int fin, TCampoFila* campos, std::vector<qint64>& desplazamientos)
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
    int variables = 0;
    if (tabla->num_var_cols > 0) {
        if (jet3) {
            variables = pagina[fin - 1 - mascara];
            const int saltos = (largo - 1) / 256;
            if (largoCuenta + 2 + mascara + saltos + variables > largo)
                return -1;
        } else {
            if (largoCuenta + mascara + 2 > largo)
                return -1;
            variables = qFromLittleEndian<quint16>(pagina + fin - mascara - 2);
            if (largoCuenta + mascara + 2 + 2 * (variables + 1) > largo)
                return -1;
        }
        DesplazamientosVariables(jet3, pagina, inicio, fin, mascara, variables, desplazamientos);
    }
    // One bit per column at the row's end, set when the value is there.
    const uchar* mascaraNulos = pagina + fin - mascara;
    const int fijas = columnas - variables;
    int fijasHalladas = 0;
    for (unsigned i = 0; i < tabla->num_cols; ++i) {
        const MdbColumn* columna = Columna(tabla, i);
        qint64 desde = 0;
        qint64 tamano = 0;
        bool presente = true;
        if (columna->is_fixed && fijasHalladas < fijas) {
            desde = columna->fixed_offset + largoCuenta;
            tamano = columna->col_size;
            ++fijasHalladas;
        } else if (!columna->is_fixed && static_cast<int>(columna->var_col_num) < variables) {
            desde = desplazamientos[columna->var_col_num];
            tamano = desplazamientos[columna->var_col_num + 1] - desde;
        } else {
            presente = false;
        }
        if (tamano < 0 || desde + tamano > largo)
            return -1;
        const int byte = columna->col_num / 8;
        campos[i].Inicio = presente ? inicio + int(desde) : 0;
        campos[i].Largo = int(tamano);
        campos[i].Nulo = !presente || byte >= mascara
            || (mascaraNulos[byte] & (1 << (columna->col_num % 8))) == 0;
    }
    return columnas;
}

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

// A row of a data page, its fields as CrackearFila found them.
class TFilaPagina final : public TFilaJet {
public:
    TFilaPagina(TPaginasJet& paginas, MdbTableDef* tabla, const TCampoFila* campos)
        : Paginas(paginas)
        , Tabla(tabla)
        , Campos(campos)
    {
    }

    void Fijar(qint64 numeroPagina, const uchar* pagina, int columnasFila)
    {
        NumeroPagina = numeroPagina;
        Pagina = pagina;
        ColumnasFila = columnasFila;
    }

    TClaseValorJet Clase(int i) const override
    {
        const int tipo = Columna(Tabla, i)->col_type;
        // Jet keeps a Boolean in the null mask: a set bit is true.
        if (tipo == TipoJetBooleano)
            return TClaseValorJet::Entero;
        if (Nulo(i))
            return TClaseValorJet::Nulo;
        switch (tipo) {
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

    qint64 Entero(int i) const override
    {
        switch (Columna(Tabla, i)->col_type) {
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

    double Real(int i) const override
    {
        switch (Columna(Tabla, i)->col_type) {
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

    void Texto(int i, QString& destino) const override
    {
        const TEncabezadoJet& encabezado = Paginas.Encabezado();
        switch (Columna(Tabla, i)->col_type) {
        case TipoJetTexto:
            DecodificarTextoJet(Crudo(i, 0), encabezado.Version, encabezado.PaginaCodigos, destino);
            return;
        case TipoJetMemo: {
            QByteArray cadena;
            DecodificarTextoJet(LeerValorLargoJet(Paginas, Crudo(i, 0), cadena), encabezado.Version,
                encabezado.PaginaCodigos, destino);
            return;
        }
        case TipoJetFecha:
            destino = TextoFecha(Real(i));
            return;
        case TipoJetGuid: {
            const char* p = Crudo(i, 16).data();
            destino = QUuid(qFromLittleEndian<quint32>(p), qFromLittleEndian<quint16>(p + 4),
                qFromLittleEndian<quint16>(p + 6), uchar(p[8]), uchar(p[9]), uchar(p[10]),
                uchar(p[11]), uchar(p[12]), uchar(p[13]), uchar(p[14]), uchar(p[15]))
                          .toString()
                          .toUpper();
            return;
        }
        case TipoJetNumerico: {
            Crudo(i, 17);
            const MdbColumn* columna = Columna(Tabla, i);
            // libmdb reads it from its page buffer
            Paginas.CargarPagina(NumeroPagina);
            char* texto = mdb_numeric_to_string(
                Paginas.Mdb(), Campos[i].Inicio, columna->col_scale, columna->col_prec);
            destino = QString::fromUtf8(texto);
            g_free(texto);
            return;
        }
        default:
            destino = u""_s;
        }
    }

    void TextoUtf8(int i, QByteArray& destino) const override
    {
        const TEncabezadoJet& encabezado = Paginas.Encabezado();
        switch (Columna(Tabla, i)->col_type) {
        case TipoJetTexto:
            DecodificarTextoJetUtf8(
                Crudo(i, 0), encabezado.Version, encabezado.PaginaCodigos, destino);
            return;
        case TipoJetMemo: {
            QByteArray cadena;
            DecodificarTextoJetUtf8(LeerValorLargoJet(Paginas, Crudo(i, 0), cadena),
                encabezado.Version, encabezado.PaginaCodigos, destino);
            return;
        }
        default: {
            QString texto;
            Texto(i, texto);
            CodificarUtf8(texto, destino);
        }
        }
    }

    QByteArray Bytes(int i) const override
    {
        if (Columna(Tabla, i)->col_type != TipoJetOle)
            return Crudo(i, 0).toByteArray();
        QByteArray cadena;
        return LeerValorLargoJet(Paginas, Crudo(i, 0), cadena).toByteArray();
    }

    // A column added after the row was written is absent from it.
    bool Nulo(int i) const
    {
        return Campos[i].Nulo || Columna(Tabla, i)->col_num >= ColumnasFila;
    }

private:
    // The field's bytes in the page, at least `minimo` of them.
    QByteArrayView Crudo(int i, qsizetype minimo) const
    {
        if (Campos[i].Largo < minimo)
            ArchivoJetDanado(u"a value of column %1 is cut short"_s.arg(
                QString::fromUtf8(Columna(Tabla, i)->name)));
        return QByteArrayView(reinterpret_cast<const char*>(Pagina) + Campos[i].Inicio, Campos[i].Largo);
    }

    TPaginasJet& Paginas;
    MdbTableDef* Tabla;
    const TCampoFila* Campos;
    qint64 NumeroPagina = 0;
    const uchar* Pagina = nullptr;
    int ColumnasFila = 0;
};

} // namespace

void RecorrerFilasJet(TPaginasJet& paginas, qint64 paginaDefinicion, const QString& tabla,
    const std::function<void(const QVector<TColumnaJet>&)>& alAbrir,
    const std::function<void(const TFilaJet&)>& porFila)
{
    MdbHandle* mdb = paginas.Mdb();
    ValidarDefinicionTablaJet(paginas, paginaDefinicion, tabla);

    MdbCatalogEntry entrada; // libmdb reads the file's handle through it
    std::memset(&entrada, 0, sizeof entrada);
    entrada.mdb = mdb;
    entrada.object_type = MDB_TABLE;
    entrada.table_pg = paginaDefinicion;
    qstrncpy(entrada.object_name, tabla.toUtf8().constData(), sizeof entrada.object_name);

    TTablaMdb definicion { mdb_read_table(&entrada) };
    MdbTableDef* t = definicion.Tabla;
    if (!t || !mdb_read_columns(t) || t->columns->len != t->num_cols)
        ArchivoJetDanado(u"the definition of table %1 cannot be read"_s.arg(tabla));
    if (!t->usage_map)
        ArchivoJetDanado(u"the page map of table %1 cannot be read"_s.arg(tabla));

    // Access names every column, and no two alike whatever their letter case.
    QVector<TColumnaJet> columnas;
    QSet<QString> nombres;
    for (unsigned i = 0; i < t->num_cols; ++i) {
        const QString nombre = QString::fromUtf8(Columna(t, i)->name);
        const QString clave = nombre.toCaseFolded();
        if (nombre.isEmpty() || nombres.contains(clave))
            ArchivoJetDanado(u"table %1 has two columns of one name or one without"_s.arg(tabla));
        nombres.insert(clave);
        columnas.append({ nombre, Columna(t, i)->col_type });
    }
    alAbrir(columnas);

    std::vector<TCampoFila> campos(t->num_cols);
    std::vector<qint64> desplazamientos;
    TFilaPagina fila(paginas, t, campos.data());
    const int tamanoPagina = paginas.TamanoPagina();
    const int desplazamientoFilas = mdb->fmt->row_count_offset;
    const QVector<qint64> paginasDatos
        = PaginasMapaUsoJet(paginas, QByteArrayView(t->usage_map, t->map_sz), tabla);
    for (const qint64 numeroPagina : paginasDatos) {
        const auto* pagina = reinterpret_cast<const uchar*>(paginas.Pagina(numeroPagina).data());
        const int filas = ValidarPaginaDatos(paginas, pagina, numeroPagina, paginaDefinicion, tabla);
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
            const int columnasFila = inicio > fin
                ? -1
                : CrackearFila(paginas, t, pagina, inicio, fin, campos.data(), desplazamientos);
            if (columnasFila < 0)
                ArchivoJetDanado(u"row %1 of data page %2 of table %3 cannot be read"_s.arg(n)
                                     .arg(numeroPagina)
                                     .arg(tabla));
            fila.Fijar(numeroPagina, pagina, columnasFila);
            porFila(fila);
        }
    }
}
