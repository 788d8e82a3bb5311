#include "modules/SelloArchivo.h"

#ifdef Q_OS_WIN
#include <QDir>

#include <windows.h>
#else
#include <QFile>

#include <sys/stat.h>
#endif

#ifdef Q_OS_WIN

std::optional<TSelloArchivo> SelloArchivo(const QString& ruta)
{
    // No access asked: a file another program holds open is still identified; a folder needs
    // the backup flag to be opened at all.
    const HANDLE archivo
        = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(ruta).utf16()), 0,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
            FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (archivo == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION datos {};
    const bool leida = GetFileInformationByHandle(archivo, &datos);
    CloseHandle(archivo);
    if (!leida)
        return std::nullopt;
    const auto unir = [](DWORD alto, DWORD bajo) { return (quint64(alto) << 32) | bajo; };
    return TSelloArchivo { datos.dwVolumeSerialNumber,
        unir(datos.nFileIndexHigh, datos.nFileIndexLow),
        qint64(unir(datos.nFileSizeHigh, datos.nFileSizeLow)),
        qint64(unir(datos.ftLastWriteTime.dwHighDateTime, datos.ftLastWriteTime.dwLowDateTime)) };
}

#else

std::optional<TSelloArchivo> SelloArchivo(const QString& ruta)
{
    struct stat datos { };
    if (stat(QFile::encodeName(ruta).constData(), &datos) != 0)
        return std::nullopt;
    return TSelloArchivo { quint64(datos.st_dev), quint64(datos.st_ino), qint64(datos.st_size),
        qint64(datos.st_mtim.tv_sec) * 1'000'000'000 + datos.st_mtim.tv_nsec };
}

#endif
