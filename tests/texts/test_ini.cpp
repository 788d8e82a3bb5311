/*
 * Drives TArchivoIni against real files in a temporary folder, then checks how the path of the
 * language file is derived from the program's own. A test writes known bytes with Fixture, opens
 * them with TArchivoIni, reads or writes a key, and compares either the value or the bytes that
 * Contenido reads back from disk. Data functions fill the rows that the slot of the same name
 * fetches, and many rows run twice, with LF and with CR LF. The later tests take away rights, disk
 * space or the folder and check that a write which raises ErrorQuelvaro leaves the old bytes in
 * place.
 */
#include "LimiteArchivos.h"
#include "texts/ArchivoIdioma.h"
#include "texts/ArchivoIni.h"
#include "texts/Errores.h"

#include <QtTest>

#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// A row's column; with crlf, the file's bytes get CR LF line endings.
QByteArray Columna(QByteArray bytes, bool crlf)
{
    // The bytes must come in with plain LF: a CR LF already there would turn into CR CR LF. Rows
    // with mixed or lone CR are therefore added with newRow and do not pass through here.
    return crlf ? bytes.replace("\n", "\r\n") : bytes;
}

// Takes the string literals of the rows. Without it a literal could convert to QByteArray or to
// QString and the call would be ambiguous.
QByteArray Columna(const char* bytes, bool crlf)
{
    return Columna(QByteArray(bytes), crlf);
}

// Section names, keys and expected texts are the same for both kinds of file, so they pass
// unchanged.
QString Columna(const QString& texto, bool)
{
    return texto;
}

// Adds a row twice, once as an LF file and once as a CR LF file.
template <typename... T> void FilaEnAmbosFinales(const char* nombre, const T&... columnas)
{
    ((QTest::addRow("%s (LF)", nombre)) << ... << Columna(columnas, false));
    ((QTest::addRow("%s (CR LF)", nombre)) << ... << Columna(columnas, true));
}

} // namespace

// The test object owns the temporary folder, so the fixtures live until the whole run ends and are
// then deleted with it.
class TestIni : public QObject {
    Q_OBJECT

    QTemporaryDir Carpeta;
    // Raised before use, so the first file is idioma1.ini. A fresh name per fixture keeps a row
    // from meeting the file, or the rights, that an earlier row left.
    int Contador = 0;

    // Opens without the Text flag, so that the line endings reach the disk exactly as given on any
    // platform. A short write stops the program through qFatal, as no later check would mean
    // anything.
    QString Fixture(const QByteArray& contenido)
    {
        const QString ruta = Carpeta.filePath(u"idioma%1.ini"_s.arg(++Contador));
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::WriteOnly) || archivo.write(contenido) != contenido.size())
            qFatal("cannot write the fixture");
        // The file is closed, and its buffer flushed, when archivo goes out of scope here; callers
        // may open the path at once.
        return ruta;
    }

    // Gives the raw bytes, or an empty array when the path cannot be opened. A missing file and an
    // empty one thus compare equal, which escrituraFallida uses for its cases without a readable
    // file.
    static QByteArray Contenido(const QString& ruta)
    {
        QFile archivo(ruta);
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    }

private slots:
    // QtTest runs this slot first and skips the others if it fails, so the fixtures can count on
    // the folder.
    void initTestCase() { QVERIFY(Carpeta.isValid()); }

    // The reading slot passes "defecto" as default. A row that expects "defecto" says the key must
    // not be found; a row that expects an empty text says it is found with nothing in it.
    void leerTexto_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("esperado");

        const QByteArray mensajes = "[MENSAJES]\nNOEXISTE=no existe\n";
        FilaEnAmbosFinales("clave presente", mensajes, u"MENSAJES"_s, u"NOEXISTE"_s,
                           u"no existe"_s);
        FilaEnAmbosFinales("nombres en otra caja", mensajes, u"Mensajes"_s, u"noExiste"_s,
                           u"no existe"_s);
        FilaEnAmbosFinales("archivo en minusculas", "[mensajes]\nnoexiste=x\n", u"MENSAJES"_s,
                           u"NOEXISTE"_s, u"x"_s);
        FilaEnAmbosFinales("clave ausente", mensajes, u"MENSAJES"_s, u"OTRA"_s, u"defecto"_s);
        FilaEnAmbosFinales("seccion ausente", mensajes, u"APLICACION"_s, u"NOEXISTE"_s,
                           u"defecto"_s);
        // K exists, but under [A]; the search in [B] must not run back or on into another section.
        FilaEnAmbosFinales("clave de otra seccion", "[A]\nK=a\n[B]\nJ=b\n", u"B"_s, u"K"_s,
                           u"defecto"_s);
        // A key with nothing after the equals sign is present, so the result is empty and not the
        // default. The next row gets the same result once its blanks are trimmed.
        FilaEnAmbosFinales("valor vacio", "[S]\nK=\n", u"S"_s, u"K"_s, QString());
        FilaEnAmbosFinales("valor de blancos", "[S]\nK= \t \n", u"S"_s, u"K"_s, QString());
        // Blanks and tabs go from both ends of the key and of the value, while the two spaces
        // between a and b stay.
        FilaEnAmbosFinales("blancos alrededor", "[S]\n \tK \t=  a  b \t\n", u"S"_s, u"K"_s,
                           u"a  b"_s);
        FilaEnAmbosFinales("seccion con blancos", " [ S ] \nK=v\n", u"S"_s, u"K"_s, u"v"_s);
        // Outer blanks are trimmed first, then one pair of quotes is removed, and what was inside
        // keeps its own blanks. This is how a message can begin or end with a space.
        FilaEnAmbosFinales("comillas dobles", "[S]\nK= \", capitulo: \" \n", u"S"_s, u"K"_s,
                           u", capitulo: "_s);
        FilaEnAmbosFinales("comillas simples", "[S]\nK=' a '\n", u"S"_s, u"K"_s, u" a "_s);
        FilaEnAmbosFinales("comillas vacias", "[S]\nK=\"\"\n", u"S"_s, u"K"_s, QString());
        // Quotes come off only as a matching pair, so "a' stays as written.
        FilaEnAmbosFinales("comillas distintas", "[S]\nK=\"a'\n", u"S"_s, u"K"_s, u"\"a'"_s);
        // A single quote is the first and the last character at once. It must not count as a pair,
        // and the value is the quote itself.
        FilaEnAmbosFinales("comilla sola", "[S]\nK=\"\n", u"S"_s, u"K"_s, u"\""_s);
        FilaEnAmbosFinales("comillas interiores", "[S]\nK=a \"b\" c\n", u"S"_s, u"K"_s,
                           u"a \"b\" c"_s);
        FilaEnAmbosFinales("igual en el valor", "[S]\nK=a=b\n", u"S"_s, u"K"_s, u"a=b"_s);
        // A semicolon opens a comment only at the start of a line, after optional blanks; further
        // in it belongs to the value.
        FilaEnAmbosFinales("punto y coma en el valor", "[S]\nK=a ; b\n", u"S"_s, u"K"_s,
                           u"a ; b"_s);
        // The first of two equal keys wins; escribirTexto replaces that same one, so a written
        // value can be read back.
        FilaEnAmbosFinales("clave repetida", "[S]\nK=primera\nK=segunda\n", u"S"_s, u"K"_s,
                           u"primera"_s);
        // Only the first [S] is searched. K stands in the second one and is not found.
        FilaEnAmbosFinales("seccion repetida", "[S]\nA=1\n[S]\nK=2\n", u"S"_s, u"K"_s,
                           u"defecto"_s);
        FilaEnAmbosFinales("comentario", "[S]\n;K=comentado\n  ; K=x\n", u"S"_s, u"K"_s,
                           u"defecto"_s);
        FilaEnAmbosFinales("linea sin igual", "[S]\nK\n", u"S"_s, u"K"_s, u"defecto"_s);
        FilaEnAmbosFinales("clave antes de secciones", "K=suelta\n[S]\n", u"S"_s, u"K"_s,
                           u"defecto"_s);
        FilaEnAmbosFinales("lineas en blanco", "\n[S]\n\n\nK=v\n\n", u"S"_s, u"K"_s, u"v"_s);
        FilaEnAmbosFinales("ultima linea sin salto", "[S]\nK=fin", u"S"_s, u"K"_s, u"fin"_s);
        // Bytes E9, 93 and 94 must come out as é and the two curly quotes, so the file is read as
        // Windows-1252 and not as UTF-8.
        FilaEnAmbosFinales("windows-1252", "[NOMBRES LIBROS]\nGENESIS=G\xe9nesis \x93x\x94\n",
                           u"nombres libros"_s, u"GENESIS"_s, u"Génesis “x”"_s);
        // A CR without LF leaves "[S]" and "K=v" on one line, so there is no line that begins with
        // K.
        QTest::newRow("CR solo no es fin de linea")
            << QByteArray("[S]\rK=v\n") << u"S"_s << u"K"_s << u"defecto"_s;

        // Longer than the 2047 characters a value may have. The plain row is cut from 3000 to
        // 2047; the quoted one also gives 2047 letters, so the quotes are taken off before the cut
        // and do not use up any of it. A value of exactly 2047 stays whole.
        const QByteArray largo(3000, 'a');
        FilaEnAmbosFinales("valor largo", "[S]\nK=" + largo + "\n", u"S"_s, u"K"_s,
                           QString(2047, u'a'));
        FilaEnAmbosFinales("valor largo entre comillas", "[S]\nK=\"" + largo + "\"\n", u"S"_s,
                           u"K"_s, QString(2047, u'a'));
        FilaEnAmbosFinales("valor de 2047", "[S]\nK=" + largo.first(2047) + "\n", u"S"_s, u"K"_s,
                           QString(2047, u'a'));
    }

    void leerTexto()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, seccion);
        QFETCH(QString, clave);
        QFETCH(QString, esperado);

        const TArchivoIni ini(Fixture(contenido));
        QCOMPARE(ini.LeerTexto(seccion, clave, u"defecto"_s), esperado);
    }

    // One table serves both readers. LeerEntero must give the second column, and LeerBooleano is
    // true for a number other than 0, so "2" and "-7" count as true.
    void leerEnteroYBooleano_data()
    {
        QTest::addColumn<QByteArray>("valor"); // a null one: the key is missing
        QTest::addColumn<int>("entero");       // with the default 99
        QTest::addColumn<bool>("numerico");    // false: LeerBooleano gives its default

        QTest::newRow("decimal") << QByteArray("12") << 12 << true;
        QTest::newRow("cero") << QByteArray("0") << 0 << true;
        QTest::newRow("dos") << QByteArray("2") << 2 << true;
        QTest::newRow("negativo") << QByteArray("-7") << -7 << true;
        QTest::newRow("con mas") << QByteArray("+3") << 3 << true;
        // A dollar sign or 0x, in either case, marks hexadecimal: $1F is 1 * 16 + 15 = 31. A sign
        // may stand before it, as in -$10, which gives -16.
        QTest::newRow("dolar") << QByteArray("$1F") << 31 << true;
        QTest::newRow("0x") << QByteArray("0x1F") << 31 << true;
        QTest::newRow("0X minusculas") << QByteArray("0X1f") << 31 << true;
        QTest::newRow("dolar negativo") << QByteArray("-$10") << -16 << true;
        // Hexadecimal may fill all 32 bits and is then taken as a signed pattern: FFFFFFFF is -1.
        // Decimal has no such wrap, see the overflow row below.
        QTest::newRow("hexadecimal de 32 bits") << QByteArray("$FFFFFFFF") << -1 << true;
        QTest::newRow("maximo") << QByteArray("2147483647") << 2147483647 << true;
        // The LL suffix keeps the constant in 64 bits until the cast, as 2147483648 alone does not
        // fit an int.
        QTest::newRow("minimo") << QByteArray("-2147483648") << int(-2147483648LL) << true;
        QTest::newRow("entre comillas") << QByteArray("\"5\"") << 5 << true;
        // One above the largest int. The result is the default 99 and not a wrapped negative
        // number; $100000000, which needs 33 bits, goes the same way.
        QTest::newRow("desborde") << QByteArray("2147483648") << 99 << false;
        QTest::newRow("hexadecimal largo") << QByteArray("$100000000") << 99 << false;
        QTest::newRow("palabra") << QByteArray("mucho") << 99 << false;
        QTest::newRow("numero y palabra") << QByteArray("12abc") << 99 << false;
        QTest::newRow("decimal con punto") << QByteArray("1.5") << 99 << false;
        QTest::newRow("blanco interior") << QByteArray("1 2") << 99 << false;
        QTest::newRow("solo dolar") << QByteArray("$") << 99 << false;
        QTest::newRow("solo signo") << QByteArray("-") << 99 << false;
        QTest::newRow("hexadecimal sin prefijo") << QByteArray("1F") << 99 << false;
        // An empty array is not a null one: this row writes "K=" into the file, while the next row
        // leaves the key out.
        QTest::newRow("vacio") << QByteArray("") << 99 << false;
        QTest::newRow("ausente") << QByteArray() << 99 << false;
    }

    void leerEnteroYBooleano()
    {
        QFETCH(QByteArray, valor);
        QFETCH(int, entero);
        QFETCH(bool, numerico);

        // The missing key is tested in a section that does exist, with another key in it.
        const QByteArray linea = valor.isNull() ? QByteArray("OTRA=1") : "K=" + valor;
        const TArchivoIni ini(Fixture("[S]\r\n" + linea + "\r\n"));
        QCOMPARE(ini.LeerEntero(u"S"_s, u"K"_s, 99), entero);
        // Called with both defaults, because a text that is not a number must give back whichever
        // was passed; with one default alone a fixed answer could pass.
        QCOMPARE(ini.LeerBooleano(u"S"_s, u"K"_s, true), numerico ? entero != 0 : true);
        QCOMPARE(ini.LeerBooleano(u"S"_s, u"K"_s, false), numerico ? entero != 0 : false);
    }

    // The rows hold the whole file before and after a write, so a change to a comment, a blank
    // line or another key shows up as well.
    void escribirTexto_data()
    {
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QByteArray>("despues");

        // Has comments, blank lines, a key with blanks around its equals sign and no line ending
        // after the last line. The rows below derive their expected bytes from it with one
        // replacement or addition.
        const QByteArray archivo = "; idioma: espanol\n"
                                   "[APLICACION]\n"
                                   "TITULO=Quelvaro\n"
                                   "\n"
                                   "[CONFIGURACION GUARDADA]\n"
                                   "EXISTENCIALIBRO=0\n"
                                   "  ; porcentaje a mano\n"
                                   "Porcentajelargo = \"80\"  \n"
                                   "MAXPORCENTAJELARGO=$C8\n"
                                   "\n"
                                   "; nombres\n"
                                   "[NOMBRES LIBROS]\n"
                                   "GENESIS=Genesis";
        // The line keeps the key's own spelling and the blanks around the equals sign, though the
        // call names the key in capitals. The old quotes and the trailing blanks go with the old
        // value.
        FilaEnAmbosFinales(
            "reemplaza en su linea", archivo, u"configuracion guardada"_s, u"PORCENTAJELARGO"_s,
            u"50"_s,
            QByteArray(archivo).replace("Porcentajelargo = \"80\"  ", "Porcentajelargo = 50"));
        FilaEnAmbosFinales("reemplaza la primera de dos", "[S]\nK=1\nK=2\n", u"S"_s, u"K"_s, u"3"_s,
                           "[S]\nK=3\nK=2\n");
        // The new key follows the last key of its section, ahead of the blank line and the ";
        // nombres" comment that lead to the next header.
        FilaEnAmbosFinales(
            "agrega tras la ultima clave de la seccion", archivo, u"CONFIGURACION GUARDADA"_s,
            u"VERSICULOSBLANCO"_s, u"1"_s,
            QByteArray(archivo).replace("MAXPORCENTAJELARGO=$C8\n",
                                        "MAXPORCENTAJELARGO=$C8\nVERSICULOSBLANCO=1\n"));
        // With no key to follow, the new line goes right below the header and the blank line stays
        // between the sections.
        FilaEnAmbosFinales("agrega en una seccion sin claves", "[A]\n\n[B]\nX=1\n", u"A"_s, u"K"_s,
                           u"v"_s, "[A]\nK=v\n\n[B]\nX=1\n");
        // The last line has no ending, so one is added first; otherwise EXODO would run on after
        // "Genesis".
        FilaEnAmbosFinales("agrega en la ultima seccion sin salto final", archivo,
                           u"NOMBRES LIBROS"_s, u"EXODO"_s, u"Exodo"_s,
                           archivo + "\nEXODO=Exodo\n");
        // Here one line ending completes the last line and a second makes the blank line before
        // the new header. The next row already ends in a blank line and gets no other.
        FilaEnAmbosFinales("agrega la seccion al final", archivo, u"MENSAJES"_s, u"NOEXISTE"_s,
                           u"falta"_s, archivo + "\n\n[MENSAJES]\nNOEXISTE=falta\n");
        FilaEnAmbosFinales("agrega la seccion tras una linea en blanco", "[A]\nX=1\n\n", u"B"_s,
                           u"K"_s, u"v"_s, "[A]\nX=1\n\n[B]\nK=v\n");
        // Writing follows the same rule as reading: only the first [S] counts, so K is added there
        // and the K of the second section keeps its 2.
        FilaEnAmbosFinales("solo la primera de dos secciones", "[S]\nA=1\n[S]\nK=2\n", u"S"_s,
                           u"K"_s, u"3"_s, "[S]\nA=1\nK=3\n[S]\nK=2\n");
        FilaEnAmbosFinales("valor vacio", "[S]\nK=algo\n", u"S"_s, u"K"_s, QString(), "[S]\nK=\n");
        // The expected literal is split after \x93 because a hexadecimal escape would also take in
        // the digit 1 that follows.
        FilaEnAmbosFinales("windows-1252", "[S]\nK=x\n", u"S"_s, u"K"_s, u"Éxodo “1” €"_s,
                           "[S]\nK=\xc9xodo \x93"
                           "1\x94 \x80\n");
        // An empty file has no line ending to copy, so CR LF is used.
        QTest::newRow("archivo vacio")
            << QByteArray() << u"S"_s << u"K"_s << u"v"_s << QByteArray("[S]\r\nK=v\r\n");
        // The first line ends in LF, and that decides the ending of the new line, even though the
        // line just above it ends in CR LF.
        QTest::newRow("fines mezclados siguen al primero")
            << QByteArray("[A]\nX=1\r\n") << u"A"_s << u"Y"_s << u"2"_s
            << QByteArray("[A]\nX=1\r\nY=2\n");
    }

    void escribirTexto()
    {
        QFETCH(QByteArray, antes);
        QFETCH(QString, seccion);
        QFETCH(QString, clave);
        QFETCH(QString, valor);
        QFETCH(QByteArray, despues);

        // The path is kept apart from the object because the bytes are checked on disk, before any
        // value is read back.
        const QString ruta = Fixture(antes);
        TArchivoIni ini(ruta);
        ini.EscribirTexto(seccion, clave, valor);
        QCOMPARE(Contenido(ruta), despues);
        // The object reads its own writes, and so does the next one.
        QCOMPARE(ini.LeerTexto(seccion, clave, u"defecto"_s), valor);
        QCOMPARE(TArchivoIni(ruta).LeerTexto(seccion, clave, u"defecto"_s), valor);
    }

    // The save of the options: a section in the middle keeps its place and its neighbours.
    void guardarOpcionesEnSeccionDelMedio()
    {
        const QByteArray antes = "[APLICACION]\r\n"
                                 "TITULO=Quelvaro\r\n"
                                 "\r\n"
                                 "[CONFIGURACION GUARDADA]\r\n"
                                 "VESICULOSDUPLICADOS=1\r\n"
                                 "MAXPORCENTAJELARGO=200\r\n"
                                 "\r\n"
                                 "[MENSAJES]\r\n"
                                 "NOEXISTE=no existe\r\n";
        const QString ruta = Fixture(antes);
        {
            TArchivoIni ini(ruta);
            const QString seccion = u"CONFIGURACION GUARDADA"_s;
            // This key is not in the file yet, while the next one is. The mix shows that a
            // replacement stays in its line and that additions line up in the order of the calls.
            ini.EscribirBooleano(seccion, u"EXISTENCIALIBRO"_s, true);
            ini.EscribirBooleano(seccion, u"VESICULOSDUPLICADOS"_s, false);
            // The value is a text and not a number, and it must be stored as given.
            ini.EscribirTexto(seccion, u"PORCENTAJELARGO"_s, u"5x"_s);
            ini.EscribirBooleano(seccion, u"INVERTIRCOMPARACION"_s, false);
        }
        // VESICULOSDUPLICADOS changed from 1 to 0 in its place, and the three new keys follow
        // MAXPORCENTAJELARGO in call order. Both neighbouring sections and the blank lines are as
        // before.
        QCOMPARE(Contenido(ruta), QByteArray("[APLICACION]\r\n"
                                             "TITULO=Quelvaro\r\n"
                                             "\r\n"
                                             "[CONFIGURACION GUARDADA]\r\n"
                                             "VESICULOSDUPLICADOS=0\r\n"
                                             "MAXPORCENTAJELARGO=200\r\n"
                                             "EXISTENCIALIBRO=1\r\n"
                                             "PORCENTAJELARGO=5x\r\n"
                                             "INVERTIRCOMPARACION=0\r\n"
                                             "\r\n"
                                             "[MENSAJES]\r\n"
                                             "NOEXISTE=no existe\r\n"));
        // A new object reads the file afresh. The defaults are the opposite of the expected
        // values, so a key that was not found would make the check fail.
        const TArchivoIni ini(ruta);
        QCOMPARE(ini.LeerBooleano(u"CONFIGURACION GUARDADA"_s, u"EXISTENCIALIBRO"_s, false), true);
        QCOMPARE(ini.LeerBooleano(u"CONFIGURACION GUARDADA"_s, u"INVERTIRCOMPARACION"_s, true),
                 false);
    }

    void archivoInexistente()
    {
        // Nothing creates this path beforehand: opening and reading it must raise no error and
        // give the defaults.
        const QString ruta = Carpeta.filePath(u"no-esta.ini"_s);
        TArchivoIni ini(ruta);
        QCOMPARE(ini.LeerTexto(u"S"_s, u"K"_s, u"defecto"_s), u"defecto"_s);
        QCOMPARE(ini.LeerEntero(u"S"_s, u"K"_s, 7), 7);
        // The callers never ask for it, but a write makes the file.
        ini.EscribirBooleano(u"S"_s, u"K"_s, true);
        QCOMPARE(Contenido(ruta), QByteArray("[S]\r\nK=1\r\n"));
    }

    // Four ways in which a write cannot be done. The slot sets each one up by its name and then
    // runs the same checks on all of them.
    void escrituraFallida_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("archivo de solo lectura") << u"solo lectura"_s;
        QTest::newRow("carpeta inexistente") << u"sin carpeta"_s;
        QTest::newRow("existe pero no se lee") << u"ilegible"_s;
        QTest::newRow("disco lleno") << u"lleno"_s;
    }

    // Earlier writes stay in the file; the failed one leaves it whole.
    void escrituraFallida()
    {
        QFETCH(QString, caso);

        const QByteArray antes = "[S]\nA=0\nB=0\n";
        QString ruta = Fixture(antes);
        // What the file must hold after the write that fails: A already changed, B untouched. The
        // two cases that have no file to read clear it.
        QByteArray queda = "[S]\nA=1\nB=0\n";
        // Optional so that a branch can prepare the path first and build the object afterwards.
        std::optional<TArchivoIni> ini;
        if (caso == u"sin carpeta") {
            // The folder "falta" is not created, so there is no place to write the file.
            ruta = Carpeta.filePath(u"falta/idioma.ini"_s);
            ini.emplace(ruta);
            queda.clear();
        } else if (caso == u"ilegible") {
            // A folder by the file's name exists and cannot be read as a file, even by root.
            QVERIFY(QFile::remove(ruta));
            QVERIFY(QDir().mkdir(ruta));
            ini.emplace(ruta);
            // Reading a path that cannot be read gives the default without an error; only the
            // write below must raise one.
            QCOMPARE(ini->LeerTexto(u"S"_s, u"A"_s, u"defecto"_s), u"defecto"_s);
            queda.clear();
        } else {
            ini.emplace(ruta);
            // Succeeds while the file is still writable. The final comparison then shows that the
            // later failure did not undo it.
            ini->EscribirBooleano(u"S"_s, u"A"_s, true);
            // The folder still accepts new files, so the write has to respect the rights of the
            // file itself and not just put a new file over it.
            if (caso == u"solo lectura")
                QVERIFY(QFile::setPermissions(ruta,
                    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }

        // the file size limit, which binds root too, stands for a full disk
        std::optional<TLimiteArchivos> limite;
        if (caso == u"lleno") {
            // The file has 12 bytes and would still have 12 with B=1. The limit of 10 therefore
            // stops the new content before it is complete.
            limite.emplace(queda.size() - 2);
            if (!limite->Activo())
                QSKIP("this system cannot limit the size of files");
        }
        // Caught by hand, and not with the throws macro, because the message is checked too.
        try {
            ini->EscribirBooleano(u"S"_s, u"B"_s, true);
            QFAIL("the write did not fail");
        } catch (const ErrorQuelvaro& error) {
            // The user is told the full path, with the separators of the platform.
            QCOMPARE(error.mensaje(), u"Unable to write to "_s + QDir::toNativeSeparators(ruta));
        }
        // Ends the limit once the write has failed, so the checks below run without it.
        limite.reset();
        QCOMPARE(Contenido(ruta), queda);
        // What failed is not kept for the next write either.
        QCOMPARE(ini->LeerBooleano(u"S"_s, u"B"_s, false), false);
    }

    // Where the file cannot be replaced it is written in place: its other name sees the change,
    // and a folder that refuses new files does not matter.
    void escrituraEnSuLugar_data()
    {
        // In both rows the usual way of putting a new file in place of the old one is ruled out,
        // yet the write must succeed.
        QTest::addColumn<QString>("caso");
        QTest::newRow("otro nombre del archivo") << u"enlace"_s;
        QTest::newRow("carpeta de solo lectura") << u"carpeta"_s;
    }

    void escrituraEnSuLugar()
    {
        QFETCH(QString, caso);
        // A folder for each case, because one of them takes rights away from it, and the shared
        // folder must stay writable for other tests.
        const QString carpeta = Carpeta.filePath(u"en-su-lugar-"_s + caso);
        QVERIFY(QDir().mkpath(carpeta));
        const QString ruta = carpeta + u"/idioma.ini"_s;
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("[S]\nA=0\n");
        archivo.close();
        // Without a second name this is the same path, and the last checks can then run alike for
        // both cases.
        QString otroNombre = ruta;
        if (caso == u"enlace") {
#ifdef Q_OS_UNIX
            // Lies outside the case's folder, since the final check expects idioma.ini to be the
            // only file in there.
            otroNombre = Carpeta.filePath(u"otro-nombre.ini"_s);
            // A hard link gives one file two names. If the write put a new file under the first
            // name, the second would still show A=0.
            QVERIFY(::link(QFile::encodeName(ruta).constData(),
                        QFile::encodeName(otroNombre).constData())
                == 0);
#else
            QSKIP("hard links are made on Unix only");
#endif
        } else {
            // The folder can be listed and entered, but no file can be created in it or renamed;
            // idioma.ini itself stays writable.
            QVERIFY(QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        TArchivoIni(ruta).EscribirBooleano(u"S"_s, u"A"_s, true);
        // The rights come back before the checks, because a failing QCOMPARE leaves the function
        // at once and the temporary folder could then not be cleared.
        QFile::setPermissions(
            carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(Contenido(ruta), QByteArray("[S]\nA=1\n"));
        QCOMPARE(Contenido(otroNombre), QByteArray("[S]\nA=1\n"));
        // No helper file of the write may be left beside the real one.
        QCOMPARE(QDir(carpeta).entryList(QDir::Files), QStringList { u"idioma.ini"_s });
    }

    // A write in place that fails (the file size limit, which binds root too, stands for a full
    // disk) puts the old bytes back.
    void escrituraEnSuLugarFallida()
    {
#ifdef Q_OS_UNIX
        const QByteArray antes = "[S]\nA=0\n";
        const QString ruta = Fixture(antes);
        // The second name makes the object write in place, as in the test above; the failure then
        // strikes the only copy on disk.
        const QString otroNombre = ruta + u".enlace"_s;
        QVERIFY(
            ::link(QFile::encodeName(ruta).constData(), QFile::encodeName(otroNombre).constData())
            == 0);
        TArchivoIni ini(ruta);
        {
            // The old content has 8 bytes and the new one 25, so a limit of 12 lets the write go
            // past the old length before it breaks off. The 8 old bytes still fit when they are
            // put back. The block ends the limit before the checks.
            const TLimiteArchivos limite(antes.size() + 4);
            QVERIFY(limite.Activo());
            QVERIFY_THROWS_EXCEPTION(
                ErrorQuelvaro, ini.EscribirTexto(u"S"_s, u"B"_s, u"un valor largo"_s));
        }
        QCOMPARE(Contenido(ruta), antes);
        QCOMPARE(Contenido(otroNombre), antes);
#else
        QSKIP("hard links and file size limits are made on Unix only");
#endif
    }

    void archivoSinPermisoDeLectura()
    {
        const QString ruta = Fixture("[S]\nK=v\n");
        // Only writing is allowed, so the object can tell that the file exists but cannot know
        // what is in it.
        QVERIFY(QFile::setPermissions(ruta, QFileDevice::WriteOwner));
        if (QFile archivo(ruta); archivo.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read rights (root)");
        TArchivoIni ini(ruta);
        QCOMPARE(ini.LeerTexto(u"S"_s, u"K"_s, u"defecto"_s), u"defecto"_s);
        // A write must fail here: taken for an empty file, it would lose its old content.
        QVERIFY_THROWS_EXCEPTION(ErrorQuelvaro, ini.EscribirTexto(u"S"_s, u"K"_s, u"w"_s));
        // Contenido needs the right to read; without this it would return an empty array and the
        // comparison would fail.
        QVERIFY(QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(Contenido(ruta), QByteArray("[S]\nK=v\n"));
    }

    void escrituraConservaPermisos()
    {
#ifndef Q_OS_UNIX
        QSKIP("group and other permissions are Unix's");
#endif
        const QString ruta = Fixture("[S]\nK=v\n");
        // Includes reading for the group but not for others, a set that a newly made file would
        // hardly have by itself.
        const auto permisos =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(ruta, permisos));
        TArchivoIni(ruta).EscribirTexto(u"S"_s, u"K"_s, u"w"_s);
        // Qt also reports the rights of the current user in the User flags. They were not part of
        // what was set, so they are masked out before comparing.
        QCOMPARE(QFile::permissions(ruta)
                     & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 permisos);
    }

    void rutaArchivoIdioma_data()
    {
        QTest::addColumn<QString>("ejecutable");
        QTest::addColumn<QString>("esperado");

        QTest::newRow("con extension")
            << u"C:/Programas/Quelvaro/Quelvaro.exe"_s << u"C:/Programas/Quelvaro/Quelvaro.ini"_s;
        QTest::newRow("sin extension")
            << u"/opt/quelvaro/quelvaro"_s << u"/opt/quelvaro/quelvaro.ini"_s;
        // Only a dot in the file's name marks an extension; the one in "quelvaro-1.0" belongs to
        // the folder and must not cut the path.
        QTest::newRow("punto en la carpeta")
            << u"/opt/quelvaro-1.0/quelvaro"_s << u"/opt/quelvaro-1.0/quelvaro.ini"_s;
        // Only the part after the last dot is replaced, whatever its case: quelvaro.v1.EXE gives
        // quelvaro.v1.ini.
        QTest::newRow("dos puntos en el nombre")
            << u"/opt/q/quelvaro.v1.EXE"_s << u"/opt/q/quelvaro.v1.ini"_s;
        // A dot with nothing after it counts as an empty extension, so the result has one dot and
        // not two.
        QTest::newRow("punto final") << u"/opt/q/quelvaro."_s << u"/opt/q/quelvaro.ini"_s;
    }

    void rutaArchivoIdioma()
    {
        QFETCH(QString, ejecutable);
        QFETCH(QString, esperado);
        QCOMPARE(RutaArchivoIdiomaPara(ejecutable), esperado);
    }

    void rutaArchivoIdiomaDelPrograma()
    {
        // Holds as long as the test executable is named test_ini, with or without an extension.
        QCOMPARE(RutaArchivoIdioma(), QCoreApplication::applicationDirPath() + u"/test_ini.ini"_s);
    }
};

// Makes a QCoreApplication, which applicationDirPath needs, and no window system. The moc file is
// included below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestIni)
#include "test_ini.moc"
