#include "EscribirTheWord.h"

#include "modules/VersificacionKjv.h"
#include "texts/Errores.h"

#include <QFile>
#include <map>

#include <tuple>

QString LineasTheWord(const QVector<TVersiculoPrueba>& versiculos, int primerLibro, int ultimoLibro)
{
    std::map<std::tuple<int, int, int>, QString> textos;
    for (const TVersiculoPrueba& versiculo : versiculos) {
        if (!versiculo.Texto.isNull())
            textos[{ versiculo.Libro, versiculo.Capitulo, versiculo.Versiculo }]
                = versiculo.Texto.toString();
    }
    QString lineas;
    for (int libro = primerLibro; libro <= ultimoLibro; ++libro) {
        int capitulo = 0;
        for (const quint8 cantidad : VersificacionKjv::Capitulos(libro)) {
            ++capitulo;
            for (int versiculo = 1; versiculo <= cantidad; ++versiculo) {
                const auto texto = textos.find({ libro, capitulo, versiculo });
                lineas += (texto == textos.end() ? QString() : texto->second) + u'\n';
            }
        }
    }
    return lineas;
}

void EscribirTheWord(const QString& ruta, const TModuloPrueba& modulo)
{
    const bool nuevo = ruta.endsWith(QStringLiteral(".nt"), Qt::CaseInsensitive);
    const bool antiguo = ruta.endsWith(QStringLiteral(".ot"), Qt::CaseInsensitive);
    const QString texto = LineasTheWord(modulo.Versiculos, nuevo ? 40 : 1, antiguo ? 39 : 66)
        + QStringLiteral("abbrev=%1\ndescription=%2\n").arg(modulo.Abreviatura, modulo.Descripcion);
    EscribirArchivo(ruta, "\xEF\xBB\xBF" + texto.toUtf8());
}

void EscribirArchivo(const QString& ruta, const QByteArray& bytes)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || archivo.write(bytes) != bytes.size())
        throw ErrorQuelvaro(QStringLiteral("Cannot write %1").arg(ruta));
}
