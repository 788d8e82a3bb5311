#include "compare/MismoArchivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

#ifdef Q_OS_WIN

// The volume and the file's number on it, which every name of the file shares.
struct TIdentidadArchivo {
    DWORD Volumen = 0;
    DWORD IndiceAlto = 0;
    DWORD IndiceBajo = 0;
    bool operator==(const TIdentidadArchivo&) const = default;
};

bool LeerIdentidad(const QString& ruta, TIdentidadArchivo& identidad)
{
    // No access asked: a file another program holds open is still identified; a folder needs
    // the backup flag to be opened at all.
    const HANDLE archivo
        = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(ruta).utf16()), 0,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
            FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (archivo == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION datos {};
    const bool leida = GetFileInformationByHandle(archivo, &datos);
    CloseHandle(archivo);
    if (leida)
        identidad = { datos.dwVolumeSerialNumber, datos.nFileIndexHigh, datos.nFileIndexLow };
    return leida;
}

#else

struct TIdentidadArchivo {
    dev_t Dispositivo = 0;
    ino_t Nodo = 0;
    bool operator==(const TIdentidadArchivo&) const = default;
};

bool LeerIdentidad(const QString& ruta, TIdentidadArchivo& identidad)
{
    struct stat datos { };
    if (stat(QFile::encodeName(ruta).constData(), &datos) != 0)
        return false;
    identidad = { datos.st_dev, datos.st_ino };
    return true;
}

#endif

} // namespace

bool MismoArchivo(const QString& una, const QString& otra)
{
    const QString canonicaUna = QFileInfo(una).canonicalFilePath();
    if (canonicaUna.isEmpty())
        return false;
    if (canonicaUna == QFileInfo(otra).canonicalFilePath())
        return true;
    TIdentidadArchivo identidadUna;
    TIdentidadArchivo identidadOtra;
    return LeerIdentidad(una, identidadUna) && LeerIdentidad(otra, identidadOtra)
        && identidadUna == identidadOtra;
}

bool UnoDe(const QString& ruta, const QStringList& rutas)
{
    return std::any_of(rutas.begin(), rutas.end(),
        [&ruta](const QString& otra) { return MismoArchivo(ruta, otra); });
}
