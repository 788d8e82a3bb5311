#pragma once

#include <QString>

#include <functional>
#include <memory>

class TCarpetaCopia;
struct sqlite3;
struct sqlite3_stmt;

// One prepared statement; finalized when it goes. The SQLite C API reads and binds through
// Get().
class TSentenciaSqlite {
public:
    TSentenciaSqlite() = default;
    sqlite3_stmt* Get() const { return Sentencia.get(); }
    // One step: true on a row, false when the statement is done; any other outcome raises
    // ErrorBaseDatos with SQLite's message.
    bool Paso();

private:
    friend class TConexionSqlite;
    struct TFinalizar {
        void operator()(sqlite3_stmt* sentencia) const;
    };
    std::unique_ptr<sqlite3_stmt, TFinalizar> Sentencia;
};

// A connection to one SQLite database, closed when it goes. Modules are only ever opened
// through AbrirModulo, so nothing beside a module file is created, changed or removed.
class TConexionSqlite {
public:
    TConexionSqlite() = default; // closed

    // A module file, read-only; changes another program left in its -wal are read too.
    // ErrorBaseDatos with SQLite's message when it cannot be opened; ErrorQuelvaro when its
    // Bible or Details is not a table.
    static TConexionSqlite AbrirModulo(const QString& ruta);
    // A private, writable database in memory.
    static TConexionSqlite EnMemoria();

    sqlite3* Get() const { return Conexion.get(); }

    TSentenciaSqlite Preparar(const QString& sql) const;
    // Runs statements that give no rows.
    void Ejecutar(const QString& sql) const;
    // ErrorBaseDatos with the connection's last message.
    [[noreturn]] void Fallar() const;

    // From here on SQLite asks `pedida` every few thousand steps of a statement, and stops the
    // statement with an error once it answers true: a cancel is heard inside a long query too.
    void FijarInterrupcion(std::function<bool()> pedida);

private:
    static TConexionSqlite Abrir(const QByteArray& nombre, int opciones);
    static TConexionSqlite AbrirArchivo(const QString& ruta, const QString& parametros);
    // Closes the connection. The private copy it may read (see AbrirModulo) goes with the
    // closer, so that it is removed only once the connection that reads it is closed, whether
    // the connection goes or is replaced.
    struct TCerrar {
        std::shared_ptr<const TCarpetaCopia> Copia;
        void operator()(sqlite3* conexion) const;
    };
    // Declared before Conexion, so that it goes after the connection that asks it.
    std::unique_ptr<std::function<bool()>> Interrupcion;
    std::unique_ptr<sqlite3, TCerrar> Conexion;
};
