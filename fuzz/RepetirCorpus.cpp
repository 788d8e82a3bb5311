// Replays every file of a regression corpus through a fuzz target, for the ordinary build. An
// input fails when the target crashes or when anything reaches standard error: a damaged
// module is told by our own errors, never by a library writing warnings of its own.
#include "CapturaErrores.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano);

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    const QStringList archivos = carpeta.entryList(QDir::Files, QDir::Name);
    int conTextoAjeno = 0;
    for (const QString& nombre : archivos) {
        QFile archivo(carpeta.filePath(nombre));
        if (!archivo.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(archivo.fileName()));
            return 2;
        }
        const QByteArray datos = archivo.readAll();
        // standard error is captured below: an input that crashes is named here
        std::printf("%s\n", qPrintable(nombre));
        std::fflush(stdout);
        TCapturaErrores captura;
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(datos.constData()),
                               static_cast<size_t>(datos.size()));
        if (const QByteArray escrito = captura.Terminar(); !escrito.isEmpty()) {
            std::fprintf(stderr, "%s wrote to standard error:\n%s", qPrintable(nombre),
                escrito.constData());
            ++conTextoAjeno;
        }
    }
    std::printf("%lld inputs replayed\n", static_cast<long long>(archivos.size()));
    return conTextoAjeno == 0 ? 0 : 1;
}
