/*
 * Tells whether paths lead to one file, first by canonical path and then by file stamp; UnoDe asks
 * this of each path in a list.
 */
#include "compare/MismoArchivo.h"

#include "modules/SelloArchivo.h"

#include <QFileInfo>

#include <algorithm>

bool MismoArchivo(const QString& una, const QString& otra)
{
    const QString canonicaUna = QFileInfo(una).canonicalFilePath();
    // Qt gives an empty canonical path for a missing file, so without this two missing files would
    // compare equal.
    if (canonicaUna.isEmpty())
        return false;
    if (canonicaUna == QFileInfo(otra).canonicalFilePath())
        return true;
    const std::optional<TSelloArchivo> selloUna = SelloArchivo(una);
    const std::optional<TSelloArchivo> selloOtra = SelloArchivo(otra);
    return selloUna && selloOtra && selloUna->MismoArchivo(*selloOtra);
}

bool UnoDe(const QString& ruta, const QStringList& rutas)
{
    return std::any_of(rutas.begin(), rutas.end(),
        [&ruta](const QString& otra) { return MismoArchivo(ruta, otra); });
}
