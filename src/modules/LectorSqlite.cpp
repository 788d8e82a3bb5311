#include "modules/LectorSqlite.h"

#include "modules/LibrosBiblia.h"
#include "texts/Errores.h"
#include "texts/Variantes.h"

#include <sqlite3.h>

#include <bitset>
#include <memory>
#include <new>
#include <optional>

namespace {

// Text is handed out in the database's own encoding, so no conversion happens twice.
bool EnUtf16(const TConexionSqlite& conexion)
{
    TSentenciaSqlite sentencia = conexion.Preparar(QStringLiteral("PRAGMA encoding"));
    if (!sentencia.Paso())
        return false;
    return qstrncmp(
               reinterpret_cast<const char*>(sqlite3_column_text(sentencia.Get(), 0)), "UTF-16", 6)
        == 0;
}

// Values are typed by their column's declared type, as the original program's database layer
// typed them: a column declared as text (SQLite's rule for text affinity) yields text, a blob
// stored in it included.
bool DeclaradaTexto(const char* declarado)
{
    const QByteArray tipo = QByteArray(declarado).toUpper();
    return !tipo.contains("INT")
        && (tipo.contains("CHAR") || tipo.contains("CLOB") || tipo.contains("TEXT"));
}

// A column's value as a cell; a text's or blob's bytes are SQLite's, valid until the statement
// moves on. A value is fetched once and read through sqlite3_value_*: each sqlite3_column_*
// call fetches it anew and checks the connection's state around it, which cost more than
// storing the value did (bench_cursor, BM_LeerVersiculos against BM_LeerPorColumna).
TCelda CeldaDeValor(sqlite3_value* valor, bool columnaTexto, bool utf16)
{
    int tipo = sqlite3_value_type(valor);
    if (tipo == SQLITE_BLOB && columnaTexto)
        tipo = SQLITE_TEXT; // SQLite reads the blob's bytes as text in the database's encoding
    TCelda celda;
    switch (tipo) {
    case SQLITE_INTEGER:
        return TCelda::DeEntero(sqlite3_value_int64(valor));
    case SQLITE_FLOAT:
        return TCelda::DeReal(sqlite3_value_double(valor));
    case SQLITE_TEXT:
        celda.Tipo = TTipoDato::Texto;
        if (utf16) {
            celda.Bytes = static_cast<const char*>(sqlite3_value_text16(valor));
            celda.Largo = sqlite3_value_bytes16(valor);
        } else {
            // The same bytes as sqlite3_value_text, without the copy SQLite makes to end them
            // with a zero.
            celda.Bytes = static_cast<const char*>(sqlite3_value_blob(valor));
            celda.Largo = sqlite3_value_bytes(valor);
        }
        return celda;
    case SQLITE_BLOB:
        celda.Tipo = TTipoDato::Blob;
        celda.Bytes = static_cast<const char*>(sqlite3_value_blob(valor));
        celda.Largo = sqlite3_value_bytes(valor);
        return celda;
    default:
        return celda;
    }
}

// A result's rows, stored a row at a time as the reader hands them out.
class TResultado {
public:
    TResultado(sqlite3_stmt* sentencia, bool utf16)
    {
        QStringList nombres;
        for (int i = 0; i < sqlite3_column_count(sentencia); ++i) {
            nombres.append(QString::fromUtf8(sqlite3_column_name(sentencia, i)));
            ColumnasTexto.push_back(DeclaradaTexto(sqlite3_column_decltype(sentencia, i)));
        }
        Filas = std::make_unique<TFilasModulo>(nombres, utf16);
    }

    // The current row of a statement with this result's columns.
    void AgregarFila(sqlite3_stmt* sentencia)
    {
        for (int i = 0; i < int(ColumnasTexto.size()); ++i) {
            const TCelda celda = CeldaDeValor(
                sqlite3_column_value(sentencia, i), ColumnasTexto[i], Filas->TextoUtf16());
            if (celda.ConBytes())
                Filas->AgregarBytes(celda.Tipo, celda.Bytes, celda.Largo);
            else
                Filas->AgregarCelda(celda);
        }
    }

    // A column of the current row read as TDato::EnteroConvertible reads it once stored.
    std::optional<qint32> Entero(sqlite3_stmt* sentencia, int columna) const
    {
        const TCelda celda = CeldaDeValor(sqlite3_column_value(sentencia, columna),
            ColumnasTexto[size_t(columna)], Filas->TextoUtf16());
        return TDato(celda, celda.ConBytes() ? celda.Bytes : nullptr, Filas->TextoUtf16())
            .EnteroConvertible();
    }

    std::unique_ptr<TFilasModulo> Tomar() { return std::move(Filas); }

private:
    std::vector<bool> ColumnasTexto;
    std::unique_ptr<TFilasModulo> Filas;
};

// The whole result of one "select"; a database error raises ErrorBaseDatos with SQLite's
// message.
std::unique_ptr<TFilasModulo> Leer(const TConexionSqlite& conexion, const QString& sql)
{
    const bool utf16 = EnUtf16(conexion);
    TSentenciaSqlite sentencia = conexion.Preparar(sql);
    TResultado resultado(sentencia.Get(), utf16);
    while (sentencia.Paso())
        resultado.AgregarFila(sentencia.Get());
    return resultado.Tomar();
}

using TValorSqlite = std::unique_ptr<sqlite3_value, decltype(&sqlite3_value_free)>;

TValorSqlite CopiaValor(sqlite3_value* valor)
{
    TValorSqlite copia(sqlite3_value_dup(valor), sqlite3_value_free);
    if (!copia)
        throw std::bad_alloc();
    return copia;
}

void Enlazar(const TConexionSqlite& conexion, TSentenciaSqlite& sentencia, int posicion,
    const sqlite3_value* valor)
{
    if (sqlite3_bind_value(sentencia.Get(), posicion, valor) != SQLITE_OK)
        conexion.Fallar();
}

// The rows of "select Book from Bible group by Book": one per value of Book, NULL first, then
// ascending, each the first row of its value in index order. Grouping walks every verse's
// entry of the index, which was most of a module's opening; here each value is found from the
// one before it by one search of the index. That takes an index that leads with Book, and a
// search that compares with the value as stored: a value SQLite converts for the comparison (a
// number under a column of text affinity, or a text that reads as a number under a numeric one,
// which only a file SQLite did not write holds) would move the search elsewhere. Either way the
// table is grouped as before.
std::unique_ptr<TFilasModulo> LeerLibros(const TConexionSqlite& conexion)
{
    const bool utf16 = EnUtf16(conexion);
    TSentenciaSqlite nulo
        = conexion.Preparar(QStringLiteral("select Book from Bible where Book is null limit 1"));
    TSentenciaSqlite primero = conexion.Preparar(
        QStringLiteral("select Book from Bible where Book is not null order by Book limit 1"));
    TSentenciaSqlite siguiente = conexion.Preparar(
        QStringLiteral("select Book from Bible where Book > ?1 order by Book limit 1"));
    // as stored: by class (numbers, text, blobs), then by value or bytes
    TSentenciaSqlite creciente = conexion.Preparar(QStringLiteral("select ?1 < ?2"));
    const auto porIndice = [](const TSentenciaSqlite& sentencia) {
        return sqlite3_stmt_status(sentencia.Get(), SQLITE_STMTSTATUS_FULLSCAN_STEP, 0) == 0;
    };
    const auto despues = [&](const sqlite3_value* anterior, const sqlite3_value* valor) {
        sqlite3_reset(creciente.Get());
        Enlazar(conexion, creciente, 1, anterior);
        Enlazar(conexion, creciente, 2, valor);
        return creciente.Paso() && sqlite3_column_int(creciente.Get(), 0) == 1;
    };
    const bool columnaTexto = DeclaradaTexto(sqlite3_column_decltype(nulo.Get(), 0));

    TResultado libros(nulo.Get(), utf16);
    if (nulo.Paso())
        libros.AgregarFila(nulo.Get());
    TValorSqlite anterior(nullptr, sqlite3_value_free);
    for (TSentenciaSqlite* paso = &primero; paso->Paso(); paso = &siguiente) {
        TValorSqlite valor = CopiaValor(sqlite3_column_value(paso->Get(), 0));
        const int tipo = sqlite3_value_type(valor.get());
        if (!porIndice(nulo) || !porIndice(*paso)
            || (anterior && !despues(anterior.get(), valor.get()))
            || (columnaTexto && (tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT)))
            return Leer(conexion, QStringLiteral("select Book from Bible group by Book"));
        libros.AgregarFila(paso->Get());
        sqlite3_reset(siguiente.Get());
        Enlazar(conexion, siguiente, 1, valor.get());
        anterior = std::move(valor);
    }
    return libros.Tomar();
}

// Whether every index of Bible orders rows alike in Book, Chapter and Verse as the table holds
// them: none keys them by another column or an expression, or holds only some rows.
bool IndicesPorClave(const TConexionSqlite& conexion)
{
    TSentenciaSqlite otras = conexion.Preparar(QStringLiteral(
        "select count(*) from pragma_index_list('Bible') as l, pragma_index_xinfo(l.name) as c "
        "where c.key and (l.partial or c.name is null "
        "or c.name collate nocase not in ('Book', 'Chapter', 'Verse'))"));
    return otras.Paso() && sqlite3_column_int(otras.Get(), 0) == 0;
}

// Whether every row's book, chapter and verse is stored as a whole number that the verse order
// reads as itself: one beyond 32 bits reads as no number, alike to every other such.
bool ClavesEnteras(const TFilasModulo& versiculos)
{
    for (qsizetype fila = 0; fila < versiculos.CantidadFilas(); ++fila) {
        for (const int columna : { ColumnaLibro, ColumnaCapitulo, ColumnaVersiculo }) {
            if (!versiculos.Celda(fila, columna).Entero32())
                return false;
        }
    }
    return true;
}

// Whether every book Bible holds is stored as a whole number or NULL: only then does "Book in
// (...)" find just the rows whose Book reads as one of those books. SQLite compares a value as
// stored: under no declared type '40' is not 40, under text '040' is not '40'.
bool LibrosEnteros(const TFilasModulo& libros)
{
    for (qsizetype fila = 0; fila < libros.CantidadFilas(); ++fila) {
        const TTipoDato tipo = libros.Celda(fila, 0).Tipo;
        if (tipo != TTipoDato::Entero && tipo != TTipoDato::Nulo)
            return false;
    }
    return true;
}

// The rows of Bible whose Book reads as one of `libros`, read as TDato::EnteroConvertible reads
// it, in the order the table holds them.
std::unique_ptr<TFilasModulo> LeerLibrosEnTabla(
    const TConexionSqlite& conexion, const TNumerosLibro& libros)
{
    std::bitset<256> pedidos;
    for (const quint8 libro : libros)
        pedidos.set(libro);
    TSentenciaSqlite sentencia = conexion.Preparar(
        QStringLiteral("select Book,Chapter,Verse,Scripture from Bible not indexed"));
    TResultado resultado(sentencia.Get(), EnUtf16(conexion));
    while (sentencia.Paso()) {
        const std::optional<qint32> libro = resultado.Entero(sentencia.Get(), ColumnaLibro);
        if (libro && *libro >= 0 && *libro < int(pedidos.size()) && pedidos.test(size_t(*libro)))
            resultado.AgregarFila(sentencia.Get());
    }
    return resultado.Tomar();
}

// One row with the apocrypha flag a module's books tell: whether one is past the canon, each
// number read as the book list's other readers read it (a key held as text "7" is book 7).
std::unique_ptr<TFilasModulo> ApocrifosPorLibros(const TFilasModulo& libros)
{
    bool presentes = false;
    for (qsizetype fila = 0; fila < libros.CantidadFilas() && !presentes; ++fila) {
        const std::optional<qint32> libro = DatoDeFilas(libros, fila, 0).EnteroConvertible();
        presentes = libro && *libro > CantidadLibrosCanonicos;
    }
    auto filas = std::make_unique<TFilasModulo>(QStringList { QStringLiteral("Apocrypha") }, false);
    filas->AgregarCelda(TCelda::DeEntero(presentes ? 1 : 0));
    return filas;
}

} // namespace

TLectorSqlite::TLectorSqlite(TConexionSqlite conexion, TFormatoBiblia formato)
    : Conexion(std::move(conexion))
    , Detalles(Leer(Conexion, QStringLiteral("select * from Details")))
    , ListaLibros(LeerLibros(Conexion))
{
    if (formato == TFormatoBiblia::fbMySword)
        ApocrifosPresentes = ApocrifosPorLibros(*ListaLibros);
}

// The fields are asked for by their names upper-cased, as the original program's database
// layer did with e-Sword 9 modules, and a missing one is told that way.
TDato TLectorSqlite::Detalle(const QString& campo) const
{
    const QString mayusculas = MayusculasAscii(campo);
    if (ApocrifosPresentes && mayusculas == u"APOCRYPHA"
        && !Detalles->Columnas().contains(mayusculas, Qt::CaseInsensitive))
        return DatoDeFilas(*ApocrifosPresentes, 0, 0);
    return CampoDeDetalles(*Detalles, mayusculas);
}

// Through the index while keys are whole numbers of 32 bits, as nearly always. A key stored
// otherwise is one SQLite compares and orders as stored: a book held as '40' is not found by
// "Book in (40)", and rows alike in their numbers, one chapter held as 1 and another as '1', come
// in the index's order, not the table's. Such a module's rows are picked from the table as the
// verse order reads them.
std::shared_ptr<const TVersiculos> TLectorSqlite::Versiculos(const TNumerosLibro& libros) const
{
    if (LibrosEnteros(*ListaLibros)) {
        QStringList numeros;
        for (const quint8 libro : libros)
            numeros.append(QString::number(libro));
        auto filas = Leer(Conexion,
            QStringLiteral(
                "select Book,Chapter,Verse,Scripture from Bible where Book in (%1) order by Book")
                .arg(numeros.join(u',')));
        if (ClavesEnteras(*filas))
            return std::make_shared<const TVersiculos>(std::move(filas));
    }
    return std::make_shared<const TVersiculos>(LeerLibrosEnTabla(Conexion, libros));
}

// Through the index each row costs a search besides its reading. The verse order sorts rows by
// their numbers and keeps rows alike in them in the order read: the index's order there, the
// table's here. The two agree when every number is a whole number of 32 bits and no index
// orders alike rows otherwise; with such numbers, the rows of a book asked for are also those
// the index finds for it. A page of a book not asked for may be damaged: the pass fails, and
// Versiculos reads what it always read.
std::shared_ptr<const TVersiculos> TLectorSqlite::VersiculosEnUnaPasada(
    const TNumerosLibro& libros) const
{
    if (2 * libros.size() < ListaLibros->CantidadFilas())
        return nullptr;
    try {
        if (!IndicesPorClave(Conexion))
            return nullptr;
        auto filas
            = Leer(Conexion, QStringLiteral("select Book,Chapter,Verse,Scripture from Bible"));
        if (!ClavesEnteras(*filas))
            return nullptr;
        return std::make_shared<const TVersiculos>(std::move(filas));
    } catch (const ErrorBaseDatos&) {
        return nullptr;
    }
}

void TLectorSqlite::IniciarInstantanea()
{
    TerminarInstantanea();
    // A deferred transaction takes its snapshot at its first read: read at once.
    Conexion.Ejecutar(QStringLiteral("BEGIN; SELECT count(*) FROM sqlite_master"));
    EnInstantanea = true;
}

void TLectorSqlite::TerminarInstantanea() noexcept
{
    if (EnInstantanea)
        sqlite3_exec(Conexion.Get(), "COMMIT", nullptr, nullptr, nullptr);
    EnInstantanea = false;
}

qint64 TLectorSqlite::VersionDatos() const
{
    // The number counts the changes this connection has seen: outside a state taken, a read
    // first looks at the file as it is now.
    if (!EnInstantanea)
        Conexion.Ejecutar(QStringLiteral("PRAGMA schema_version"));
    TSentenciaSqlite version = Conexion.Preparar(QStringLiteral("PRAGMA data_version"));
    return version.Paso() ? sqlite3_column_int64(version.Get(), 0) : 0;
}
