#include "modules/ConexionSqlite.h"

#include "modules/CopiasPrivadas.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <new>

namespace {

[[noreturn]] void FalloDe(sqlite3* conexion)
{
    // Out of memory is one failure wherever it happens, and has one message.
    if (sqlite3_errcode(conexion) == SQLITE_NOMEM)
        throw std::bad_alloc();
    // A read-only connection never rolls a hot journal back: SQLite refuses to read instead.
    if (sqlite3_extended_errcode(conexion) == SQLITE_READONLY_ROLLBACK) {
        const QString archivo
            = QFileInfo(QString::fromUtf8(sqlite3_db_filename(conexion, "main"))).fileName();
        throw ErrorBaseDatos(
            Formatear(Constantes::Texto(Constantes::Msj::MODULOCONCAMBIOSINTERMINAR), { archivo }));
    }
    throw ErrorBaseDatos(QString::fromUtf8(sqlite3_errmsg(conexion)));
}

// Bytes 18 and 19 of an SQLite file's header are 2 when the database is in WAL mode.
bool EnModoWal(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inicio = archivo.read(20);
    return inicio.size() == 20 && inicio.startsWith("SQLite format 3")
        && (inicio[18] == 2 || inicio[19] == 2);
}

bool Existe(const QString& ruta, const char* sufijo)
{
    return QFileInfo::exists(ruta + QLatin1StringView(sufijo));
}

// How a module is opened so that nothing beside it is created, changed or removed.
//
// A module in WAL mode that no program has open has no -wal beside it: all its content is in
// the file. SQLite's normal protocol would create a -wal and a -shm beside it, and leave them,
// and could not read it at all in a read-only folder; opened as immutable it is read without
// locks and without files of its own.
//
// A -wal holds changes not yet copied into the file, which belong to what the module says. With
// its -shm beside it (a program has the module open, or left it so), SQLite reads that -shm
// without writing it ("readonly_shm"): through it while its program keeps it, and from the -wal
// in memory of its own otherwise. Without a -shm, SQLite would create one, and there is no
// read-only way to the -wal without it (the shared-memory-free way takes a write lock), so a
// private copy of the module and its -wal is read. So is a module of no bytes with a -wal,
// whose -wal SQLite would delete.
//
// A rollback journal is left to the normal protocol: it is what refuses an unfinished change.
enum class TApertura { Normal, Inmutable, ShmSoloLectura, CopiaPrivada };

TApertura AperturaDe(const QString& ruta)
{
    if (Existe(ruta, "-wal")) {
        return Existe(ruta, "-shm") && QFileInfo(ruta).size() > 0 ? TApertura::ShmSoloLectura
                                                                  : TApertura::CopiaPrivada;
    }
    if (EnModoWal(ruta) && !Existe(ruta, "-journal"))
        return TApertura::Inmutable;
    return TApertura::Normal;
}

// The module and its -wal copied into a new folder of their own, under the module's name.
std::shared_ptr<const TCarpetaCopia> CopiaPrivada(const QString& ruta)
{
    auto carpeta = std::make_shared<const TCarpetaCopia>(QFileInfo(ruta).fileName());
    const QString& copia = carpeta->Archivo();
    for (const QString& sufijo : { QString(), QStringLiteral("-wal") }) {
        QFile archivo(ruta + sufijo);
        if (!archivo.copy(copia + sufijo))
            throw ErrorBaseDatos(archivo.errorString());
    }
    return carpeta;
}

// A module's Bible and Details are read whole: a view would run whatever query it holds, one
// that never ends among them. So would a generated column of Bible's, whose values are worked
// out as each row is read: one of zeroblob(1e9) costs seconds and a gigabyte a row.
void ComprobarTablas(const TConexionSqlite& conexion)
{
    TSentenciaSqlite vista
        = conexion.Preparar(QStringLiteral("SELECT name FROM sqlite_master WHERE type <> 'table' "
                                           "AND name COLLATE NOCASE IN ('Bible', 'Details')"));
    if (vista.Paso())
        throw ErrorQuelvaro(Formatear(Constantes::Texto(Constantes::Msj::OBJETONOESTABLA),
            { QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(vista.Get(), 0))) }));
    // hidden 2 and 3: generated, virtual or stored
    TSentenciaSqlite generada = conexion.Preparar(
        QStringLiteral("SELECT 'Bible.' || name FROM pragma_table_xinfo('Bible') "
                       "WHERE hidden IN (2, 3) "
                       "AND name COLLATE NOCASE IN ('Book', 'Chapter', 'Verse', 'Scripture')"));
    if (generada.Paso())
        throw ErrorQuelvaro(Formatear(Constantes::Texto(Constantes::Msj::COLUMNAGENERADA),
            { QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(generada.Get(), 0))) }));
}

// The progress handler: non-zero stops the statement running.
int Interrumpir(void* pedida)
{
    return (*static_cast<const std::function<bool()>*>(pedida))() ? 1 : 0;
}

} // namespace

void TSentenciaSqlite::TFinalizar::operator()(sqlite3_stmt* sentencia) const
{
    sqlite3_finalize(sentencia);
}

bool TSentenciaSqlite::Paso()
{
    const int resultado = sqlite3_step(Sentencia.get());
    if (resultado == SQLITE_ROW)
        return true;
    if (resultado == SQLITE_DONE)
        return false;
    FalloDe(sqlite3_db_handle(Sentencia.get()));
}

void TConexionSqlite::TCerrar::operator()(sqlite3* conexion) const
{
    sqlite3_close_v2(conexion);
}

TConexionSqlite TConexionSqlite::Abrir(const QByteArray& nombre, int opciones)
{
    sqlite3* abierta = nullptr;
    const int resultado = sqlite3_open_v2(nombre.constData(), &abierta, opciones, nullptr);
    TConexionSqlite conexion;
    conexion.Conexion.reset(abierta); // closed on every path, a failed open included
    if (resultado != SQLITE_OK) {
        if (!abierta)
            throw std::bad_alloc();
        conexion.Fallar();
    }
    return conexion;
}

TConexionSqlite TConexionSqlite::AbrirModulo(const QString& ruta)
{
    const TApertura apertura = AperturaDe(ruta);
    if (apertura == TApertura::CopiaPrivada) {
        std::shared_ptr<const TCarpetaCopia> carpeta = CopiaPrivada(ruta);
        TConexionSqlite conexion = AbrirArchivo(carpeta->Archivo(), QString());
        conexion.Conexion.get_deleter().Copia = std::move(carpeta);
        return conexion;
    }
    return AbrirArchivo(ruta,
        apertura == TApertura::Inmutable    ? QStringLiteral("&immutable=1")
            : apertura == TApertura::ShmSoloLectura ? QStringLiteral("&readonly_shm=1")
                                                    : QString());
}

TConexionSqlite TConexionSqlite::AbrirArchivo(const QString& ruta, const QString& parametros)
{
    // A URI names the file exactly, whatever characters its path holds; "mode=ro" opens it
    // read-only without falling back to read-write.
    const QString uri
        = QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath()).toString(QUrl::FullyEncoded)
        + QStringLiteral("?mode=ro") + parametros;
    TConexionSqlite conexion
        = Abrir(uri.toUtf8(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
    // The first read finds a hot journal, if there is one: better at the open than in a run.
    conexion.Ejecutar(QStringLiteral("PRAGMA schema_version"));
    ComprobarTablas(conexion);
    // Every query of a module is read once, in index order; a small page cache serves that as
    // well as a large one and spares the memory (and the page faults) of filling it.
    conexion.Ejecutar(QStringLiteral("PRAGMA cache_size = -256"));
    return conexion;
}

TConexionSqlite TConexionSqlite::EnMemoria()
{
    return Abrir(QByteArrayLiteral(":memory:"),
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
}

TSentenciaSqlite TConexionSqlite::Preparar(const QString& sql) const
{
    if (!Conexion)
        throw ErrorBaseDatos(QStringLiteral("Database connection is not open"));
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt* preparada = nullptr;
    const int resultado = sqlite3_prepare_v2(
        Conexion.get(), texto.constData(), int(texto.size()), &preparada, nullptr);
    TSentenciaSqlite sentencia;
    sentencia.Sentencia.reset(preparada);
    if (resultado != SQLITE_OK)
        Fallar();
    if (!preparada)
        throw ErrorBaseDatos(QStringLiteral("No query"));
    return sentencia;
}

void TConexionSqlite::Ejecutar(const QString& sql) const
{
    if (!Conexion)
        throw ErrorBaseDatos(QStringLiteral("Database connection is not open"));
    if (sqlite3_exec(Conexion.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr)
        != SQLITE_OK)
        Fallar();
}

void TConexionSqlite::Fallar() const
{
    FalloDe(Conexion.get());
}

void TConexionSqlite::FijarInterrupcion(std::function<bool()> pedida)
{
    // Steps between two questions: a long statement is stopped within a millisecond or so, and
    // the question costs nothing beside the steps.
    constexpr int PasosEntrePreguntas = 1000;
    if (!Conexion)
        throw ErrorBaseDatos(QStringLiteral("Database connection is not open"));
    Interrupcion = std::make_unique<std::function<bool()>>(std::move(pedida));
    sqlite3_progress_handler(Conexion.get(), PasosEntrePreguntas, &Interrumpir, Interrupcion.get());
}
