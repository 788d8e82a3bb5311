/* fmemopen for Windows, whose C library lacks it and whose libmdb then cannot open a
 * database held in memory (mdb_open_buffer). The buffer is copied into a temporary file that
 * stays in the system's cache and is deleted when the stream is closed. Reading only: writes
 * through the stream never reach the buffer, and libmdb is only asked to read. */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <sys/stat.h>
#include <windows.h>

FILE *fmemopen(void *buffer, size_t len, const char *mode)
{
    wchar_t carpeta[MAX_PATH + 1];
    wchar_t ruta[MAX_PATH + 1];
    int fd;
    FILE *archivo;
    (void)mode;

    if (!GetTempPathW(MAX_PATH + 1, carpeta) || !GetTempFileNameW(carpeta, L"mdb", 0, ruta))
        return NULL;
    fd = _wopen(ruta, _O_RDWR | _O_BINARY | _O_TRUNC | _O_TEMPORARY | _O_SHORT_LIVED,
                _S_IREAD | _S_IWRITE);
    if (fd == -1) {
        DeleteFileW(ruta);
        return NULL;
    }
    archivo = _fdopen(fd, "w+b");
    if (!archivo) {
        _close(fd);
        return NULL;
    }
    if (fwrite(buffer, 1, len, archivo) != len || fflush(archivo) != 0) {
        fclose(archivo);
        return NULL;
    }
    rewind(archivo);
    return archivo;
}
