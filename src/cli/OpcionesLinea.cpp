/*
 * Turns the command line into a TOpcionesLinea that a comparison can be run from, or raises
 * ErrorQuelvaro with a message for the user. ArgumentosDelSistema decodes raw argv bytes to text;
 * LeerOpcionesLinea then parses such a list and returns early for help or version. Otherwise it
 * passes the values through the helpers for formats, books and percentage, refuses options that
 * contradict each other, and last settles which checks run. No state is kept between calls, and
 * the first wrong value met is the one reported.
 */
#include "cli/OpcionesLinea.h"

#include "modules/CompararBiblias.h"
#include "modules/LibrosBiblia.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

namespace {

// Upper bound for -p, used by both the check and its message; the option's own help line repeats
// "1 a 100" as plain text and has to change along with it.
constexpr int MaximoPorcentaje = 100;

const char* const Descripcion
    = R"(Compara dos biblias de e-Sword, MySword o theWord y escribe el informe de
comparación, el mismo texto que muestra la ventana de Quelvaro.

ORIGEN es la biblia que se compara ("Comparar la Biblia"); COMPARAR, aquella
contra la que se compara ("Contra la Biblia"). Formatos: e-Sword 8 (.bbl),
e-Sword 9 (.bblx), MySword (.mybible, también .bbl.mybible) y theWord (.ont,
.ot, .nt); otra extensión necesita --formato-origen o --formato-comparar (bbl,
bblx, mybible o theword), que no pueden contradecir una extensión conocida.

Verificaciones: sin ninguna de -e, -d, -i, -p, -b se hacen todas menos el
porcentaje, en ambos sentidos (-e -d -i -b -a), también con -a solo. -p N
implica -i.

Formato: con -f el contenido, los blancos y el porcentaje se comparan sobre el
texto que ve el lector: sin códigos RTF (color, negrita, \line ...) ni las
notas elevadas (\up, \super); un versículo que solo tiene formato está en blanco.
En una biblia MySword, -f deja fuera sus etiquetas (<CM>, <FI>, <WG...>, <b>,
<font ...>...), sus notas (<RF>...<Rf>), referencias (<RX ...>) y superíndices
(<sup>...</sup>) y lee sus entidades (&amp;, &#8212;); los títulos (<TS1>...<Ts1>)
quedan como texto. Un versículo publicado en ambos formatos es igual.
Del mismo modo, --ignorar-mayusculas, --ignorar-puntuacion, --ignorar-acentos e
--ignorar-tipografia (comillas, guiones, espacios) dejan fuera esas diferencias;
se combinan entre sí y con -f.

Desplazados: con --desplazados, un versículo que falta o es distinto se busca
por su texto en el mismo libro de la otra biblia; si está en otro lugar, una
línea dice dónde ("Malaquías 4:1-6 está en 3:19-24") en lugar de las de ese tramo.

Libros: por número de e-Sword (1 Génesis ... 66 Apocalipsis, 67-78 apócrifos),
como lista con rangos, p. ej. 1-5,19,40-66. Sin -l, todos los de la biblia origen.

Contraseña de una biblia e-Sword 8 protegida: se pide en la terminal, sin eco,
hasta tres veces, o se lee de la primera línea del archivo que nombra
--clave-origen o --clave-comparar. Nunca se da en la línea de órdenes.

Idioma: el archivo de idioma de la ventana, quelvaro.ini en la carpeta del
programa o el que nombra --idioma, da sus textos a los mensajes y al informe.

Salida: el informe va a la salida estándar en UTF-8 (también con -o -); con -o
se guarda en el archivo como lo guarda la ventana (Windows-1252, CR LF, sin BOM).
El archivo reemplaza al anterior solo si la comparación llega a su fin; nunca
se guarda sobre ORIGEN ni COMPARAR. Un dispositivo o una tubería se escribe
directamente.
Con -D, bajo cada línea "es distinto" va una línea más, sangrada con dos
espacios, con los dos textos del versículo palabra por palabra: [-lo que solo
tiene la biblia origen de esa pasada-]{+lo que solo tiene la otra+}.
Con --exportar html, csv o json se escribe, en lugar del informe, cada hallazgo
con los textos de las dos biblias, en UTF-8: una página HTML para leer e
imprimir (con el encabezado del informe, los totales y las palabras que solo
tiene cada biblia marcadas), una tabla CSV o un documento JSON. Solo se escribe
si la comparación llega a su fin.
Ctrl+C cancela al comenzar el capítulo siguiente, como el botón de la ventana.

Estado de salida: 0 sin diferencias, 1 con diferencias, 2 ante un error
(el mensaje va a la salida de errores), 130 si se canceló con Ctrl+C.)";

// Maps the option's word to a format by exact, case-sensitive match: "BBL" is refused. Empty text,
// which is what the parser gives for an option that was not used, means that no format was told,
// not a wrong one. `opcion` serves only the message. A new format needs its word here, in the
// message, in the help of both format options and in the description.
std::optional<TFormatoBiblia> LeerFormato(const QString& texto, const QString& opcion)
{
    if (texto.isEmpty())
        return std::nullopt;
    if (texto == u"bbl")
        return TFormatoBiblia::fbESword8;
    if (texto == u"bblx")
        return TFormatoBiblia::fbESword9;
    if (texto == u"mybible")
        return TFormatoBiblia::fbMySword;
    if (texto == u"theword")
        return TFormatoBiblia::fbTheWord;
    throw ErrorQuelvaro(
        QStringLiteral("--%1: use bbl, bblx, mybible o theword, no \"%2\"").arg(opcion, texto));
}

// The module's format as the option gives it; one that its file's extension contradicts is
// refused, since the extension is what decides how the module is read (here as in the window).
std::optional<TFormatoBiblia> FormatoModulo(
    const QString& ruta, const QString& texto, const QString& opcion)
{
    const std::optional<TFormatoBiblia> formato = LeerFormato(texto, opcion);
    // The two are compared only when both are known. For a file whose extension tells theWord,
    // "theword" passes and "bbl" raises the error; with an unknown extension the option stands
    // alone.
    const std::optional<TFormatoBiblia> porExtension = FormatoPorExtension(ruta);
    if (formato && porExtension && *formato != *porExtension)
        throw ErrorQuelvaro(Formatear(
            Constantes::Texto(Constantes::Msj::FORMATOCONTRAEXTENSION), { ruta, opcion, texto }));
    // Only the option's own format is returned, not the one the extension tells, so an empty
    // result doesn't mean that the format is unknown.
    return formato;
}

int LeerNumeroLibro(const QString& texto)
{
    bool valido = false;
    // Blanks around the number are dropped, so "1 - 5" works once split at the dash. Empty text or
    // text that is no number leaves `valido` false; the range test then keeps out 0 and numbers
    // past the last apocryphal book.
    const int libro = texto.trimmed().toInt(&valido);
    if (!valido || libro < 1 || libro > CantidadLibrosConApocrifos)
        throw ErrorQuelvaro(QStringLiteral("--libros: \"%1\" no es un libro de 1 a %2")
                                .arg(texto)
                                .arg(CantidadLibrosConApocrifos));
    return libro;
}

// Expands the list into single book numbers, in the order first named and without repeats: "3,1-4"
// gives 3, 1, 2, 4. Empty text gives an empty list, which the caller has to tell apart from an
// unused option.
QVector<int> LeerLibros(const QString& texto)
{
    QVector<int> libros;
    // Empty pieces are skipped, so "1,,3" is 1 and 3, and "," is nothing at all; a piece made of
    // blanks isn't empty and fails as a number.
    for (const QString& parte : texto.split(u',', Qt::SkipEmptyParts)) {
        // A dash at either end leaves an empty extreme, so "-5" and "5-" are refused by
        // LeerNumeroLibro instead of being read as open ranges.
        const QStringList extremos = parte.split(u'-');
        const int desde = LeerNumeroLibro(extremos.first());
        // With three or more extremes, as in "1-2-3", `hasta` is a mere placeholder equal to
        // `desde`; the test below refuses the piece, as it does a backward range such as "5-3".
        const int hasta = extremos.size() == 2 ? LeerNumeroLibro(extremos.last()) : desde;
        if (extremos.size() > 2 || hasta < desde)
            throw ErrorQuelvaro(QStringLiteral("--libros: rango \"%1\" no válido").arg(parte));
        for (int libro = desde; libro <= hasta; ++libro) {
            if (!libros.contains(libro))
                libros.append(libro);
        }
    }
    return libros;
}

// The window's rule for the percentage edit, with its built-in maximum.
void ValidarPorcentaje(const QString& texto)
{
    bool valido = false;
    // The number is only checked, not returned: the caller keeps the text as the comparison's
    // option. 1 and 100 pass; 0, 101, "5%" and empty text don't.
    const int valor = texto.toInt(&valido);
    if (!valido || valor < 1 || valor > MaximoPorcentaje)
        throw ErrorQuelvaro(Formatear(
            Constantes::Texto(Constantes::Msj::PORCENTAJEVALORERRONEO), { MaximoPorcentaje }));
}

} // namespace

QStringList ArgumentosDelSistema(const QList<QByteArray>& argumentos)
{
    QStringList leidos;
    for (const QByteArray& bytes : argumentos) {
        const QString texto = QFile::decodeName(bytes);
        // Under UTF-8 a lone byte E9 decodes to the replacement character, which encodes back as
        // the three bytes EF BF BD; that mismatch gives the name away. Every argument goes through
        // this test, the program name and option values included.
        if (QFile::encodeName(texto) != bytes)
            throw ErrorQuelvaro(
                Formatear(Constantes::Texto(Constantes::Msj::NOMBRENOLEGIBLE), { texto }));
        leidos.append(texto);
    }
    return leidos;
}

TOpcionesLinea LeerOpcionesLinea(const QStringList& argumentos)
{
    QCommandLineParser lector;
    lector.setApplicationDescription(QString::fromUtf8(Descripcion));
    const QCommandLineOption ayuda(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Muestra esta ayuda."));
    const QCommandLineOption version(
        QStringLiteral("version"), QStringLiteral("Muestra la versión."));
    const QCommandLineOption existencia({ QStringLiteral("e"), QStringLiteral("existencia") },
        QStringLiteral("Existencia de libros, capítulos y versículos."));
    const QCommandLineOption duplicados({ QStringLiteral("d"), QStringLiteral("duplicados") },
        QStringLiteral("Versículos duplicados."));
    const QCommandLineOption igualdad({ QStringLiteral("i"), QStringLiteral("igualdad") },
        QStringLiteral("Igualdad del contenido de los versículos."));
    const QCommandLineOption porcentaje({ QStringLiteral("p"), QStringLiteral("porcentaje") },
        QStringLiteral("Solo versículos cuyo largo difiere en N% o más (1 a 100)."),
        QStringLiteral("N"));
    const QCommandLineOption blancos({ QStringLiteral("b"), QStringLiteral("blancos") },
        QStringLiteral("Versículos en blanco."));
    const QCommandLineOption ambos({ QStringLiteral("a"), QStringLiteral("ambos-sentidos") },
        QStringLiteral("Compara también en el otro sentido."));
    const QCommandLineOption formato({ QStringLiteral("f"), QStringLiteral("ignorar-formato") },
        QStringLiteral("Compara el texto sin formato (códigos RTF, notas)."));
    const QCommandLineOption mayusculas(QStringLiteral("ignorar-mayusculas"),
        QStringLiteral("No distingue mayúsculas de minúsculas."));
    const QCommandLineOption puntuacion(QStringLiteral("ignorar-puntuacion"),
        QStringLiteral("No tiene en cuenta la puntuación."));
    const QCommandLineOption acentos(QStringLiteral("ignorar-acentos"),
        QStringLiteral("No tiene en cuenta los acentos ni otras marcas."));
    const QCommandLineOption tipografia(QStringLiteral("ignorar-tipografia"),
        QStringLiteral("No tiene en cuenta comillas, guiones ni espacios tipográficos."));
    const QCommandLineOption desplazados(QStringLiteral("desplazados"),
        QStringLiteral("Dice dónde están los versículos que se movieron en su libro."));
    const QCommandLineOption libros({ QStringLiteral("l"), QStringLiteral("libros") },
        QStringLiteral("Libros a comparar, p. ej. 1-39,67."), QStringLiteral("LISTA"));
    const QCommandLineOption salida({ QStringLiteral("o"), QStringLiteral("salida") },
        QStringLiteral("Guarda el informe en ARCHIVO."), QStringLiteral("ARCHIVO"));
    const QCommandLineOption detalle({ QStringLiteral("D"), QStringLiteral("detalle") },
        QStringLiteral("Bajo cada versículo distinto, sus diferencias palabra por palabra."));
    const QCommandLineOption exportar(QStringLiteral("exportar"),
        QStringLiteral("Exporta los hallazgos con sus textos: html, csv o json."),
        QStringLiteral("FORMATO"));
    const QCommandLineOption formatoOrigen(QStringLiteral("formato-origen"),
        QStringLiteral("Formato de ORIGEN: bbl, bblx, mybible o theword."),
        QStringLiteral("FORMATO"));
    const QCommandLineOption formatoComparar(QStringLiteral("formato-comparar"),
        QStringLiteral("Formato de COMPARAR: bbl, bblx, mybible o theword."),
        QStringLiteral("FORMATO"));
    const QCommandLineOption claveOrigen(QStringLiteral("clave-origen"),
        QStringLiteral("Archivo con la contraseña de ORIGEN."), QStringLiteral("ARCHIVO"));
    const QCommandLineOption claveComparar(QStringLiteral("clave-comparar"),
        QStringLiteral("Archivo con la contraseña de COMPARAR."), QStringLiteral("ARCHIVO"));
    const QCommandLineOption idioma(QStringLiteral("idioma"),
        QStringLiteral("Archivo de idioma en lugar de quelvaro.ini."), QStringLiteral("ARCHIVO"));
    lector.addOptions({ ayuda, version, existencia, duplicados, igualdad, porcentaje, blancos, ambos,
        formato, mayusculas, puntuacion, acentos, tipografia, desplazados, libros, salida, detalle,
        exportar, formatoOrigen, formatoComparar, claveOrigen, claveComparar, idioma });
    lector.addPositionalArgument(
        QStringLiteral("ORIGEN"), QStringLiteral("Biblia que se compara."));
    lector.addPositionalArgument(
        QStringLiteral("COMPARAR"), QStringLiteral("Biblia contra la que se compara."));

    TOpcionesLinea leidas;
    // parse, unlike process, hands a wrong option back to the caller instead of ending the
    // program, so main can write the message and give the status. It takes the first argument to
    // be the program name and skips it. An unknown option fails here even beside --help.
    if (!lector.parse(argumentos))
        throw ErrorQuelvaro(lector.errorText());
    if (lector.isSet(ayuda)) {
        leidas.Ayuda = true;
        leidas.TextoAyuda = lector.helpText();
        return leidas;
    }
    if (lector.isSet(version)) {
        leidas.Ayuda = true;
        leidas.TextoAyuda = QCoreApplication::applicationName() + u' '
            + QCoreApplication::applicationVersion() + u'\n';
        return leidas;
    }
    const QStringList archivos = lector.positionalArguments();
    if (archivos.size() != 2)
        throw ErrorQuelvaro(QStringLiteral("Se esperan dos biblias, ORIGEN y COMPARAR (--help)."));

    // For an option that was not used, value gives empty text, so Formato stays unset and
    // ArchivoClave empty. The option's first name goes along so that an error names the one to
    // correct.
    leidas.Origen = { archivos.at(0),
        FormatoModulo(archivos.at(0), lector.value(formatoOrigen), formatoOrigen.names().first()),
        lector.value(claveOrigen) };
    leidas.Comparar = { archivos.at(1),
        FormatoModulo(
            archivos.at(1), lector.value(formatoComparar), formatoComparar.names().first()),
        lector.value(claveComparar) };
    leidas.Libros = LeerLibros(lector.value(libros));
    // a list that names nothing is no way to ask for every book
    if (lector.isSet(libros) && leidas.Libros.isEmpty())
        throw ErrorQuelvaro(Constantes::Texto(Constantes::Msj::LIBROSLISTAVACIA));
    // "-" is standard output, as without the option
    leidas.ArchivoSalida = lector.value(salida) == u"-" ? QString() : lector.value(salida);
    // Has to come after the output name is settled: -D with "-o -" is accepted because the dash
    // has already become an empty name.
    leidas.Detalle = lector.isSet(detalle);
    if (leidas.Detalle && !leidas.ArchivoSalida.isEmpty())
        throw ErrorQuelvaro(QStringLiteral(
            "--detalle escribe en la salida estándar; el archivo de --salida queda como lo guarda "
            "la ventana"));
    if (lector.isSet(exportar)) {
        // An unknown word gives no value and has to stop the run here; left as it is, the empty
        // optional would read as no export asked for.
        leidas.Exportar = FormatoExportacion(lector.value(exportar));
        if (!leidas.Exportar)
            throw ErrorQuelvaro(Formatear(Constantes::Texto(Constantes::Msj::EXPORTARNOVALIDO),
                { lector.value(exportar) }));
        if (leidas.Detalle)
            throw ErrorQuelvaro(Constantes::Texto(Constantes::Msj::EXPORTARCONDETALLE));
    }
    leidas.ArchivoIdioma = lector.value(idioma);

    TOpcionesComparacion& o = leidas.Opciones;
    o.ExistenciaLibCapVer = lector.isSet(existencia);
    o.VersiculosDuplicados = lector.isSet(duplicados);
    // Set before IgualdadVersiculos, which reads it: "-p 20" alone turns the equality check on, so
    // the default at the end doesn't apply.
    o.PorcentajeLargo = lector.isSet(porcentaje);
    o.IgualdadVersiculos = lector.isSet(igualdad) || o.PorcentajeLargo;
    o.DetectarVersiculosBlanco = lector.isSet(blancos);
    // Set as asked, but forced to true below when no check is named: -f alone gives four checks in
    // both directions, "-e -a" only existence in both, -e only existence in one.
    o.InvertirComparacion = lector.isSet(ambos);
    o.IgnorarFormato = lector.isSet(formato);
    o.Ignorar = { lector.isSet(mayusculas), lector.isSet(puntuacion), lector.isSet(acentos),
        lector.isSet(tipografia) };
    o.DetectarDesplazados = lector.isSet(desplazados);
    if (o.PorcentajeLargo) {
        o.TextoPorcentaje = lector.value(porcentaje);
        ValidarPorcentaje(o.TextoPorcentaje);
    }
    // -a alone names no check: it gets every one, as if nothing had been given
    if (!o.ExistenciaLibCapVer && !o.VersiculosDuplicados && !o.IgualdadVersiculos
        && !o.DetectarVersiculosBlanco)
        o.ExistenciaLibCapVer = o.VersiculosDuplicados = o.IgualdadVersiculos
            = o.DetectarVersiculosBlanco = o.InvertirComparacion = true;
    return leidas;
}
