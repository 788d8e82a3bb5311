#pragma once

#include <QString>
#include <QTemporaryDir>

// The private copies of modules (see TConexionSqlite::AbrirModulo) live in a folder of this
// program's own in the system's temporary folder, each in a folder of its own named after the
// process that made it ("<process id>-XXXXXX"), so that a start can tell the copies of a
// process that is gone from those of one still running.

// A new, empty folder for one copy, removed with everything in it when the object goes, and
// also when a signal that TerminarAlRecibirSenal handles ends the process.
class TCarpetaCopia {
public:
    // ErrorBaseDatos when the folder cannot be made.
    explicit TCarpetaCopia(const QString& nombreArchivo);
    ~TCarpetaCopia();
    TCarpetaCopia(const TCarpetaCopia&) = delete;
    TCarpetaCopia& operator=(const TCarpetaCopia&) = delete;

    // The copy's path: the folder and the name given.
    const QString& Archivo() const { return RutaArchivo; }

private:
    QTemporaryDir Carpeta;
    QString RutaArchivo;
    int Registro = -1; // its place among the copies a signal removes; -1 when none was free
};

// The folder of the copies: "quelvaro-copias-<user id>" (on Windows, whose temporary folder is the
// user's own, "quelvaro-copias") in the system's temporary folder.
QString CarpetaCopias();

// Removes the folders of copies whose process has ended (a crash, a kill), leaving those of
// running processes, this one's, and every other file.
void LimpiarCopiasAbandonadas();

// From here on Ctrl+C, Ctrl+\, a kill and a closed terminal first remove this process's
// copies, then end it as they would have; a signal the process ignores stays ignored. Ctrl+C
// handlers set later (a run's cancel) put this one back when they go.
void TerminarAlRecibirSenal();
