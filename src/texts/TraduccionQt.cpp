#include "texts/TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

void CargarTraduccionQt(const QString& idioma)
{
    static QPointer<QTranslator> anterior;
    delete anterior; // removes itself from the application
    auto* traduccion = new QTranslator(QCoreApplication::instance());
    // Qt's own folder, or a "translations" folder beside the program where it was deployed
    // with it (Windows).
    for (const QString& carpeta : { QLibraryInfo::path(QLibraryInfo::TranslationsPath),
             QCoreApplication::applicationDirPath() + QStringLiteral("/translations") }) {
        if (traduccion->load(QStringLiteral("qtbase_") + idioma, carpeta)) {
            QCoreApplication::installTranslator(traduccion);
            anterior = traduccion;
            return;
        }
    }
    delete traduccion;
}
