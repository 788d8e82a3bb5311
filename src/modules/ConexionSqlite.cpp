#include "modules/ConexionSqlite.h"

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

// A module in WAL mode that no program has open has no -wal beside it: all its content is in
// the file. SQLite's normal protocol would create a -wal and a -shm beside it, and leave them,
// and could not read it at all in a read-only folder; opened as immutable it is read without
// locks and without files of its own. With a -wal beside it (another program has it open, or
// left changes to copy back) or a rollback journal, the normal protocol must read it: it is what
// sees those changes and what refuses an unfinished one.
bool LeerComoInmutable(const QString& ruta)
{
    return EnModoWal(ruta) && !QFileInfo::exists(ruta + QStringLiteral("-wal"))
        && !QFileInfo::exists(ruta + QStringLiteral("-journal"));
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

void TSentenciaSqlite::Reiniciar()
{
    sqlite3_reset(Sentencia.get());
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
    // A URI names the file exactly, whatever characters its path holds; "mode=ro" opens it
    // read-only without falling back to read-write.
    const QString uri
        = QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath()).toString(QUrl::FullyEncoded)
        + QStringLiteral("?mode=ro")
        + (LeerComoInmutable(ruta) ? QStringLiteral("&immutable=1") : QString());
    TConexionSqlite conexion
        = Abrir(uri.toUtf8(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
    // The first read finds a hot journal, if there is one: better at the open than in a run.
    conexion.Ejecutar(QStringLiteral("PRAGMA schema_version"));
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
