#include "cli/SalidaEstandar.h"

#include <cerrno>

#ifdef Q_OS_WIN
#include <climits>
#include <cstdio>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Writes what it can of `cantidad` bytes; -1 with errno on failure.
qint64 EscribirEnSalida(const char* datos, qint64 cantidad)
{
#ifdef Q_OS_WIN
    return _write(_fileno(stdout), datos, static_cast<unsigned>(qMin<qint64>(cantidad, INT_MAX)));
#else
    return ::write(STDOUT_FILENO, datos, static_cast<size_t>(cantidad));
#endif
}

} // namespace

TSalidaEstandar::TSalidaEstandar()
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 TSalidaEstandar::writeData(const char* datos, qint64 cantidad)
{
    qint64 escritos = 0;
    while (escritos < cantidad) {
        const qint64 esta = EscribirEnSalida(datos + escritos, cantidad - escritos);
        if (esta < 0 && errno == EINTR)
            continue;
        if (esta <= 0) { // a write that takes nothing finds the device full
            Cerrado = esta < 0 && errno == EPIPE;
            setErrorString(qt_error_string(esta < 0 ? errno : ENOSPC));
            return -1;
        }
        escritos += esta;
    }
    return escritos;
}
