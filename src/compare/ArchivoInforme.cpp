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
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size()
        || !archivo.commit())
        throw ErrorQuelvaro(
            QStringLiteral("Cannot create file \"%1\". %2").arg(ruta, archivo.errorString()));
}
