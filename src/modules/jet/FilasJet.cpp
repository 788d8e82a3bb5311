#include "modules/jet/FilasJet.h"

#include "modules/jet/DefinicionTablaJet.h"
#include "modules/jet/FilaPaginaJet.h"
#include "modules/jet/MapaUsoJet.h"
#include "modules/jet/TiposJet.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Row offsets: libmdb skips a row whose offset has this bit (it calls it "deleted").
constexpr quint16 FilaOmitida = 0x4000;
constexpr quint16 MascaraDesplazamiento = 0x1FFF;

// Whether a column's values are read as SQLite would keep them in a column declared TEXT:
// every type but whole numbers, money, floating point, OLE and binary.
bool ColumnaDeTexto(int tipoJet)
{
    static const QSet<int> NoTexto { TipoJetBooleano, TipoJetByte, TipoJetEntero, TipoJetLargo,
        TipoJetMoneda, TipoJetSimple, TipoJetDoble, TipoJetBinario, TipoJetOle };
    return !NoTexto.contains(tipoJet);
}

struct TTablaMdb {
    MdbTableDef* Tabla = nullptr;
    ~TTablaMdb()
    {
        if (Tabla)
            mdb_free_tabledef(Tabla);
    }
};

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
        const MdbColumn* columna = ColumnaMdb(tabla, i);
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

} // namespace

std::unique_ptr<TFilasModulo> FilasTablaJet(TPaginasJet& paginas, qint64 paginaDefinicion,
    const QString& tabla, const QStringList& nombres, QStringList& faltantes)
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
    QStringList columnas;
    QSet<QString> claves;
    for (unsigned i = 0; i < t->num_cols; ++i) {
        const QString nombre = QString::fromUtf8(ColumnaMdb(t, i)->name);
        const QString clave = nombre.toCaseFolded();
        if (nombre.isEmpty() || claves.contains(clave))
            ArchivoJetDanado(u"table %1 has two columns of one name or one without"_s.arg(tabla));
        claves.insert(clave);
        columnas.append(nombre);
    }
    const QStringList nombresLeidos = nombres.isEmpty() ? columnas : nombres;
    QVector<int> leidas; // column of the file for each column read, -1 when missing
    QVector<bool> deTexto;
    for (const QString& nombre : nombresLeidos) {
        const auto hallada = std::find_if(columnas.cbegin(), columnas.cend(),
            [&](const QString& c) { return c.compare(nombre, Qt::CaseInsensitive) == 0; });
        const qsizetype columna = hallada == columnas.cend() ? -1 : hallada - columnas.cbegin();
        leidas.append(int(columna));
        deTexto.append(columna >= 0 && ColumnaDeTexto(ColumnaMdb(t, unsigned(columna))->col_type));
        if (columna < 0)
            faltantes.append(nombre);
    }
    auto filas = std::make_unique<TFilasModulo>(nombresLeidos, false);

    std::vector<TCampoFila> campos(t->num_cols);
    std::vector<qint64> desplazamientos;
    TFilaPagina fila(paginas, t, campos.data());
    QByteArray utf8;
    const int tamanoPagina = paginas.TamanoPagina();
    const int desplazamientoFilas = mdb->fmt->row_count_offset;
    const QVector<qint64> paginasDatos
        = PaginasMapaUsoJet(paginas, QByteArrayView(t->usage_map, t->map_sz), tabla);
    for (const qint64 numeroPagina : paginasDatos) {
        const auto* pagina = reinterpret_cast<const uchar*>(paginas.Pagina(numeroPagina).data());
        const int cantidad
            = ValidarPaginaDatos(paginas, pagina, numeroPagina, paginaDefinicion, tabla);
        for (int n = 0; n < cantidad; ++n) {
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
            for (int i = 0; i < leidas.size(); ++i) {
                if (leidas[i] < 0)
                    filas->AgregarCelda(TCelda());
                else
                    fila.Agregar(leidas[i], deTexto[i], *filas, utf8);
            }
        }
    }
    return filas;
}
