#pragma once

#include <QFile>
#include <QString>

#include <sqlite3.h>

// An SQLite connection of the test's own, read-write, for what another program would do to a
// module.
class TOtroPrograma {
public:
    explicit TOtroPrograma(const QString& ruta)
    {
        sqlite3_open_v2(QFile::encodeName(ruta).constData(), &Base, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~TOtroPrograma() { sqlite3_close(Base); }
    TOtroPrograma(const TOtroPrograma&) = delete;
    TOtroPrograma& operator=(const TOtroPrograma&) = delete;

    bool Ejecutar(const char* sql)
    {
        return sqlite3_exec(Base, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* Base = nullptr;
};
