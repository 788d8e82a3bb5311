#include "texts/ArchivoIdioma.h"

#include <QCoreApplication>

QString RutaArchivoIdioma()
{
    return RutaArchivoIdiomaPara(QCoreApplication::applicationFilePath());
}

QString RutaArchivoIdiomaPara(const QString& rutaEjecutable)
{
    // Qt hands paths over with "/"; a dot in a folder's name is no extension.
    const qsizetype barra = rutaEjecutable.lastIndexOf(u'/');
    const qsizetype punto = rutaEjecutable.lastIndexOf(u'.');
    const qsizetype fin = punto > barra ? punto : rutaEjecutable.size();
    return rutaEjecutable.first(fin) + QStringLiteral(".ini");
}
