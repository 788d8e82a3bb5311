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

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

namespace {

// More than any password; the rest of a longer line is read and dropped.
constexpr qsizetype LargoMaximoLinea = 1024;

volatile std::sig_atomic_t SenalRecibida = 0;

extern "C" void AlRecibirSenal(int senal)
{
    SenalRecibida = senal;
}

// Every signal that may end or stop the program while it asks: Ctrl+C, Ctrl+\, Ctrl+Z, a
// closed terminal, a kill.
constexpr std::array Senales { SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU };

bool DetieneElProceso(int senal)
{
    return senal == SIGTSTP || senal == SIGTTIN || senal == SIGTTOU;
}

// While it lives the terminal does not echo and the signals above only end the waiting for
// keys, so that the echo comes back on every way out; at its end the terminal and the
// program's own handlers are as they were. The signals are held back but while it waits, so
// that none can come between a look at SenalRecibida and the wait.
class TSinEco {
public:
    explicit TSinEco(int terminal)
        : Terminal(terminal)
    {
        sigset_t retenidas;
        sigemptyset(&retenidas);
        for (const int senal : Senales)
            sigaddset(&retenidas, senal);
        sigprocmask(SIG_BLOCK, &retenidas, &MascaraAnterior);
        SenalRecibida = 0;
        struct sigaction manejo { };
        manejo.sa_handler = AlRecibirSenal;
        sigemptyset(&manejo.sa_mask);
        for (size_t i = 0; i < Senales.size(); ++i)
            sigaction(Senales[i], &manejo, &Anteriores[i]);
        ConAtributos = tcgetattr(Terminal, &Antes) == 0;
        if (ConAtributos) {
            termios sinEco = Antes;
            sinEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            tcsetattr(Terminal, TCSAFLUSH, &sinEco);
        }
    }
    ~TSinEco()
    {
        if (ConAtributos)
            tcsetattr(Terminal, TCSAFLUSH, &Antes);
        for (size_t i = 0; i < Senales.size(); ++i)
            sigaction(Senales[i], &Anteriores[i], nullptr);
        sigprocmask(SIG_SETMASK, &MascaraAnterior, nullptr);
    }
    TSinEco(const TSinEco&) = delete;
    TSinEco& operator=(const TSinEco&) = delete;

    // Waits until a key can be read, letting the signals in meanwhile; false when a signal
    // (or a failure of the terminal) ended the wait.
    bool EsperarTecla() const
    {
        for (;;) {
            fd_set listos;
            FD_ZERO(&listos);
            FD_SET(Terminal, &listos);
            if (pselect(Terminal + 1, &listos, nullptr, nullptr, nullptr, &MascaraAnterior) > 0)
                return true;
            if (errno != EINTR || SenalRecibida != 0)
                return false;
        }
    }

private:
    const int Terminal;
    termios Antes {};
    bool ConAtributos = false;
    sigset_t MascaraAnterior {};
    std::array<struct sigaction, Senales.size()> Anteriores {};
};

void Escribir(int terminal, const QByteArray& texto)
{
    qsizetype escritos = 0;
    while (escritos < texto.size()) {
        const ssize_t esta = ::write(
            terminal, texto.constData() + escritos, static_cast<size_t>(texto.size() - escritos));
        if (esta < 0 && errno == EINTR)
            continue;
        if (esta <= 0)
            return;
        escritos += esta;
    }
}

// One question: the line typed, without its end, in `linea`; true when a line (or the last,
// unended one) was read. A signal ends it at once, its number in `senal`.
bool Preguntar(int terminal, const QByteArray& indicacion, QByteArray& linea, int& senal)
{
    linea.clear();
    bool leida = false;
    {
        const TSinEco sinEco(terminal);
        Escribir(terminal, indicacion);
        char caracter = 0;
        while (sinEco.EsperarTecla()) {
            const ssize_t leidos = ::read(terminal, &caracter, 1);
            if (leidos <= 0) {
                leida = leidos == 0 && !linea.isEmpty();
                break;
            }
            leida = true;
            if (caracter == '\n')
                break;
            if (linea.size() < LargoMaximoLinea)
                linea += caracter;
        }
    }
    // the line end typed without echo
    Escribir(terminal, QByteArrayLiteral("\n"));
    senal = SenalRecibida;
    return leida && senal == 0;
}

} // namespace

bool LeerSinEco(const QString& indicacion, QString& clave)
{
    const int terminal = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (terminal < 0)
        return false;
    QByteArray linea;
    int senal = 0;
    bool leida = false;
    for (;;) {
        leida = Preguntar(terminal, indicacion.toLocal8Bit(), linea, senal);
        if (senal == 0)
            break;
        // With the terminal as it was, the signal does what it would have done: Ctrl+C
        // cancels, a kill ends the program; after a stop the question is asked again.
        raise(senal);
        if (!DetieneElProceso(senal))
            break;
    }
    ::close(terminal);
    while (linea.endsWith('\r'))
        linea.chop(1);
    clave = QString::fromLocal8Bit(linea);
    return leida;
}

#endif
