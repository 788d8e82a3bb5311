#pragma once

#include <QString>
#include <QStringList>

// Whether two paths name one file that exists: the same after resolving links, or the same
// file reached by another name (a hard link, another mount of its folder).
bool MismoArchivo(const QString& una, const QString& otra);

// Whether `ruta` names one of the files of `rutas`, in the sense of MismoArchivo.
bool UnoDe(const QString& ruta, const QStringList& rutas);
