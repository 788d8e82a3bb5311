#include "compare/ArchivoInforme.h"

#include "texts/Errores.h"
#include "texts/Windows1252.h"

#include <QSaveFile>

void GuardarLineasInforme(const QString& ruta, const QStringList& lineas)
{
    QByteArray bytes;
    for (const QString& linea : lineas)
        bytes += Windows1252::Codificar(linea) + "\r\n";
    QSaveFile archivo(ruta);
    // Unbuffered, so that a short write (a full disk) shows in its count: a buffered one is
    // flushed by commit, which lets it pass, and the old file would give way to a cut one.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || archivo.write(bytes) != bytes.size() || !archivo.commit())
        throw ErrorQuelvaro(
            QStringLiteral("Cannot create file \"%1\". %2").arg(ruta, archivo.errorString()));
}
