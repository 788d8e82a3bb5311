// Writes a full-size synthetic Bible module for benchmarks and manual tests.
#include "EscribirTheWord.h"
#include "ModuloSintetico.h"

#include "texts/Errores.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

QVector<TClaveVersiculo> Claves(const QStringList& textos)
{
    QVector<TClaveVersiculo> claves;
    for (const QString& texto : textos) {
        const QStringList partes = texto.split(u':');
        TClaveVersiculo clave;
        clave.Libro = partes.value(0).toInt();
        clave.Capitulo = partes.value(1).toInt();
        clave.Versiculo = partes.value(2).toInt();
        if (clave.Libro <= 0)
            throw ErrorQuelvaro(QStringLiteral("Invalid verse key: %1").arg(texto));
        claves.append(clave);
    }
    return claves;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication aplicacion(argc, argv);
    QCommandLineParser opciones;
    opciones.setApplicationDescription(QStringLiteral(
        "Writes a synthetic module of 31,102 verses. The format follows the extension: "
        ".bblx (e-Sword 9), .bbl (e-Sword 8), .mybible (MySword), or .ont, .ot, .nt (theWord, "
        "UTF-8; the verses of its books only). Keys are BOOK[:CHAPTER[:VERSE]]."));
    opciones.addHelpOption();
    opciones.addPositionalArgument(QStringLiteral("salida"), QStringLiteral("Module file to write."));
    const QCommandLineOption apocrifos(QStringLiteral("apocrifos"), QStringLiteral("Add books 67 to 78."));
    const QCommandLineOption abreviatura(QStringLiteral("abreviatura"), QStringLiteral("Abbreviation."),
                                         QStringLiteral("texto"), QStringLiteral("SIN"));
    const QCommandLineOption quitar(QStringLiteral("quitar"), QStringLiteral("Drop a book, chapter or verse."),
                                    QStringLiteral("clave"));
    const QCommandLineOption duplicar(QStringLiteral("duplicar"), QStringLiteral("Write verses twice."),
                                      QStringLiteral("clave"));
    const QCommandLineOption enBlanco(QStringLiteral("en-blanco"), QStringLiteral("Blank verses."),
                                      QStringLiteral("clave"));
    const QCommandLineOption cambiar(QStringLiteral("cambiar"), QStringLiteral("Change verses."),
                                     QStringLiteral("clave"));
    const QCommandLineOption alargar(QStringLiteral("alargar"), QStringLiteral("Double verses' text."),
                                     QStringLiteral("clave"));
    const QCommandLineOption conTitulo(QStringLiteral("con-titulo"),
                                       QStringLiteral("Give chapters a title as verse 1, their verses one down."),
                                       QStringLiteral("clave"));
    const QCommandLineOption solo(QStringLiteral("solo"), QStringLiteral("Write only this book (repeatable)."),
                                  QStringLiteral("libro"));
    const QCommandLineOption cambiarTodos(QStringLiteral("cambiar-todos"), QStringLiteral("Change every verse."));
    const QCommandLineOption conFormato(QStringLiteral("con-formato"),
                                        QStringLiteral("Wrap the text in e-Sword markup that a reader does not see."));
    const QCommandLineOption conEtiquetas(QStringLiteral("con-etiquetas"),
        QStringLiteral("Wrap the text in MySword and theWord tags that a reader does not see."));
    opciones.addOptions({ solo, apocrifos, abreviatura, quitar, duplicar, enBlanco, cambiar,
        alargar, conTitulo, cambiarTodos, conFormato, conEtiquetas });
    opciones.process(aplicacion);
    if (opciones.positionalArguments().size() != 1)
        opciones.showHelp(2);

    try {
        TOpcionesSintetico sintetico;
        sintetico.ConApocrifos = opciones.isSet(apocrifos);
        sintetico.Abreviatura = opciones.value(abreviatura);
        sintetico.Quitar = Claves(opciones.values(quitar));
        sintetico.Duplicar = Claves(opciones.values(duplicar));
        sintetico.EnBlanco = Claves(opciones.values(enBlanco));
        sintetico.Cambiar = Claves(opciones.values(cambiar));
        sintetico.Alargar = Claves(opciones.values(alargar));
        sintetico.ConTitulo = Claves(opciones.values(conTitulo));
        sintetico.CambiarTodos = opciones.isSet(cambiarTodos);
        sintetico.ConFormato = opciones.isSet(conFormato);
        sintetico.ConEtiquetas = opciones.isSet(conEtiquetas);
        for (const QString& libro : opciones.values(solo))
            sintetico.SoloLibros.append(libro.toInt());
        const QString salida = opciones.positionalArguments().constFirst();
        const TModuloPrueba modulo = ModuloSintetico(sintetico);
        const auto extension = [&](const char* fin) {
            return salida.endsWith(QLatin1StringView(fin), Qt::CaseInsensitive);
        };
        if (extension(".bbl"))
            EscribirBbl(salida, modulo);
        else if (extension(".ont") || extension(".ot") || extension(".nt"))
            EscribirTheWord(salida, modulo);
        else if (extension(".mybible"))
            EscribirMySword(salida, modulo, false);
        else
            EscribirBblx(salida, modulo);
    } catch (const ErrorQuelvaro& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    return 0;
}
