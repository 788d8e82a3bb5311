#include "modules/CopiasPrivadas.h"

#include "texts/Errores.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What a signal handler may read of a copy: its path as the system takes it, written before
// the place is marked taken.
struct TRegistroCopia {
    std::atomic<bool> Ocupado { false };
    std::array<char, 4096> Archivo {};
};

// Two modules are open at most, and a third while one is replaced; a copy beyond these is
// left to the next start's cleaning.
std::array<TRegistroCopia, 8> Registros;

int Registrar(const QString& archivo)
{
    const QByteArray ruta = QFile::encodeName(archivo);
    // room for the longest suffix a removal adds
    if (ruta.size() + 16 > qsizetype(Registros[0].Archivo.size()))
        return -1;
    for (int i = 0; i < int(Registros.size()); ++i) {
        bool libre = false;
        if (!Registros[i].Ocupado.compare_exchange_strong(libre, true))
            continue;
        // taken but not yet readable: a signal now sees an empty path and passes over it
        Registros[i].Archivo.fill('\0');
        std::memcpy(Registros[i].Archivo.data(), ruta.constData(), size_t(ruta.size()));
        std::atomic_signal_fence(std::memory_order_seq_cst);
        return i;
    }
    return -1;
}

#ifndef Q_OS_WIN

// Only calls a signal handler may make: the files SQLite may have beside the copy, the copy,
// then its folder.
void BorrarCopiasRegistradas()
{
    for (TRegistroCopia& registro : Registros) {
        if (!registro.Ocupado.load() || registro.Archivo[0] == '\0')
            continue;
        std::array<char, 4096> ruta {};
        const size_t largo = std::strlen(registro.Archivo.data());
        std::memcpy(ruta.data(), registro.Archivo.data(), largo);
        for (const char* sufijo : { "-wal", "-shm", "-journal", "" }) {
            std::memcpy(ruta.data() + largo, sufijo, std::strlen(sufijo) + 1);
            unlink(ruta.data());
        }
        if (char* barra = std::strrchr(ruta.data(), '/')) {
            *barra = '\0';
            rmdir(ruta.data());
        }
    }
}

constexpr std::array SenalesQueTerminan { SIGINT, SIGQUIT, SIGTERM, SIGHUP };

extern "C" void AlTerminar(int senal)
{
    BorrarCopiasRegistradas();
    // held back until the handler returns, then the system's own action ends the process
    std::signal(senal, SIG_DFL);
    std::raise(senal);
}

bool ProcesoVivo(qint64 proceso)
{
    return kill(pid_t(proceso), 0) == 0 || errno == EPERM;
}

#else

bool ProcesoVivo(qint64 proceso)
{
    const HANDLE manejador
        = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(proceso));
    if (!manejador) // a process of another user that cannot be looked at is still running
        return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD estado = 0;
    const bool vivo = !GetExitCodeProcess(manejador, &estado) || estado == STILL_ACTIVE;
    CloseHandle(manejador);
    return vivo;
}

#endif

// The folder of the copies, made when missing; empty when it cannot be made or is not a
// folder of this user's (another user's, or a link to somewhere else).
QString CarpetaPropia()
{
    const QString carpeta = CarpetaCopias();
    QDir().mkdir(carpeta);
#ifndef Q_OS_WIN
    struct stat datos { };
    if (lstat(QFile::encodeName(carpeta).constData(), &datos) != 0 || !S_ISDIR(datos.st_mode)
        || datos.st_uid != geteuid())
        return {};
    chmod(QFile::encodeName(carpeta).constData(), S_IRWXU);
#else
    if (!QFileInfo(carpeta).isDir() || QFileInfo(carpeta).isSymLink())
        return {};
#endif
    return carpeta;
}

// Where a new copy's folder is made: in the folder of the copies, or, when that cannot be had,
// in the temporary folder itself, where no start looks for it.
QString PlantillaCarpeta()
{
    const QString proceso = QString::number(QCoreApplication::applicationPid());
    const QString carpeta = CarpetaPropia();
    return carpeta.isEmpty()
        ? QDir::tempPath() + QStringLiteral("/quelvaro-") + proceso + QStringLiteral("-XXXXXX")
        : carpeta + u'/' + proceso + QStringLiteral("-XXXXXX");
}

} // namespace

TCarpetaCopia::TCarpetaCopia(const QString& nombreArchivo)
    : Carpeta(PlantillaCarpeta())
{
    if (!Carpeta.isValid())
        throw ErrorBaseDatos(Carpeta.errorString());
    RutaArchivo = Carpeta.filePath(nombreArchivo);
    Registro = Registrar(RutaArchivo);
}

TCarpetaCopia::~TCarpetaCopia()
{
    if (Registro >= 0)
        Registros[size_t(Registro)].Ocupado.store(false);
}

QString CarpetaCopias()
{
#ifdef Q_OS_WIN
    return QDir::tempPath() + QStringLiteral("/quelvaro-copias");
#else
    return QDir::tempPath() + QStringLiteral("/quelvaro-copias-") + QString::number(geteuid());
#endif
}

void LimpiarCopiasAbandonadas()
{
    if (CarpetaPropia().isEmpty())
        return;
    static const QRegularExpression nombre(QStringLiteral("^([0-9]{1,10})-[A-Za-z0-9]{6}$"));
    const QDir carpeta(CarpetaCopias());
    for (const QString& copia :
        carpeta.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QRegularExpressionMatch partes = nombre.match(copia);
        if (!partes.hasMatch())
            continue;
        const qint64 proceso = partes.captured(1).toLongLong();
        if (proceso == QCoreApplication::applicationPid() || ProcesoVivo(proceso))
            continue;
        QDir(carpeta.filePath(copia)).removeRecursively();
    }
}

void TerminarAlRecibirSenal()
{
#ifndef Q_OS_WIN
    for (const int senal : SenalesQueTerminan) {
        struct sigaction anterior { };
        if (sigaction(senal, nullptr, &anterior) != 0 || anterior.sa_handler == SIG_IGN)
            continue;
        struct sigaction manejo { };
        manejo.sa_handler = AlTerminar;
        sigemptyset(&manejo.sa_mask);
        // the other ending signals wait while the copies are removed
        for (const int otra : SenalesQueTerminan)
            sigaddset(&manejo.sa_mask, otra);
        sigaction(senal, &manejo, nullptr);
    }
#endif
}
