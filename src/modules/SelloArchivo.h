#pragma once

#include <QString>

#include <optional>

// What a file is on disk now: which file (its volume and number there, which every name of the
// file shares), how long, and when it was last written. A file rewritten in place keeps its
// identity but not its size or time; a file renamed over another brings its own identity.
struct TSelloArchivo {
    quint64 Volumen = 0;
    quint64 Numero = 0;
    qint64 Tamano = 0;
    qint64 Modificado = 0; // in the file system's own units
    bool operator==(const TSelloArchivo&) const = default;

    bool MismoArchivo(const TSelloArchivo& otro) const
    {
        return Volumen == otro.Volumen && Numero == otro.Numero;
    }
};

// The file's stamp; nothing when it cannot be read (no such file, no access to its folder).
std::optional<TSelloArchivo> SelloArchivo(const QString& ruta);
