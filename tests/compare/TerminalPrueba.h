#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <vector>

// Runs a program whose controlling terminal is a pseudo-terminal, as a user at a terminal runs
// it: what it writes there can be waited for, keys typed (Ctrl+C included), signals sent. Its
// standard output and error go to files; its standard input is empty.
class TTerminalPrueba {
public:
    TTerminalPrueba() = default;
    ~TTerminalPrueba()
    {
        if (Proceso > 0 && !Terminado) {
            kill(Proceso, SIGKILL);
            waitpid(Proceso, nullptr, 0);
        }
        for (const int descriptor : { Maestro, Esclavo }) {
            if (descriptor >= 0)
                close(descriptor);
        }
    }
    TTerminalPrueba(const TTerminalPrueba&) = delete;
    TTerminalPrueba& operator=(const TTerminalPrueba&) = delete;

    // False when the system gives no pseudo-terminal.
    bool Iniciar(const QString& programa, const QStringList& argumentos, const QString& salida,
        const QString& errores)
    {
        Maestro = posix_openpt(O_RDWR | O_NOCTTY);
        if (Maestro < 0 || grantpt(Maestro) != 0 || unlockpt(Maestro) != 0)
            return false;
        const QByteArray nombre = ptsname(Maestro);
        // kept open here, so that the terminal's settings can be read after the program ends
        Esclavo = open(nombre.constData(), O_RDWR | O_NOCTTY);
        if (Esclavo < 0)
            return false;
        // everything the child needs is made before fork: after it only system calls
        std::vector<QByteArray> textos { QFile::encodeName(programa) };
        for (const QString& argumento : argumentos)
            textos.push_back(argumento.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& texto : textos)
            argv.push_back(texto.data());
        argv.push_back(nullptr);
        const QByteArray rutaSalida = QFile::encodeName(salida);
        const QByteArray rutaErrores = QFile::encodeName(errores);
        Proceso = fork();
        if (Proceso < 0)
            return false;
        if (Proceso == 0) {
            setsid();
            const int terminal = open(nombre.constData(), O_RDWR);
            ioctl(terminal, TIOCSCTTY, 0);
            dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
            dup2(open(rutaSalida.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
            dup2(open(rutaErrores.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
            const rlimit sinVolcado {};
            setrlimit(RLIMIT_CORE, &sinVolcado);
            for (const int senal : { SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGHUP })
                signal(senal, SIG_DFL);
            sigset_t ninguna;
            sigemptyset(&ninguna);
            sigprocmask(SIG_SETMASK, &ninguna, nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        return true;
    }

    // Waits until the terminal has shown `texto` `veces` times in all.
    bool Esperar(const QByteArray& texto, int veces = 1, int milisegundos = 20000)
    {
        const QDeadlineTimer plazo(milisegundos);
        while (Pantalla.count(texto) < veces) {
            if (plazo.hasExpired() || !Leer(plazo))
                return false;
        }
        return true;
    }

    // Waits until the terminal's echo is off (or on): the program changes it around a question.
    bool EsperarEco(bool activo, int milisegundos = 20000)
    {
        const QDeadlineTimer plazo(milisegundos);
        while (EcoActivo() != activo) {
            if (plazo.hasExpired())
                return false;
            usleep(10'000);
        }
        return true;
    }

    void Teclear(const QByteArray& teclas)
    {
        if (write(Maestro, teclas.constData(), size_t(teclas.size())) != teclas.size())
            qWarning("the keys did not reach the terminal");
    }
    void EnviarSenal(int senal) { kill(Proceso, senal); }

    // Waits for the program's end, reading the terminal meanwhile; false when it goes on.
    bool Terminar(int milisegundos = 20000)
    {
        const QDeadlineTimer plazo(milisegundos);
        while (!Terminado) {
            if (waitpid(Proceso, &Estado, WNOHANG) == Proceso) {
                Terminado = true;
                break;
            }
            if (plazo.hasExpired())
                return false;
            Leer(QDeadlineTimer(50));
        }
        return true;
    }

    bool EcoActivo() const
    {
        termios atributos {};
        return tcgetattr(Esclavo, &atributos) == 0 && (atributos.c_lflag & ECHO) != 0;
    }

    int Estado = 0; // of waitpid, once Terminar is true
    QByteArray Pantalla; // all the program wrote on the terminal

private:
    // Reads what the terminal holds, waiting for it until `plazo`; false when nothing more
    // can come.
    bool Leer(const QDeadlineTimer& plazo)
    {
        pollfd espera { Maestro, POLLIN, 0 };
        const int listo = poll(&espera, 1, int(qMax<qint64>(0, plazo.remainingTime())));
        if (listo <= 0)
            return listo == 0 || errno == EINTR;
        char bufer[4096];
        const ssize_t leidos = read(Maestro, bufer, sizeof bufer);
        if (leidos <= 0)
            return false;
        Pantalla.append(bufer, leidos);
        return true;
    }

    int Maestro = -1;
    int Esclavo = -1;
    pid_t Proceso = -1;
    bool Terminado = false;
};

#endif
