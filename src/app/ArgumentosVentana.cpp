#include "app/ArgumentosVentana.h"

#include <QCommandLineParser>

TArgumentosVentana LeerArgumentosVentana(const QStringList& argumentos)
{
    QCommandLineParser lector;
    lector.setApplicationDescription(
        QStringLiteral("Compara dos biblias de e-Sword y muestra el informe de comparación.\n"
                       "ORIGEN y COMPARAR llenan los campos \"Comparar la Biblia\" y "
                       "\"Contra la Biblia\"."));
    const QCommandLineOption ayuda(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Muestra esta ayuda."));
    const QCommandLineOption version(
        QStringLiteral("version"), QStringLiteral("Muestra la versión."));
    const QCommandLineOption idioma(QStringLiteral("idioma"),
        QStringLiteral("Archivo de idioma en lugar de quelvaro.ini."), QStringLiteral("ARCHIVO"));
    lector.addOptions({ ayuda, version, idioma });
    lector.addPositionalArgument(QStringLiteral("ORIGEN"), QStringLiteral("Biblia que se compara."),
        QStringLiteral("[ORIGEN"));
    lector.addPositionalArgument(QStringLiteral("COMPARAR"),
        QStringLiteral("Biblia contra la que se compara."), QStringLiteral("[COMPARAR]]"));
    lector.process(argumentos);
    if (lector.isSet(version))
        lector.showVersion();
    const QStringList rutas = lector.positionalArguments();
    if (lector.isSet(ayuda) || rutas.size() > 2)
        lector.showHelp(rutas.size() > 2 ? 2 : 0);
    return { rutas, lector.value(idioma) };
}
