#include "texts/TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void CargarTraduccionQt()
{
    auto* traduccion = new QTranslator(QCoreApplication::instance());
    // Qt's own folder, or a "translations" folder beside the program where it was deployed
    // with it (Windows).
    for (const QString& carpeta : { QLibraryInfo::path(QLibraryInfo::TranslationsPath),
             QCoreApplication::applicationDirPath() + QStringLiteral("/translations") }) {
        if (traduccion->load(QStringLiteral("qtbase_es"), carpeta)) {
            QCoreApplication::installTranslator(traduccion);
            return;
        }
    }
    delete traduccion;
}
