#include "cli/LecturaSinEco.h"

#ifdef Q_OS_WIN

#include <iterator>

#include <windows.h>

namespace {

// The console itself, even when standard input and output are redirected.
class TConsola {
public:
    explicit TConsola(const wchar_t* nombre)
        : Handle(CreateFileW(nombre, GENERIC_READ | GENERIC_WRITE,
            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr))
    {
    }
    ~TConsola()
    {
        if (Abierta())
            CloseHandle(Handle);
    }
    TConsola(const TConsola&) = delete;
    TConsola& operator=(const TConsola&) = delete;

    bool Abierta() const { return Handle != INVALID_HANDLE_VALUE; }
    void Escribir(const QString& texto) const
    {
        DWORD escritos = 0;
        WriteConsoleW(Handle, reinterpret_cast<const wchar_t*>(texto.utf16()),
            static_cast<DWORD>(texto.size()), &escritos, nullptr);
    }

    const HANDLE Handle;
};

} // namespace

bool LeerSinEco(const QString& indicacion, QString& clave)
{
    const TConsola entrada(L"CONIN$");
    const TConsola salida(L"CONOUT$");
    if (!entrada.Abierta() || !salida.Abierta())
        return false;
    salida.Escribir(indicacion);
    DWORD modo = 0;
    const bool conModo = GetConsoleMode(entrada.Handle, &modo);
    if (conModo)
        SetConsoleMode(entrada.Handle, modo & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    QString linea;
    bool leido = false;
    wchar_t bufer[256];
    DWORD leidos = 0;
    while (!linea.endsWith(u'\n')
        && ReadConsoleW(entrada.Handle, bufer, DWORD(std::size(bufer)), &leidos, nullptr)
        && leidos > 0) {
        linea += QString::fromWCharArray(bufer, static_cast<qsizetype>(leidos));
        leido = true;
    }
    if (conModo)
        SetConsoleMode(entrada.Handle, modo);
    salida.Escribir(QStringLiteral("\r\n"));
    while (linea.endsWith(u'\n') || linea.endsWith(u'\r'))
        linea.chop(1);
    clave = linea;
    return leido;
}

#else

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

bool LeerSinEco(const QString& indicacion, QString& clave)
{
    FILE* terminal = std::fopen("/dev/tty", "r+");
    if (!terminal)
        return false;
    const int descriptor = fileno(terminal);
    std::fputs(indicacion.toLocal8Bit().constData(), terminal);
    std::fflush(terminal);
    termios antes {};
    const bool conAtributos = tcgetattr(descriptor, &antes) == 0;
    if (conAtributos) {
        termios sinEco = antes;
        sinEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(descriptor, TCSAFLUSH, &sinEco);
    }
    char* linea = nullptr;
    size_t capacidad = 0;
    const ssize_t leidos = getline(&linea, &capacidad, terminal);
    if (conAtributos)
        tcsetattr(descriptor, TCSAFLUSH, &antes);
    std::fputs("\n", terminal);
    std::fclose(terminal);
    QByteArray bytes(linea ? linea : "", leidos > 0 ? leidos : 0);
    std::free(linea);
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    clave = QString::fromLocal8Bit(bytes);
    return leidos >= 0;
}

#endif
