#include "cli/SalidaEstandar.h"

#include <cerrno>

#ifdef Q_OS_WIN
#include <QStringDecoder>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

// A console takes text as UTF-16: the UTF-8 bytes a file or a pipe gets would show there in
// the console's code page, every accent garbled.
class TSalidaEstandar::TConsola {
public:
    explicit TConsola(HANDLE handle)
        : Handle(handle)
    {
    }

    // The console behind `descriptor`; none when it goes to a file or a pipe.
    static std::unique_ptr<TConsola> De(int descriptor)
    {
        const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
        DWORD modo = 0;
        if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &modo))
            return nullptr;
        return std::make_unique<TConsola>(handle);
    }

    // A character cut between two writes is shown with the second.
    qint64 Escribir(const char* datos, qint64 cantidad)
    {
        const QString texto = Decodificador.decode(QByteArrayView(datos, cantidad));
        // Old consoles refuse a single write much over 64 KB.
        constexpr qsizetype TramoMaximo = 8192;
        for (qsizetype hecho = 0; hecho < texto.size();) {
            DWORD escritos = 0;
            const auto tramo = static_cast<DWORD>(std::min(texto.size() - hecho, TramoMaximo));
            if (!WriteConsoleW(Handle, texto.utf16() + hecho, tramo, &escritos, nullptr)
                || escritos == 0) {
                errno = EIO;
                return -1;
            }
            hecho += escritos;
        }
        return cantidad;
    }

private:
    const HANDLE Handle;
    QStringDecoder Decodificador { QStringDecoder::Utf8 };
};

qint64 TSalidaEstandar::Escribir(const char* datos, qint64 cantidad)
{
    if (Consola)
        return Consola->Escribir(datos, cantidad);
    return _write(Descriptor, datos, static_cast<unsigned>(qMin<qint64>(cantidad, INT_MAX)));
}

namespace {

int DescriptorDe(TSalidaEstandar::TCanal canal)
{
    return _fileno(canal == TSalidaEstandar::TCanal::Salida ? stdout : stderr);
}

} // namespace

#else

// A terminal here takes the UTF-8 bytes as they are.
class TSalidaEstandar::TConsola {
public:
    static std::unique_ptr<TConsola> De(int) { return nullptr; }
};

qint64 TSalidaEstandar::Escribir(const char* datos, qint64 cantidad)
{
    return ::write(Descriptor, datos, static_cast<size_t>(cantidad));
}

namespace {

int DescriptorDe(TSalidaEstandar::TCanal canal)
{
    return canal == TSalidaEstandar::TCanal::Salida ? STDOUT_FILENO : STDERR_FILENO;
}

} // namespace

#endif

TSalidaEstandar::TSalidaEstandar(TCanal canal)
    : Descriptor(DescriptorDe(canal))
    , Consola(TConsola::De(Descriptor))
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TSalidaEstandar::~TSalidaEstandar() = default;

qint64 TSalidaEstandar::writeData(const char* datos, qint64 cantidad)
{
    qint64 escritos = 0;
    while (escritos < cantidad) {
        const qint64 esta = Escribir(datos + escritos, cantidad - escritos);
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
