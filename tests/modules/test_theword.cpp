/*
 * Checks the theWord Bible reader by writing small module files to a temporary folder, opening
 * them through the common reader interface and comparing what comes back. A theWord file gives one
 * line to each verse of the KJV numbering, so a verse is known only by its line's position; most
 * cases therefore turn on line counts: 31102 for a whole Bible, 23145 for the Old Testament and
 * 7957 for the New. Property lines after the verses supply the details and the character set. The
 * helpers open a file and turn the reader's tables into plain maps and lists, and the data-driven
 * slots take their rows from the slot of the same name ending in _data.
 */
#include "EscribirTheWord.h"
#include "modules/CompararBiblias.h"
#include "modules/Dato.h"
#include "modules/LecturaModulo.h"
#include "modules/VersificacionKjv.h"
#include "texts/Constantes.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using TClave = std::tuple<int, int, int>;

// A few verses of a New Testament, Mateo 1:2 and every verse but the last of Apocalipsis
// missing.
const QVector<TVersiculoPrueba> Nuevo { { 40, 1, 1, u"Libro de la genealogía"_s },
    { 40, 1, 3, u"Judá engendró<CM>"_s }, { 66, 22, 21, u"Amén."_s } };

// The format is given outright, so a file with a foreign extension such as .txt is still read as
// theWord. A file that can't be read throws ErrorLecturaModulo from here.
std::unique_ptr<ILectorModulo> Abrir(const QString& ruta)
{
    return AbrirLectorModulo(TFormatoBiblia::fbTheWord, ruta, {});
}

// The rows of every book, which the reader's two ways of reading them give alike.
std::map<TClave, QString> Filas(const ILectorModulo& lector)
{
    TNumerosLibro libros;
    for (int libro = 1; libro <= 66; ++libro)
        libros.append(quint8(libro));
    const auto versiculos = lector.Versiculos(libros);
    // Only the number of verses is compared between the two ways of reading. It throws because
    // QCOMPARE leaves its function with a bare return, which a function that returns a map can't
    // have; the exception fails the test instead.
    if (lector.VersiculosEnUnaPasada(libros)->Orden.Cantidad() != versiculos->Orden.Cantidad())
        throw ErrorQuelvaro(u"the one-pass read differs"_s);
    std::map<TClave, QString> filas;
    for (qsizetype fila = 0; fila < versiculos->Tabla->CantidadFilas(); ++fila) {
        const auto numero = [&](int columna) {
            return DatoDeFilas(*versiculos->Tabla, fila, columna).ComoEntero();
        };
        // Keyed by book, chapter and verse, so the order of the table's rows doesn't matter to the
        // comparisons. Two rows with the same numbers would collapse into the later one.
        filas[{ numero(ColumnaLibro), numero(ColumnaCapitulo), numero(ColumnaVersiculo) }]
            = DatoDeFilas(*versiculos->Tabla, fila, ColumnaTexto).ComoTexto();
    }
    return filas;
}

// Keeps the reader's own order, so comparing with an ascending list also checks that the books
// come out sorted.
QVector<int> Libros(const ILectorModulo& lector)
{
    QVector<int> libros;
    for (qsizetype fila = 0; fila < lector.Libros().CantidadFilas(); ++fila)
        libros.append(DatoDeFilas(lector.Libros(), fila, 0).ComoEntero());
    return libros;
}

// Verse lines alone, with no properties, so that a test can append its own properties or spoil the
// bytes.
QByteArray LineasNuevo()
{
    return LineasTheWord(Nuevo, 40, 66).toUtf8();
}

} // namespace

class TestTheWord : public QObject {
    Q_OBJECT

    QTemporaryDir Carpeta;

    // The folder belongs to the test object and goes with it. Several rows write to the same path,
    // so each must write its file before opening it.
    QString Ruta(const QString& nombre) const { return Carpeta.filePath(nombre); }

private slots:
    // QtTest runs this before each test function and each data row, so no case depends on texts
    // that another one left loaded; the error cases compare Spanish messages word for word.
    void init() { Constantes::RestaurarTextosIncorporados(); }

    void tablaKjv()
    {
        int total = 0;
        int antiguo = 0;
        for (int libro = 1; libro <= 66; ++libro) {
            for (const quint8 versiculos : VersificacionKjv::Capitulos(libro)) {
                total += versiculos;
                // The condition covers only the added amount: a verse of an Old Testament book
                // adds its chapter's count, and a later book adds 0.
                antiguo += libro < VersificacionKjv::PrimerLibroNuevoTestamento ? versiculos : 0;
            }
        }
        QCOMPARE(total, VersificacionKjv::CantidadVersiculos);
        QCOMPARE(antiguo, VersificacionKjv::VersiculosAntiguoTestamento);
        QCOMPARE(VersificacionKjv::Capitulos(19).size(), size_t(150));
        // Chapters are indexed from 0, so 118 is Psalm 119, with its 176 verses.
        QCOMPARE(VersificacionKjv::Capitulos(19)[118], quint8(176));
    }

    void formatoPorExtension_data()
    {
        QTest::addColumn<QString>("nombre");
        // Capitals must not matter, and the encrypted forms ending in x must be recognised too:
        // that is what lets the reader refuse them with a message of their own.
        for (const char* nombre : { "a.ont", "a.ot", "a.nt", "a.NT", "a.ontx", "a.OTX", "a.ntx" })
            QTest::newRow(nombre) << QString::fromLatin1(nombre);
    }

    void formatoPorExtension()
    {
        QFETCH(QString, nombre);
        QCOMPARE(FormatoPorExtension(nombre), std::optional(TFormatoBiblia::fbTheWord));
    }

    // The verses, the book list and the details of a New Testament.
    void lectura()
    {
        TModuloPrueba modulo;
        modulo.Abreviatura = u"RVA"_s;
        modulo.Descripcion = u"Reina-Valera Antigua"_s;
        modulo.Versiculos = Nuevo;
        EscribirTheWord(Ruta(u"rva.nt"_s), modulo);
        const auto lector = Abrir(Ruta(u"rva.nt"_s));
        const std::map<TClave, QString> esperadas { { { 40, 1, 1 }, u"Libro de la genealogía"_s },
            { { 40, 1, 3 }, u"Judá engendró<CM>"_s }, { { 66, 22, 21 }, u"Amén."_s } };
        // Mateo 1:2 has no text and so gives no row, yet 1:3 keeps its number: the empty line
        // still counts as a position.
        QCOMPARE(Filas(*lector), esperadas);
        QCOMPARE(Libros(*lector), QVector<int>({ 40, 66 }));
        QCOMPARE(lector->Detalle(u"Abbreviation"_s).ComoTexto(), u"RVA"_s);
        // Asked in lower case here and with a capital in detalles(), so the case of the name must
        // not matter.
        QCOMPARE(lector->Detalle(u"description"_s).ComoTexto(), u"Reina-Valera Antigua"_s);
        QCOMPARE(lector->Detalle(u"Title"_s).ComoTexto(), u"Reina-Valera Antigua"_s);
        QCOMPARE(lector->Detalle(u"Apocrypha"_s).ComoBooleano(), false);
        // A detail the reader doesn't offer is an error, not an empty value.
        QVERIFY_THROWS_EXCEPTION(ErrorBaseDatos, lector->Detalle(u"Comments"_s));
        QCOMPARE(lector->Versiculos({ 66 })->Orden.Cantidad(), 1);
        // The one-pass read doesn't narrow to the books asked for: asked for book 66 alone, it
        // still gives all 3 verses of the module, where Versiculos gives 1. Callers have to filter
        // its rows themselves.
        QCOMPARE(lector->VersiculosEnUnaPasada({ 66 })->Orden.Cantidad(), 3);
    }

    // Random verses of a whole Bible read back at their numbers, against the verses written.
    void versiculosAlAzar()
    {
        // A fixed seed gives the same verses on each run, so a failure can be repeated.
        QRandomGenerator azar(35);
        QVector<TVersiculoPrueba> versiculos;
        std::map<TClave, QString> esperadas;
        QVector<int> libros;
        for (int libro = 1; libro <= 66; ++libro) {
            int capitulo = 0;
            const bool vacio = azar.bounded(4) == 0;
            for (const quint8 cantidad : VersificacionKjv::Capitulos(libro)) {
                ++capitulo;
                for (int versiculo = 1; versiculo <= cantidad; ++versiculo) {
                    // About one book in four is left out whole, and about a third of the verses of
                    // the others. The gaps matter: a reader that miscounted empty lines would
                    // shift the verses after them.
                    if (vacio || azar.bounded(3) == 0)
                        continue;
                    // The text carries its book and chapter, so a misplaced verse shows where it
                    // came from, and the random number tells apart verses of one chapter. The ñ
                    // makes each verse depend on the decoding as well.
                    const QString texto
                        = u"%1 %2 %3 ñ"_s.arg(libro).arg(capitulo).arg(azar.generate());
                    versiculos.append({ libro, capitulo, versiculo, texto });
                    esperadas[{ libro, capitulo, versiculo }] = texto;
                }
            }
            if (!vacio)
                libros.append(libro);
        }
        TModuloPrueba modulo;
        modulo.Versiculos = versiculos;
        EscribirTheWord(Ruta(u"azar.ont"_s), modulo);
        const auto lector = Abrir(Ruta(u"azar.ont"_s));
        QCOMPARE(Filas(*lector), esperadas);
        QCOMPARE(Libros(*lector), libros);
    }

    // The abbreviation from abbrev, else short.title; the description from description, else
    // title; else the file's name. Properties may follow blank lines and comments.
    void detalles_data()
    {
        QTest::addColumn<QByteArray>("propiedades");
        QTest::addColumn<QString>("abreviatura");
        QTest::addColumn<QString>("descripcion");
        // One row covers a blank line, a comment, both kinds of line ending and spaces around the
        // equals sign, which are trimmed. With both present, description wins over title.
        QTest::newRow("abbrev, description")
            << "\n# about\nabbrev=KJV\r\ndescription = King James \r\ntitle=Otra\n"_ba << u"KJV"_s
            << u"King James"_s;
        QTest::newRow("short.title, title")
            << "short.title=KJV\ntitle=King James\nversion.major=1\n"_ba << u"KJV"_s
            << u"King James"_s;
        QTest::newRow("ninguna") << "lang=en\n"_ba << u"mi biblia"_s << u"mi biblia"_s;
        QTest::newRow("sin propiedades") << QByteArray() << u"mi biblia"_s << u"mi biblia"_s;
        // Only the first equals sign separates name from value, so the value is a=b.
        QTest::newRow("valor con =") << "description=a=b\n"_ba << u"mi biblia"_s << u"a=b"_s;
    }

    void detalles()
    {
        QFETCH(QByteArray, propiedades);
        QFETCH(QString, abreviatura);
        QFETCH(QString, descripcion);
        // The name without its extension, "mi biblia", is what the rows without usable properties
        // expect for both details.
        EscribirArchivo(Ruta(u"mi biblia.nt"_s), LineasNuevo() + propiedades);
        const auto lector = Abrir(Ruta(u"mi biblia.nt"_s));
        QCOMPARE(lector->Detalle(u"Abbreviation"_s).ComoTexto(), abreviatura);
        QCOMPARE(lector->Detalle(u"Description"_s).ComoTexto(), descripcion);
    }

    // Mateo 1:1's bytes as the file holds them, and the text read.
    void decodificacion_data()
    {
        QTest::addColumn<QByteArray>("marca");
        QTest::addColumn<QByteArray>("versiculo");
        QTest::addColumn<QByteArray>("propiedades");
        QTest::addColumn<QString>("esperado");
        const QByteArray bom = "\xEF\xBB\xBF"_ba;
        QTest::newRow("marca UTF-8") << bom << "Jesús"_ba << QByteArray() << u"Jesús"_s;
        // The mark wins over the property: read as charset 204, these UTF-8 bytes would come out
        // as other Cyrillic letters and signs.
        QTest::newRow("marca UTF-8 y charset") << bom << "Иисус"_ba
                                               << "charset=204\n"_ba << u"Иисус"_s;
        QTest::newRow("UTF-8 sin marca")
            << QByteArray() << "Jesús"_ba << QByteArray() << u"Jesús"_s;
        // The literal is split because a hex escape takes in all the hex digits that follow, and
        // the a would join \x93. Bytes 93 and 94 are curly quotes in Windows-1252 but control
        // codes in Latin-1, so the row tells the two apart.
        QTest::newRow("no es UTF-8: Windows-1252") << QByteArray()
                                                   << "Jes\xFAs \x93"
                                                      "a\x94"_ba
                                                   << QByteArray() << u"Jesús “a”"_s;
        QTest::newRow("charset=0") << QByteArray() << "Jes\xFAs"_ba
                                   << "charset=0\n"_ba << u"Jesús"_s;
        QTest::newRow("charset=204") << QByteArray() << "\xC8\xE8\xF1\xF3\xF1"_ba
                                     << "charset=204\n"_ba << u"Иисус"_s;
        QTest::newRow("charset=161") << QByteArray() << "\xC9\xE7\xF3\xEF\xFD\xF2"_ba
                                     << "charset=161\n"_ba << u"Ιησούς"_s;
        QTest::newRow("charset=162") << QByteArray() << "\xD0\xFD"_ba
                                     << "charset=162\n"_ba << u"Ğı"_s;
        QTest::newRow("charset=177") << QByteArray() << "\xE9\xF9\xE5\xF2"_ba
                                     << "charset=177\n"_ba << u"ישוע"_s;
        QTest::newRow("charset=178") << QByteArray() << "\xC7\xE1\xE1\xE5"_ba
                                     << "charset=178\n"_ba << u"الله"_s;
        QTest::newRow("charset=186") << QByteArray() << "\xC0\xE8"_ba
                                     << "charset=186\n"_ba << u"Ąč"_s;
        QTest::newRow("charset=238") << QByteArray() << "\x8A\xE8"_ba
                                     << "charset=238\n"_ba << u"Šč"_s;
        // Bytes that are valid UTF-8 are read as such even without a mark; the charset property
        // counts only when they are not.
        QTest::newRow("charset=177, pero UTF-8") << QByteArray() << "ישוע"_ba
                                                 << "charset=177\n"_ba << u"ישוע"_s;
        QTest::newRow("ASCII con charset=204") << QByteArray() << "Jesus"_ba
                                               << "charset=204\n"_ba << u"Jesus"_s;
    }

    void decodificacion()
    {
        QFETCH(QByteArray, marca);
        QFETCH(QByteArray, versiculo);
        QFETCH(QByteArray, propiedades);
        QFETCH(QString, esperado);
        // the rest in ASCII, alike in every code page
        QByteArray lineas
            = LineasTheWord({ { 40, 1, 1, u"x"_s }, { 66, 22, 21, u"Amen."_s } }, 40, 66).toUtf8();
        // Mateo 1:1 is the first line, so its one-letter text x is byte 0. The raw bytes replace
        // it after the conversion to UTF-8, which would otherwise re-encode them.
        lineas.replace(0, 1, versiculo);
        // The expected texts have no carriage return, so the reader must strip it. The mark is put
        // on afterwards, as it has to be the file's first bytes.
        lineas.replace("\n", "\r\n");
        EscribirArchivo(Ruta(u"decodificada.nt"_s), marca + lineas + propiedades);
        const auto lector = Abrir(Ruta(u"decodificada.nt"_s));
        const std::map<TClave, QString> filas = Filas(*lector);
        QCOMPARE(filas.at({ 40, 1, 1 }), esperado);
        QCOMPARE(filas.at({ 66, 22, 21 }), u"Amen."_s);
    }

    // A file of another extension, which the user said is theWord: the longest form it fits.
    void formaPorLineas_data()
    {
        QTest::addColumn<int>("primero");
        QTest::addColumn<int>("ultimo");
        QTest::newRow("antiguo") << 1 << 39;
        QTest::newRow("nuevo") << 40 << 66;
        QTest::newRow("completo") << 1 << 66;
    }

    void formaPorLineas()
    {
        QFETCH(int, primero);
        QFETCH(int, ultimo);
        // One verse in the first book and one in the last show which form was chosen: 7957 lines
        // taken from the wrong starting book would not give books 40 and 66.
        const QVector<TVersiculoPrueba> versiculos { { primero, 1, 1, u"primero"_s },
            { ultimo, 1, 1, u"último"_s } };
        EscribirArchivo(Ruta(u"biblia.txt"_s), LineasTheWord(versiculos, primero, ultimo).toUtf8());
        const auto lector = Abrir(Ruta(u"biblia.txt"_s));
        QCOMPARE(Libros(*lector), QVector<int>({ primero, ultimo }));
    }

    void errores_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("razon");
        const QByteArray nuevo = LineasNuevo();
        // The search starts before the final line break, so it finds the one that ends the line
        // before last; keeping up to there drops exactly the last verse line, 7957 - 1 = 7956.
        QTest::newRow("una línea menos")
            << u"mal.nt"_s << nuevo.first(nuevo.lastIndexOf('\n', nuevo.size() - 2) + 1)
            << u"tiene 7956 líneas de versículos y un módulo theWord .nt tiene 7957"_s;
        // A line without an equals sign counts as a verse, while title=X after it is a property
        // and doesn't: 7957 + 1 = 7958.
        QTest::newRow("una línea de más")
            << u"mal.nt"_s << nuevo + "Otro versículo\ntitle=X\n"_ba
            << u"tiene 7958 líneas de versículos y un módulo theWord .nt tiene 7957"_s;
        QTest::newRow("un Nuevo Testamento como .ont")
            << u"mal.ont"_s << nuevo
            << u"tiene 7957 líneas de versículos y un módulo theWord .ont tiene 31102"_s;
        QTest::newRow("ninguna forma")
            << u"mal.txt"_s << nuevo + "más\n"_ba
            << u"tiene 7958 líneas de versículos, que no son las de ningún módulo theWord (.ont 31102, .ot 23145, .nt 7957)"_s;
        // The content is plain text, so the refusal comes from the extension alone.
        QTest::newRow("cifrado")
            << u"cifrado.ntx"_s << nuevo
            << u"es un módulo theWord cifrado (.ntx), que solo theWord puede leer"_s;
        // The _ba literal keeps its length, so the null byte and the b after it reach the file; a
        // plain C string would end at the null.
        QTest::newRow("binario") << u"binario.nt"_s << nuevo + "a\0b"_ba
                                 << u"no es un archivo de texto (tiene bytes nulos)"_s;
        // E1 opens a three-byte UTF-8 sequence that the letter after it breaks. Without it the
        // file would be valid UTF-8 and the charset would never be looked at.
        QTest::newRow("charset=222") << u"tailandes.nt"_s << "\xE1"_ba + nuevo + "charset=222\n"_ba
                                     << u"su propiedad charset=222 nombra un juego de caracteres"_s;
        QTest::newRow("charset=griego")
            << u"griego.nt"_s << "\xE1"_ba + nuevo + "charset=griego\n"_ba
            << u"su propiedad charset=griego nombra"_s;
        // A lone AA is not valid UTF-8 either, so the file falls to charset 161, where that byte
        // has no character. It must be an error rather than a replacement character.
        QTest::newRow("byte que Windows-1253 no define")
            << u"griego.nt"_s << "\xAA"_ba + nuevo + "charset=161\n"_ba
            << u"tiene bytes que Windows-1253 no define (charset=161)"_s;
    }

    void errores()
    {
        QFETCH(QString, nombre);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, razon);
        EscribirArchivo(Ruta(nombre), bytes);
        // QFAIL returns at once if the file opens, and an exception of another type escapes and
        // fails the test as well.
        try {
            Abrir(Ruta(nombre));
            QFAIL("the module opened");
        } catch (const ErrorLecturaModulo& error) {
            QVERIFY2(
                error.mensaje().startsWith(u"El módulo \"%1\" no se puede leer: "_s.arg(nombre)),
                qPrintable(error.mensaje()));
            // The reason is searched for inside the message, since some rows give only its
            // beginning.
            QVERIFY2(error.mensaje().contains(razon), qPrintable(error.mensaje()));
        }
    }
};

// Runs with a core application and no GUI. The .moc include below is needed because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTheWord)
#include "test_theword.moc"
