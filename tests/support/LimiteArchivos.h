#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

// While it lives, no file of this process may grow past `bytes`: a write beyond fails as on a
// full disk, for every user, root too. Where the system has no such limit, Activo() is false.
class TLimiteArchivos {
public:
    explicit TLimiteArchivos(qint64 bytes)
    {
#ifdef Q_OS_UNIX
        // the write reports the failure instead of the signal ending the process
        SenalAnterior = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &Anterior) == 0) {
            rlimit limite = Anterior;
            limite.rlim_cur = static_cast<rlim_t>(bytes);
            Fijado = setrlimit(RLIMIT_FSIZE, &limite) == 0;
        }
#else
        Q_UNUSED(bytes);
#endif
    }
    ~TLimiteArchivos()
    {
#ifdef Q_OS_UNIX
        if (Fijado)
            setrlimit(RLIMIT_FSIZE, &Anterior);
        std::signal(SIGXFSZ, SenalAnterior);
#endif
    }
    TLimiteArchivos(const TLimiteArchivos&) = delete;
    TLimiteArchivos& operator=(const TLimiteArchivos&) = delete;

    bool Activo() const
    {
        return Fijado;
    }

private:
    bool Fijado = false;
#ifdef Q_OS_UNIX
    rlimit Anterior {};
    void (*SenalAnterior)(int) = SIG_DFL;
#endif
};
