#include "modules/jet/TablaVirtualJet.h"

#include "modules/FilasConsulta.h"
#include "modules/jet/TiposJet.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <type_traits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype MaximoColumnasClave = 3;
// Bits of a plan's idxNum: the rows in key order; only those whose first key column equals
// argv[0], a value or, with PlanLista, an IN list.
constexpr int PlanOrdenClave = 1;
constexpr int PlanIgualPrimera = 2;
constexpr int PlanLista = 4;

QString CitarNombreSqlite(const QString& nombre)
{
    return u'"' + QString(nombre).replace(u'"', u"\"\""_s) + u'"';
}

QString TipoSqlite(int tipoJet)
{
    switch (tipoJet) {
    case TipoJetBooleano:
    case TipoJetByte:
    case TipoJetEntero:
    case TipoJetLargo:
        return u"INTEGER"_s;
    case TipoJetMoneda:
    case TipoJetSimple:
    case TipoJetDoble:
        return u"REAL"_s;
    case TipoJetBinario:
    case TipoJetOle:
        return u"BLOB"_s;
    default:
        return u"TEXT"_s;
    }
}

// Key columns hold bytes, 16-bit or 32-bit integers; a missing value (NULL) sorts first, as
// SQLite sorts it.
bool EnteroClave(int tipoJet)
{
    return tipoJet == TipoJetByte || tipoJet == TipoJetEntero || tipoJet == TipoJetLargo;
}

using TClaveFila = std::array<std::optional<qint32>, MaximoColumnasClave>;

struct TTabla {
    QString Nombre;
    QByteArray Declaracion; // for sqlite3_declare_vtab
    QVector<int> Clave; // column numbers; empty without a key
    // Every value of every row in file order, decoded when the module opened, text as UTF-8.
    // Queries are handed the values where they lie.
    TFilasConsulta Filas;
    std::vector<qint32> OrdenClave; // row numbers in key order, with a key

    std::optional<qint32> ParteClave(qint32 fila, qsizetype parte) const
    {
        const TCelda& celda = Filas.Celda(fila, Clave.at(parte));
        return celda.Tipo == TTipoDato::Nulo ? std::nullopt : std::optional(qint32(celda.Entero));
    }
    TClaveFila ClaveFila(qint32 fila) const
    {
        TClaveFila clave;
        for (qsizetype k = 0; k < Clave.size(); ++k)
            clave[k] = ParteClave(fila, k);
        return clave;
    }
};

// The tables of one file, which the connection keeps while it lives.
struct TTablasServidas {
    std::vector<std::unique_ptr<TTabla>> Tablas;

    TTabla* Buscar(const QString& nombre) const
    {
        for (const auto& tabla : Tablas) {
            if (tabla->Nombre.compare(nombre, Qt::CaseInsensitive) == 0)
                return tabla.get();
        }
        return nullptr;
    }
};

// The table's declaration, column names and key from its columns; `declaradaTexto` gets, by
// column, whether it is declared TEXT.
void Definir(TTabla& tabla, const QVector<TColumnaJet>& columnas, const QStringList& clave,
    QVector<bool>& declaradaTexto)
{
    QStringList definiciones;
    for (const TColumnaJet& columna : columnas) {
        const QString tipo = TipoSqlite(columna.Tipo);
        definiciones.append(CitarNombreSqlite(columna.Nombre) + u' ' + tipo);
        declaradaTexto.append(tipo == u"TEXT"_s);
        tabla.Filas.Columnas.append(columna.Nombre);
    }
    tabla.Declaracion = u"CREATE TABLE x (%1)"_s.arg(definiciones.join(u", "_s)).toUtf8();
    for (const QString& nombre : clave.mid(0, MaximoColumnasClave)) {
        const auto columna = std::find_if(columnas.cbegin(), columnas.cend(),
            [&](const TColumnaJet& c) { return c.Nombre.compare(nombre, Qt::CaseInsensitive) == 0; });
        if (columna == columnas.cend() || !EnteroClave(columna->Tipo)) {
            tabla.Clave.clear();
            break;
        }
        tabla.Clave.append(int(columna - columnas.cbegin()));
    }
}

// A value as the table serves it; its text or bytes go to `filas`. `utf8` is room reused from
// one text to the next.
TCelda CeldaServida(const TFilaJet& fila, int columna, bool declaradaTexto, TFilasConsulta& filas,
    QByteArray& utf8)
{
    TCelda celda;
    switch (fila.Clase(columna)) {
    case TClaseValorJet::Nulo:
        return celda;
    case TClaseValorJet::Entero:
        celda.Tipo = TTipoDato::Entero;
        celda.Entero = fila.Entero(columna);
        return celda;
    case TClaseValorJet::Real: {
        const double real = fila.Real(columna);
        // SQLite keeps NaN as NULL; a column of text affinity keeps a number as this text
        if (!declaradaTexto || std::isnan(real)) {
            celda.Tipo = TTipoDato::Real;
            celda.Real = real;
            return celda;
        }
        const std::unique_ptr<char, decltype(&sqlite3_free)> texto(
            sqlite3_mprintf("%!.15g", real), sqlite3_free);
        if (!texto)
            throw std::bad_alloc();
        celda.Tipo = TTipoDato::Texto;
        filas.GuardarBytes(celda, texto.get(), qint32(std::strlen(texto.get())));
        return celda;
    }
    case TClaseValorJet::Texto:
        fila.TextoUtf8(columna, utf8);
        celda.Tipo = TTipoDato::Texto;
        filas.GuardarBytes(celda, utf8.constData(), qint32(utf8.size()));
        return celda;
    case TClaseValorJet::Bytes: {
        const QByteArray bytes = fila.Bytes(columna);
        celda.Tipo = TTipoDato::Blob;
        filas.GuardarBytes(celda, bytes.constData(), qint32(bytes.size()));
        return celda;
    }
    }
    return celda;
}

std::unique_ptr<TTabla> LeerTabla(TArchivoJet& archivo, const TTablaServidaJet& pedida)
{
    auto tabla = std::make_unique<TTabla>();
    tabla->Nombre = pedida.Nombre;
    QVector<bool> declaradaTexto;
    QByteArray utf8;
    archivo.RecorrerTabla(
        pedida.Nombre,
        [&](const QVector<TColumnaJet>& columnas) {
            Definir(*tabla, columnas, pedida.Clave, declaradaTexto);
        },
        [&](const TFilaJet& fila) {
            for (int i = 0; i < declaradaTexto.size(); ++i)
                tabla->Filas.AgregarCelda(
                    CeldaServida(fila, i, declaradaTexto.at(i), tabla->Filas, utf8));
        });

    if (!tabla->Clave.isEmpty()) {
        tabla->OrdenClave.resize(size_t(tabla->Filas.CantidadFilas()));
        std::iota(tabla->OrdenClave.begin(), tabla->OrdenClave.end(), 0);
        const auto menor = [&tabla = *tabla](qint32 a, qint32 b) {
            return tabla.ClaveFila(a) < tabla.ClaveFila(b);
        };
        // Modules are mostly stored in key order already.
        if (!std::is_sorted(tabla->OrdenClave.cbegin(), tabla->OrdenClave.cend(), menor))
            std::stable_sort(tabla->OrdenClave.begin(), tabla->OrdenClave.end(), menor);
    }
    return tabla;
}

struct TTablaVirtual {
    sqlite3_vtab Base {};
    TTabla* Tabla = nullptr;
};

// Stretches [first, second) of the rows in the cursor's order; the cursor keeps none empty.
using TTramos = std::vector<std::pair<size_t, size_t>>;

struct TCursor {
    sqlite3_vtab_cursor Base {};
    TTabla* Tabla = nullptr;
    bool EnOrdenClave = false;
    TTramos Tramos;
    size_t Tramo = 0;
    size_t Posicion = 0;
};

static_assert(std::is_standard_layout_v<TTablaVirtual> && std::is_standard_layout_v<TCursor>);

TTabla& TablaDe(sqlite3_vtab* tablaVirtual)
{
    return *reinterpret_cast<TTablaVirtual*>(tablaVirtual)->Tabla;
}

TCursor& CursorDe(sqlite3_vtab_cursor* cursor)
{
    return *reinterpret_cast<TCursor*>(cursor);
}

qint32 NumeroFila(const TCursor& cursor)
{
    return cursor.EnOrdenClave ? cursor.Tabla->OrdenClave[cursor.Posicion]
                               : qint32(cursor.Posicion);
}

int Conectar(sqlite3* base, void* datos, int argc, const char* const* argv,
    sqlite3_vtab** tablaVirtual, char** error)
{
    // argv[2] is the name the table is created under
    TTabla* tabla
        = argc > 2 ? static_cast<TTablasServidas*>(datos)->Buscar(QString::fromUtf8(argv[2])) : nullptr;
    if (!tabla) {
        *error = sqlite3_mprintf("no such table: %s", argc > 2 ? argv[2] : "");
        return SQLITE_ERROR;
    }
    const int resultado = sqlite3_declare_vtab(base, tabla->Declaracion.constData());
    if (resultado != SQLITE_OK) {
        *error = sqlite3_mprintf("%s", sqlite3_errmsg(base));
        return resultado;
    }
    auto* nueva = new (std::nothrow) TTablaVirtual;
    if (!nueva)
        return SQLITE_NOMEM;
    nueva->Tabla = tabla;
    *tablaVirtual = &nueva->Base;
    return SQLITE_OK;
}

int Desconectar(sqlite3_vtab* tablaVirtual)
{
    delete reinterpret_cast<TTablaVirtual*>(tablaVirtual);
    return SQLITE_OK;
}

int ElegirPlan(sqlite3_vtab* tablaVirtual, sqlite3_index_info* plan)
{
    const TTabla& tabla = TablaDe(tablaVirtual);
    plan->estimatedRows = sqlite3_int64(tabla.Filas.CantidadFilas());
    plan->estimatedCost = double(tabla.Filas.CantidadFilas());
    // A verse group asks for some books: only their rows are read. SQLite still checks each
    // row against the condition (omit stays 0), so the rows left out need only be surely out.
    for (int i = 0; i < plan->nConstraint && !tabla.Clave.isEmpty(); ++i) {
        const auto& condicion = plan->aConstraint[i];
        if (!condicion.usable || condicion.iColumn != tabla.Clave.first()
            || condicion.op != SQLITE_INDEX_CONSTRAINT_EQ)
            continue;
        plan->aConstraintUsage[i].argvIndex = 1;
        plan->idxNum = PlanOrdenClave | PlanIgualPrimera | (sqlite3_vtab_in(plan, i, 1) ? PlanLista : 0);
        plan->estimatedRows /= 10;
        plan->estimatedCost /= 10;
        break;
    }
    bool enOrden = plan->nOrderBy > 0 && plan->nOrderBy <= tabla.Clave.size();
    for (int i = 0; enOrden && i < plan->nOrderBy; ++i)
        enOrden = plan->aOrderBy[i].iColumn == tabla.Clave.at(i) && !plan->aOrderBy[i].desc;
    if (enOrden) {
        plan->idxNum |= PlanOrdenClave;
        plan->orderByConsumed = 1;
    }
    return SQLITE_OK;
}

int AbrirCursor(sqlite3_vtab* tablaVirtual, sqlite3_vtab_cursor** cursor)
{
    auto* nuevo = new (std::nothrow) TCursor;
    if (!nuevo)
        return SQLITE_NOMEM;
    nuevo->Tabla = &TablaDe(tablaVirtual);
    *cursor = &nuevo->Base;
    return SQLITE_OK;
}

int CerrarCursor(sqlite3_vtab_cursor* cursor)
{
    delete reinterpret_cast<TCursor*>(cursor);
    return SQLITE_OK;
}

// The whole numbers a condition compares the first key column with; false for another value,
// which a row might equal too.
bool AgregarEntero(sqlite3_value* valor, std::vector<qint64>& enteros)
{
    if (sqlite3_value_type(valor) != SQLITE_INTEGER)
        return false;
    enteros.push_back(sqlite3_value_int64(valor));
    return true;
}

// The stretches of the key order whose first key column is one of `enteros`.
TTramos TramosIguales(const TTabla& tabla, std::vector<qint64> enteros)
{
    std::sort(enteros.begin(), enteros.end());
    enteros.erase(std::unique(enteros.begin(), enteros.end()), enteros.end());
    const auto menor = [&tabla](qint32 fila, qint64 valor) {
        const std::optional<qint32> primera = tabla.ParteClave(fila, 0);
        return !primera || *primera < valor;
    };
    const auto mayor = [&tabla](qint64 valor, qint32 fila) {
        const std::optional<qint32> primera = tabla.ParteClave(fila, 0);
        return primera && valor < *primera;
    };
    TTramos tramos;
    const auto inicio = tabla.OrdenClave.cbegin();
    for (const qint64 valor : enteros) {
        const auto desde = std::lower_bound(inicio, tabla.OrdenClave.cend(), valor, menor);
        const auto hasta = std::upper_bound(desde, tabla.OrdenClave.cend(), valor, mayor);
        tramos.push_back({ size_t(desde - inicio), size_t(hasta - inicio) });
    }
    return tramos;
}

int Filtrar(sqlite3_vtab_cursor* cursorSqlite, int plan, const char*, int, sqlite3_value** argv)
{
    TCursor& cursor = CursorDe(cursorSqlite);
    cursor.EnOrdenClave = plan & PlanOrdenClave;
    cursor.Tramo = 0;
    cursor.Posicion = 0;
    try {
        std::vector<qint64> enteros;
        bool todas = !(plan & PlanIgualPrimera);
        if (!todas && !(plan & PlanLista)) {
            todas = !AgregarEntero(argv[0], enteros);
        } else if (!todas) {
            // each value lasts until the next is asked for
            sqlite3_value* valor = nullptr;
            int resultado = sqlite3_vtab_in_first(argv[0], &valor);
            for (; resultado == SQLITE_OK; resultado = sqlite3_vtab_in_next(argv[0], &valor))
                todas = !AgregarEntero(valor, enteros) || todas;
            if (resultado != SQLITE_DONE)
                return resultado;
        }
        cursor.Tramos = todas ? TTramos { { 0, size_t(cursor.Tabla->Filas.CantidadFilas()) } }
                              : TramosIguales(*cursor.Tabla, std::move(enteros));
        std::erase_if(cursor.Tramos, [](const auto& tramo) { return tramo.first == tramo.second; });
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    }
    if (!cursor.Tramos.empty())
        cursor.Posicion = cursor.Tramos.front().first;
    return SQLITE_OK;
}

int Siguiente(sqlite3_vtab_cursor* cursorSqlite)
{
    TCursor& cursor = CursorDe(cursorSqlite);
    if (++cursor.Posicion == cursor.Tramos[cursor.Tramo].second
        && ++cursor.Tramo < cursor.Tramos.size())
        cursor.Posicion = cursor.Tramos[cursor.Tramo].first;
    return SQLITE_OK;
}

int FinDeDatos(sqlite3_vtab_cursor* cursor)
{
    return CursorDe(cursor).Tramo >= CursorDe(cursor).Tramos.size();
}

int IdFila(sqlite3_vtab_cursor* cursor, sqlite3_int64* id)
{
    *id = NumeroFila(CursorDe(cursor)) + 1;
    return SQLITE_OK;
}

// Values lie where the table keeps them for as long as the connection lives, so SQLite is
// handed them without a copy.
int Columna(sqlite3_vtab_cursor* cursorSqlite, sqlite3_context* contexto, int columna)
{
    const TCursor& cursor = CursorDe(cursorSqlite);
    const TFilasConsulta& filas = cursor.Tabla->Filas;
    const TCelda& celda = filas.Celda(NumeroFila(cursor), columna);
    switch (celda.Tipo) {
    case TTipoDato::Nulo:
        sqlite3_result_null(contexto);
        break;
    case TTipoDato::Entero:
    case TTipoDato::Booleano:
        sqlite3_result_int64(contexto, celda.Entero);
        break;
    case TTipoDato::Real:
        sqlite3_result_double(contexto, celda.Real);
        break;
    case TTipoDato::Texto:
        sqlite3_result_text(contexto, filas.BytesDe(celda), celda.Largo, SQLITE_STATIC);
        break;
    case TTipoDato::Blob:
        sqlite3_result_blob(contexto, filas.BytesDe(celda), celda.Largo, SQLITE_STATIC);
        break;
    }
    return SQLITE_OK;
}

void Liberar(void* datos)
{
    delete static_cast<TTablasServidas*>(datos);
}

// Read-only: no update, no transactions of its own.
sqlite3_module DefinirModulo()
{
    sqlite3_module modulo {};
    modulo.xCreate = Conectar;
    modulo.xConnect = Conectar;
    modulo.xBestIndex = ElegirPlan;
    modulo.xDisconnect = Desconectar;
    modulo.xDestroy = Desconectar;
    modulo.xOpen = AbrirCursor;
    modulo.xClose = CerrarCursor;
    modulo.xFilter = Filtrar;
    modulo.xNext = Siguiente;
    modulo.xEof = FinDeDatos;
    modulo.xColumn = Columna;
    modulo.xRowid = IdFila;
    return modulo;
}

const sqlite3_module ModuloJet = DefinirModulo();

} // namespace

void ServirTablasJet(
    const TConexionSqlite& conexion, TArchivoJet& archivo, const QVector<TTablaServidaJet>& tablas)
{
    auto servidas = std::make_unique<TTablasServidas>();
    for (const TTablaServidaJet& tabla : tablas)
        servidas->Tablas.push_back(LeerTabla(archivo, tabla));
    // From here the connection owns the tables, and frees them even when this fails.
    if (sqlite3_create_module_v2(conexion.Get(), "jet", &ModuloJet, servidas.release(), Liberar)
        != SQLITE_OK)
        conexion.Fallar();
    for (const TTablaServidaJet& tabla : tablas)
        conexion.Ejecutar(u"CREATE VIRTUAL TABLE %1 USING jet"_s.arg(CitarNombreSqlite(tabla.Nombre)));
}
