#pragma once

#include <QByteArray>

#include <cstdio>
#include <unistd.h>

// Collects what is written to the process's standard error while it lives, libraries' own
// writes to file descriptor 2 included.
class TCapturaErrores {
public:
    TCapturaErrores()
    {
        std::fflush(stderr);
        Guardado = dup(2);
        Archivo = std::tmpfile();
        if (Archivo)
            dup2(fileno(Archivo), 2);
    }
    ~TCapturaErrores() { Terminar(); }
    TCapturaErrores(const TCapturaErrores&) = delete;
    TCapturaErrores& operator=(const TCapturaErrores&) = delete;

    // Gives standard error back and returns what was written to it.
    QByteArray Terminar()
    {
        if (!Archivo)
            return {};
        std::fflush(stderr);
        dup2(Guardado, 2);
        close(Guardado);
        QByteArray escrito;
        std::rewind(Archivo);
        char bloque[4096];
        for (size_t leidos; (leidos = std::fread(bloque, 1, sizeof bloque, Archivo)) > 0;)
            escrito.append(bloque, qsizetype(leidos));
        std::fclose(Archivo);
        Archivo = nullptr;
        return escrito;
    }

private:
    int Guardado = -1;
    std::FILE* Archivo = nullptr;
};
