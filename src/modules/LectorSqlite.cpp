#include "modules/LectorSqlite.h"

#include "modules/LibrosBiblia.h"
#include "texts/Variantes.h"

#include <sqlite3.h>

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

// A column's value is fetched once and read through sqlite3_value_*: each sqlite3_column_*
// call fetches it anew and checks the connection's state around it, which cost more than
// storing the value did (bench_cursor, BM_LeerVersiculos against BM_LeerPorColumna).
void AgregarCelda(sqlite3_value* valor, bool columnaTexto, TFilasModulo& filas)
{
    int tipo = sqlite3_value_type(valor);
    if (tipo == SQLITE_BLOB && columnaTexto)
        tipo = SQLITE_TEXT; // SQLite reads the blob's bytes as text in the database's encoding
    switch (tipo) {
    case SQLITE_INTEGER:
        filas.AgregarCelda(TCelda::DeEntero(sqlite3_value_int64(valor)));
        return;
    case SQLITE_FLOAT:
        filas.AgregarCelda(TCelda::DeReal(sqlite3_value_double(valor)));
        return;
    case SQLITE_TEXT:
        if (filas.TextoUtf16()) {
            const void* texto = sqlite3_value_text16(valor);
            filas.AgregarBytes(
                TTipoDato::Texto, static_cast<const char*>(texto), sqlite3_value_bytes16(valor));
        } else {
            // The same bytes as sqlite3_value_text, without the copy SQLite makes to end them
            // with a zero.
            const void* texto = sqlite3_value_blob(valor);
            filas.AgregarBytes(
                TTipoDato::Texto, static_cast<const char*>(texto), sqlite3_value_bytes(valor));
        }
        return;
    case SQLITE_BLOB: {
        const void* bytes = sqlite3_value_blob(valor);
        filas.AgregarBytes(
            TTipoDato::Blob, static_cast<const char*>(bytes), sqlite3_value_bytes(valor));
        return;
    }
    default:
        filas.AgregarCelda(TCelda());
    }
}

// The whole result of one "select"; a database error raises ErrorBaseDatos with SQLite's
// message.
std::unique_ptr<TFilasModulo> Leer(const TConexionSqlite& conexion, const QString& sql)
{
    const bool utf16 = EnUtf16(conexion);
    TSentenciaSqlite sentencia = conexion.Preparar(sql);
    sqlite3_stmt* const leida = sentencia.Get();
    const int columnas = sqlite3_column_count(leida);
    QStringList nombres;
    std::vector<bool> columnasTexto;
    for (int i = 0; i < columnas; ++i) {
        nombres.append(QString::fromUtf8(sqlite3_column_name(leida, i)));
        columnasTexto.push_back(DeclaradaTexto(sqlite3_column_decltype(leida, i)));
    }
    auto filas = std::make_unique<TFilasModulo>(nombres, utf16);
    while (sentencia.Paso()) {
        for (int i = 0; i < columnas; ++i)
            AgregarCelda(sqlite3_column_value(leida, i), columnasTexto[i], *filas);
    }
    return filas;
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
    , ListaLibros(Leer(Conexion, QStringLiteral("select Book from Bible group by Book")))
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

std::shared_ptr<const TVersiculos> TLectorSqlite::Versiculos(const TNumerosLibro& libros) const
{
    QStringList numeros;
    for (const quint8 libro : libros)
        numeros.append(QString::number(libro));
    return std::make_shared<const TVersiculos>(Leer(Conexion,
        QStringLiteral(
            "select Book,Chapter,Verse,Scripture from Bible where Book in (%1) order by Book")
            .arg(numeros.join(u','))));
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
    TSentenciaSqlite version = Conexion.Preparar(QStringLiteral("PRAGMA data_version"));
    return version.Paso() ? sqlite3_column_int64(version.Get(), 0) : 0;
}
