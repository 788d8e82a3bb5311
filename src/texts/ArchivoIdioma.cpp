#include "texts/ArchivoIdioma.h"

#include <QCoreApplication>

namespace {

QString& ArchivoElegido()
{
    static QString ruta;
    return ruta;
}

} // namespace

QString RutaArchivoIdioma()
{
    if (ArchivoIdiomaElegido())
        return ArchivoElegido();
    return RutaArchivoIdiomaPara(QCoreApplication::applicationFilePath());
}

void ElegirArchivoIdioma(const QString& ruta) { ArchivoElegido() = ruta; }

bool ArchivoIdiomaElegido() { return !ArchivoElegido().isEmpty(); }

QString RutaArchivoIdiomaPara(const QString& rutaEjecutable)
{
    // Qt hands paths over with "/"; a dot in a folder's name is no extension.
    const qsizetype barra = rutaEjecutable.lastIndexOf(u'/');
    const qsizetype punto = rutaEjecutable.lastIndexOf(u'.');
    const qsizetype fin = punto > barra ? punto : rutaEjecutable.size();
    return rutaEjecutable.first(fin) + QStringLiteral(".ini");
}
