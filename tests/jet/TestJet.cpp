/*
 * Tests the reading of Access files in the Jet 3 and Jet 4 formats and the e-Sword 8 module
 * reader, TLectorJet, that works on them. The input is of three kinds: real Access files, whose
 * tests are skipped when they are absent, files written here by a Jet 4 writer, and copies of
 * those spoiled on purpose. Helpers turn what is read into text or QVariants, to be compared with
 * the values written, with the SQLite reader or with the output of mdb-export. Around each test,
 * init and cleanup capture standard error and require it to stay empty.
 */
#include "BaseSqlitePrueba.h"
#include "CapturaErrores.h"
#include "EscritorJet4.h"
#include "ModuloPrueba.h"
#include "ModuloSintetico.h"
#include "modules/jet/ArchivoJet.h"
#include "modules/jet/EncabezadoJet.h"
#include "modules/LectorSqlite.h"
#include "modules/jet/LectorJet.h"
#include "modules/jet/TextoJet.h"
#include "modules/jet/TiposJet.h"
#include "texts/Errores.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The real Access-made files live beside the project and are never copied into it.
#define RUTA_REAL(variable, nombre)                                                                \
    const QString variable = QDir(QStringLiteral(QUELVARO_TESTDATA_JET)).filePath(nombre);         \
    if (!QFile::exists(variable))                                                                  \
        QSKIP("the real Access files (../shared/testdata/jet) are not here");

// A value as text, for comparing values read by different paths.
QString ComoTexto(const TDato& dato)
{
    // NULL gets a word of its own, so it does not look like an empty text. A blob gives the same
    // word whatever its bytes, so blobs have to be compared through LeerTablaJet.
    switch (dato.Tipo()) {
    case TTipoDato::Nulo:
        return u"NULL"_s;
    case TTipoDato::Blob:
        return u"BLOB"_s;
    default:
        return dato.ComoTexto();
    }
}

// The rows of these books, in verse order, each value as text.
QStringList Filas(const std::shared_ptr<const TVersiculos>& versiculos, const TNumerosLibro& libros)
{
    // Orden is an index over the table: BuscarLibro gives a half-open range of positions, and Fila
    // turns a position into the number of the table row. Going through the positions gives verse
    // order even when the rows are stored in another. The books come out in the order of the list
    // passed in.
    QStringList filas;
    for (const quint8 libro : libros) {
        const TRango rango = versiculos->Orden.BuscarLibro(libro);
        for (qsizetype posicion = rango.Desde; posicion < rango.Hasta; ++posicion) {
            QStringList valores;
            for (int columna = 0; columna < versiculos->Tabla->Columnas().size(); ++columna)
                valores.append(ComoTexto(
                    DatoDeFilas(*versiculos->Tabla, versiculos->Orden.Fila(posicion), columna)));
            filas.append(valores.join(u'|'));
        }
    }
    return filas;
}

// A table of a Jet file read as the module reader reads it: every value as a QVariant (NULL
// invalid, whole numbers as qlonglong, reals as double, text as QString, blobs as QByteArray).
struct TTablaJet {
    // Value i of each row belongs to column i.
    QStringList Columnas;
    QVector<QVariantList> Filas;
};

// Opens the file anew on each call, so a wrong password shows as an ErrorPassword thrown from
// here. The caller gets copies of the values and may keep them after the archive is closed.
TTablaJet LeerTablaJet(const QString& ruta, const QString& password, const QString& tabla)
{
    TArchivoJet archivo(ruta, password);
    QStringList faltantes;
    const auto filas = archivo.Filas(tabla, {}, faltantes);
    TTablaJet leida { filas->Columnas(), {} };
    for (qsizetype fila = 0; fila < filas->CantidadFilas(); ++fila) {
        QVariantList valores;
        for (int columna = 0; columna < leida.Columnas.size(); ++columna) {
            const TDato dato = DatoDeFilas(*filas, fila, columna);
            switch (dato.Tipo()) {
            case TTipoDato::Nulo:
                valores.append(QVariant());
                break;
            case TTipoDato::Entero:
                // The expected rows hold plain int values. QVariant compares an int with a
                // qlonglong by value, so the difference in type does not matter.
                valores.append(dato.ComoTexto().toLongLong());
                break;
            case TTipoDato::Real:
                valores.append(dato.ComoTexto().toDouble());
                break;
            case TTipoDato::Blob: {
                const TCelda& celda = filas->Celda(fila, columna);
                // The cell gives only a pointer and a length; this constructor copies the bytes,
                // which must outlive filas.
                valores.append(QByteArray(celda.Bytes, celda.Largo));
                break;
            }
            default:
                valores.append(dato.ComoTexto());
            }
        }
        leida.Filas.append(valores);
    }
    return leida;
}

QStringList Libros(const ILectorModulo& lector)
{
    QStringList libros;
    for (qsizetype fila = 0; fila < lector.Libros().CantidadFilas(); ++fila)
        libros.append(ComoTexto(DatoDeFilas(lector.Libros(), fila, 0)));
    return libros;
}

QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    archivo.open(QIODevice::ReadOnly);
    return archivo.readAll();
}

void Escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile archivo(ruta);
    archivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
    archivo.write(bytes);
}

// The message of the error the import raises, "" when it opens.
QString ErrorAlImportar(const QString& ruta, const QString& password = {})
{
    // Building the reader is enough to find the errors of an import. A refused password gives a
    // fixed mark and not its message, and its handler stands first so that the general one cannot
    // take it. An exception of another type is not caught and fails the test.
    try {
        const TLectorJet lector(ruta, password);
    } catch (const ErrorPassword&) {
        return u"<password>"_s;
    } catch (const ErrorQuelvaro& error) {
        return error.mensaje();
    }
    return {};
}

TModuloPrueba ModuloPequeno()
{
    TModuloPrueba modulo;
    modulo.Descripcion = u"Reina-Valera en español"_s;
    modulo.Abreviatura = u"RVñ"_s;
    // A null string is stored as NULL, and the reader must report this detail as null.
    modulo.Comentarios = QString();
    modulo.Apocrifos = true;
    // The verses cover NULL, empty text, scripts outside Latin-1, a character beyond 16 bits, and
    // two texts of 5000 and 9300 characters, too long for one 4096-byte page. They are listed in
    // key order because moduloEscritoSeLeeIgual compares them with the rows in the order they are
    // read.
    modulo.Versiculos = {
        { 1, 1, 1, u"En el principio creó Dios los cielos y la tierra."_s },
        { 1, 1, 2, QVariant() },
        { 1, 1, 3, u""_s },
        { 1, 1, 4, u"Ἐν ἀρχῇ ἦν ὁ λόγος — בְּרֵאשִׁית 😀"_s },
        { 19, 119, 176, QString(5000, u'ñ') },
        { 66, 22, 21,
            u"La gracia de nuestro Señor Jesucristo sea con todos vosotros. "_s.repeated(150) },
    };
    return modulo;
}

} // namespace

class TestJet : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void passwordDeArchivosReales_data();
    void passwordDeArchivosReales();
    void valoresDeArchivosReales_data();
    void valoresDeArchivosReales();
    void memoLargoReal();
    void tablasDeArchivosReales_data();
    void tablasDeArchivosReales();
    void archivoSinDetailsNiBible_data();
    void archivoSinDetailsNiBible();
    void noEsUnaBaseJet_data();
    void noEsUnaBaseJet();
    void archivoDanado_data();
    void archivoDanado();
    void moduloEscritoSeLeeIgual_data();
    void moduloEscritoSeLeeIgual();
    void passwordDelModuloEscrito_data();
    void passwordDelModuloEscrito();
    void bibliaCompleta();
    void lectoresComoUnaCopia_data();
    void lectoresComoUnaCopia();
    void tablasVacias();
    void surrogatesSueltosSeDistinguen();
    void textoUtf8ComoElTexto_data();
    void textoUtf8ComoElTexto();
    void mdbExportLeeLoEscrito();
    void elArchivoNoSeEscribe();
    void archivosMutadosNoRompenNada();

private:
    // One folder serves all the tests of the run and is removed with the object. Each test uses
    // file names of its own.
    QTemporaryDir Temporal;
    // Optional because a capture has to start in init and end in cleanup, once for each test, and
    // not last as long as the object.
    std::optional<TCapturaErrores> Errores;
};

// libmdb has its own warnings for much of what is checked here; none may reach standard error.
void TestJet::init()
{
    Errores.emplace();
}

void TestJet::cleanup()
{
    // The capture is ended and dropped before the comparison, because QCOMPARE leaves the function
    // when it fails. In the other order the capture would still be in place while the failure is
    // reported.
    const QByteArray escrito = Errores->Terminar();
    Errores.reset();
    QCOMPARE(escrito, QByteArray());
}

void TestJet::passwordDeArchivosReales_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("abre");
    // The password must match exactly: nothing typed, a capital first letter and a missing last
    // letter are all refused.
    for (const char* archivo : { "V2000_with-password.mdb", "V2003_with-password.mdb" }) {
        const QString nombre = QString::fromLatin1(archivo);
        QTest::addRow("%s correcto", archivo) << nombre << u"password"_s << true;
        QTest::addRow("%s vacío", archivo) << nombre << u""_s << false;
        QTest::addRow("%s mayúscula", archivo) << nombre << u"Password"_s << false;
        QTest::addRow("%s corto", archivo) << nombre << u"passwor"_s << false;
    }
    QTest::addRow("sin password, nada tecleado") << u"V2000_no-password.mdb"_s << u""_s << true;
    // A file without a password opens whatever is typed.
    QTest::addRow("sin password, algo tecleado") << u"V2000_no-password.mdb"_s << u"x"_s << true;
}

void TestJet::passwordDeArchivosReales()
{
    QFETCH(QString, archivo);
    QFETCH(QString, tecleado);
    QFETCH(bool, abre);
    // The macro declares ruta and, when the file is absent, leaves through QSKIP. It must stand in
    // the test function itself, since in a helper it would leave only the helper.
    RUTA_REAL(ruta, archivo);
    if (!abre) {
        QVERIFY_THROWS_EXCEPTION(ErrorPassword, LeerTablaJet(ruta, tecleado, u"Table1"_s));
        return;
    }
    const TTablaJet tabla = LeerTablaJet(ruta, tecleado, u"Table1"_s);
    QCOMPARE(tabla.Columnas.size(), 2);
    QCOMPARE(tabla.Columnas[1], u"Data"_s);
    // Guards the access to row 2 below.
    QVERIFY(tabla.Filas.size() >= 3);
    QCOMPARE(tabla.Filas[0], (QVariantList { 1, u"One"_s }));
    QCOMPARE(tabla.Filas[2], (QVariantList { 3, u"Three"_s }));
}

void TestJet::valoresDeArchivosReales_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QVariantList>("valores");
    QTest::addRow("Jet 4, páginas RC4")
        << u"db-enc.mdb"_s << u"Table1"_s << 1 << QVariantList { 2, u"world"_s, 42 };
    QTest::addRow("Jet 3, páginas RC4")
        << u"db97-enc.mdb"_s << u"Table1"_s << 0 << QVariantList { 1, u"hello"_s, 0 };
    // A date comes out as text with its time, and a Boolean as the whole number 1 or 0.
    QTest::addRow("Jet 3, todos los tipos")
        << u"V1997_no-password.mdb"_s << u"Table1"_s << 1
        << QVariantList { u"abcdefg"_s, u"hijklmnop"_s, 2, 222, 333333333, 444.555,
               u"1974-09-21 00:00:00"_s, 3.5, 1 };
    // The table is asked for as "table1" and still found, so the case of a table name does not
    // count.
    QTest::addRow("Jet 3, Boolean falso")
        << u"V1997_no-password.mdb"_s << u"table1"_s << 0
        << QVariantList { u"a"_s, u"b"_s, 0, 0, 0, 0.0, u"1981-12-12 00:00:00"_s, 0.0, 0 };
    // The Greek keeps its oxia accents (U+1F79, U+1F7B): text is decoded, never normalised.
    const QStringList unicode { u"only ascii chars"_s, u"ääkkösiä"_s, u"Мир"_s,
        u"\u03F0\u03B1\u1F76 \u03C4\u1F79\u03C4' \u1F10\u03B3\u1F7C \u039A\u1F7B\u03F0\u03BB\u03C9\u03C0\u03B1"_s,
        u"漢字仮名交じり文"_s };
    // The rows of this table are numbered from 1, so row i holds the number i + 1.
    for (int i = 0; i < unicode.size(); ++i)
        QTest::addRow("Unicode comprimido %d", i) << u"testUnicodeCompV2003.mdb"_s << u"Table"_s
                                                  << i << QVariantList { i + 1, unicode[i] };
}

void TestJet::valoresDeArchivosReales()
{
    QFETCH(QString, archivo);
    QFETCH(QString, tabla);
    QFETCH(int, fila);
    QFETCH(QVariantList, valores);
    RUTA_REAL(ruta, archivo);
    const TTablaJet leida = LeerTablaJet(ruta, {}, tabla);
    QVERIFY(fila < leida.Filas.size());
    QCOMPARE(leida.Filas[fila], valores);
}

void TestJet::memoLargoReal()
{
    RUTA_REAL(ruta, u"test2V2000.mdb"_s);
    const TTablaJet tabla = LeerTablaJet(ruta, {}, u"MSP_PROJECTS"_s);
    QCOMPARE(tabla.Filas.size(), 1);
    // The table is wide, so its single row is put in a map and the values are looked up by column
    // name, not by position.
    QVariantMap fila;
    for (int i = 0; i < tabla.Columnas.size(); ++i)
        fila.insert(tabla.Columnas[i], tabla.Filas[0][i]);
    // A memo on a long-value page, too long for one inline field.
    const QString autor = fila.value(u"PROJ_PROP_AUTHOR"_s).toString();
    QCOMPARE(autor.size(), 348);
    QVERIFY(autor.startsWith(u"Jon Iles this is a a vawesrasoih"_s));
    QVERIFY(autor.endsWith(u"dlkfslkd jflksjadf as"_s));
    QCOMPARE(fila.value(u"PROJ_PROP_COMPANY"_s), QVariant(u"T"_s));
    QCOMPARE(fila.value(u"PROJ_OPT_CURRENCY_SYMBOL"_s), QVariant(u"£"_s));
    QVERIFY(!fila.value(u"PROJ_PROP_CATEGORY"_s).isValid()); // NULL memo
    QCOMPARE(fila.value(u"PROJ_OPT_CALC_ACT_COSTS"_s), QVariant(1));
    QCOMPARE(fila.value(u"PROJ_IS_RES_POOL"_s), QVariant(0));
    // An OLE value in a chain of long-value rows.
    QCOMPARE(fila.value(u"RESERVED_BINARY_DATA"_s).toByteArray().size(), 22970);
}

// Every table of the real files, system tables included, passes the checks on damage.
void TestJet::tablasDeArchivosReales_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QStringList>("tablas");
    // The tables in sistema are expected in each of the seven files, those in panel in three of
    // them.
    const QStringList sistema { u"MSysObjects"_s, u"MSysACEs"_s, u"MSysQueries"_s,
        u"MSysRelationships"_s };
    const QStringList panel { u"MSysNameMap"_s, u"MSysNavPaneGroupCategories"_s,
        u"MSysNavPaneGroups"_s, u"MSysNavPaneGroupToObjects"_s, u"MSysNavPaneObjectIDs"_s };
    QTest::addRow("V1997") << u"V1997_no-password.mdb"_s
                           << sistema + QStringList { u"MSysModules2"_s, u"MSysModules"_s,
                                  u"Table1"_s, u"Table2"_s, u"Table3"_s, u"Table4"_s };
    QTest::addRow("V2000") << u"V2000_no-password.mdb"_s
                           << sistema + panel + QStringList { u"Table1"_s, u"MSysAccessObjects"_s };
    QTest::addRow("V2003") << u"V2003_with-password.mdb"_s
                           << sistema + panel + QStringList { u"Table1"_s, u"MSysAccessStorage"_s };
    QTest::addRow("db-enc") << u"db-enc.mdb"_s
                            << sistema + QStringList { u"MSysAccessObjects"_s, u"Table1"_s };
    QTest::addRow("db97-enc") << u"db97-enc.mdb"_s
                              << sistema + QStringList { u"MSysAccessObjects"_s,
                                     u"MSysModules"_s, u"MSysModules2"_s, u"Table1"_s };
    QTest::addRow("test2V2000") << u"test2V2000.mdb"_s
                                << sistema + QStringList { u"MSP_PROJECTS"_s,
                                       u"MSysAccessObjects"_s };
    QTest::addRow("testUnicodeCompV2003")
        << u"testUnicodeCompV2003.mdb"_s
        << sistema + panel
            + QStringList { u"f_B2444F72C17C49C3B2E92EED7C2E6EF3_Data"_s,
                u"MSysAccessStorage"_s, u"Table"_s };
}

void TestJet::tablasDeArchivosReales()
{
    QFETCH(QString, archivo);
    QFETCH(QStringList, tablas);
    RUTA_REAL(ruta, archivo);
    // The password follows from the file name: the files named "with-password" share the same one.
    const QString password = archivo.contains(u"with-password"_s) ? u"password"_s : QString();
    for (const QString& tabla : tablas) {
        // The values read are dropped; what counts is that no check on damage fires. The error is
        // caught only to add the name of the table, which the failure would otherwise not show.
        try {
            LeerTablaJet(ruta, password, tabla);
        } catch (const ErrorQuelvaro& error) {
            QFAIL(qPrintable(tabla + u": "_s + error.mensaje()));
        }
    }
}

void TestJet::archivoSinDetailsNiBible_data()
{
    QTest::addColumn<bool>("conDetails");
    QTest::addColumn<bool>("conBible");
    QTest::addColumn<QString>("error");
    // The wording is the one SQLite uses for a missing table. When both are missing, Details is
    // the one named.
    QTest::addRow("sin Details") << false << true << u"no such table: Details"_s;
    QTest::addRow("sin Bible") << true << false << u"no such table: Bible"_s;
    QTest::addRow("sin ninguna") << false << false << u"no such table: Details"_s;
}

void TestJet::archivoSinDetailsNiBible()
{
    QFETCH(bool, conDetails);
    QFETCH(bool, conBible);
    QFETCH(QString, error);
    QVector<TTablaEscritorJet4> tablas;
    // One column and one row are enough for each table, as the import stops at the table that is
    // missing.
    if (conDetails)
        tablas.append({ u"Details"_s, { { u"Description"_s, TipoJetTexto } }, { { u"x"_s } } });
    if (conBible)
        tablas.append({ u"Bible"_s, { { u"Book ID"_s, TipoJetLargo } }, { { 1 } } });
    // A table the import does not look for, so that the file holds at least one table in the last
    // row too.
    tablas.append({ u"Otra"_s, { { u"A"_s, TipoJetLargo } }, { { 1 } } });
    const QString ruta = Temporal.filePath(u"incompleto.bbl"_s);
    EscribirJet4(ruta, tablas);
    QCOMPARE(ErrorAlImportar(ruta), error);

    // The real file comes last because RUTA_REAL skips the rest of the test when it is absent; the
    // part above runs in any case.
    RUTA_REAL(real, u"V2000_no-password.mdb"_s);
    QCOMPARE(ErrorAlImportar(real), u"no such table: Details"_s);
}

void TestJet::noEsUnaBaseJet_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("error");
    QByteArray ace(4096, '\0');
    // The signature fills bytes 0 to 19, and the byte after it, at 0x14, gives the version. The
    // length is passed because the literal contains zero bytes, where a plain C string would end.
    ace.replace(0, 20, QByteArray("\x00\x01\x00\x00Standard ACE DB\x00", 20));
    ace[0x14] = 0x02;
    // Four whole pages with a good signature, so that only the version can be the reason for the
    // refusal.
    QByteArray version(4096 * 4, '\0');
    version.replace(0, 20, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20));
    version[0x14] = 0x05;
    QTest::addRow("vacío") << QByteArray() << u"The file is empty"_s;
    QTest::addRow("texto") << QByteArray("Genesis 1:1 In the beginning\r\n")
                           << u"The file is not a Jet database"_s;
    // 16 + 4080 bytes make exactly one page, so the file is refused for its signature and not for
    // its length.
    QTest::addRow("SQLite") << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0')
                            << u"The file is not a Jet database"_s;
    QTest::addRow("ACE")
        << ace << u"The file is an Access 2007 or later database (ACE), not a Jet database"_s;
    QTest::addRow("versión desconocida")
        << version << u"The Jet database version 5 is not supported"_s;
}

void TestJet::noEsUnaBaseJet()
{
    QFETCH(QByteArray, contenido);
    QFETCH(QString, error);
    const QString ruta = Temporal.filePath(u"no-jet.bbl"_s);
    Escribir(ruta, contenido);
    QCOMPARE(ErrorAlImportar(ruta), error);
}

void TestJet::archivoDanado_data()
{
    QTest::addColumn<int>("largo"); // bytes kept from the start of a good module
    QTest::addColumn<int>("pagina"); // page whose first byte is spoiled, or -1
    QTest::addColumn<QString>("error");
    // The sizes reach one check after another. 2048 bytes are less than a page, 4096 are page 0
    // alone while the catalog is defined on page 2, and 20580 are no multiple of 4096. The last
    // row keeps pages 0 to 3, so the definition is there but its page map can no longer be read.
    QTest::addRow("media página") << 2048 << -1
                                  << u"The file is damaged: it is shorter than one page"_s;
    QTest::addRow("sólo la página 0")
        << 4096 << -1 << u"The file is damaged: it ends before its catalog"_s;
    QTest::addRow("cortado a mitad de página") << 4096 * 5
            + 100 << -1 << u"The file is damaged: its size is not a whole number of pages"_s;
    QTest::addRow("catálogo no es una definición")
        << -1 << 2 << u"The file is damaged: page 2 is not the definition of table MSysObjects"_s;
    QTest::addRow("cortado antes de los datos")
        << 4096 * 4 << -1
        << u"The file is damaged: the page map of table MSysObjects cannot be read"_s;
}

void TestJet::archivoDanado()
{
    QFETCH(int, largo);
    QFETCH(int, pagina);
    QFETCH(QString, error);
    const QString ruta = Temporal.filePath(u"danado.bbl"_s);
    EscribirBbl(ruta, ModuloPequeno());
    QByteArray bytes = Leer(ruta);
    // A negative value in either column leaves that kind of damage out, so each row spoils the
    // file in one way.
    if (largo >= 0)
        bytes.truncate(largo);
    // The first byte of a Jet page tells its kind, and 0x7F is not the one for a table definition.
    if (pagina >= 0)
        bytes[pagina * 4096] = char(0x7F);
    Escribir(ruta, bytes);
    QCOMPARE(ErrorAlImportar(ruta), error);
}

void TestJet::moduloEscritoSeLeeIgual_data()
{
    // The third row joins both kinds of protection, with a password that has an accented letter
    // and a space.
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("codificar");
    QTest::addRow("simple") << QString() << false;
    QTest::addRow("páginas RC4") << QString() << true;
    QTest::addRow("password y páginas RC4") << u"Éxodo 20"_s << true;
}

void TestJet::moduloEscritoSeLeeIgual()
{
    QFETCH(QString, password);
    QFETCH(bool, codificar);
    const TModuloPrueba modulo = ModuloPequeno();
    const QString ruta = Temporal.filePath(u"pequeno.bbl"_s);
    EscribirBbl(ruta, modulo, password, codificar);

    const TLectorJet lector(ruta, password);
    QCOMPARE(lector.Detalle(u"Description"_s).ComoTexto(), modulo.Descripcion);
    QCOMPARE(lector.Detalle(u"Abbreviation"_s).ComoTexto(), modulo.Abreviatura);
    QVERIFY(lector.Detalle(u"Comments"_s).EsNulo());
    QCOMPARE(lector.Detalle(u"Apocrypha"_s).ComoEntero(), 1);
    const std::shared_ptr<const TVersiculos> versiculos = lector.Versiculos({ 1, 19, 66 });
    QStringList esperadas;
    // The expected lines have the form that Filas gives: NULL as a word and the empty verse as
    // nothing after the last bar. The text is filled in last, so a % followed by a digit in a
    // verse could not be taken for a marker.
    for (const TVersiculoPrueba& v : modulo.Versiculos)
        esperadas.append(u"%1|%2|%3|%4"_s.arg(v.Libro).arg(v.Capitulo).arg(v.Versiculo).arg(
            v.Texto.isNull() ? u"NULL"_s : v.Texto.toString()));
    QCOMPARE(Filas(versiculos, { 1, 19, 66 }), esperadas);
    const qint32 primera = versiculos->Orden.Fila(0);
    // Filas compares everything as text and would not notice a number stored as a string, so the
    // types are checked apart.
    QCOMPARE(DatoDeFilas(*versiculos->Tabla, primera, ColumnaLibro).Tipo(), TTipoDato::Entero);
    QCOMPARE(DatoDeFilas(*versiculos->Tabla, primera, ColumnaVersiculo).Tipo(), TTipoDato::Entero);
    QCOMPARE(DatoDeFilas(*versiculos->Tabla, primera, ColumnaTexto).Tipo(), TTipoDato::Texto);
    QCOMPARE(Libros(lector), (QStringList { u"1"_s, u"19"_s, u"66"_s }));
}

void TestJet::passwordDelModuloEscrito_data()
{
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("abre");
    // The stored password is compared character by character: case and a trailing space both
    // count. Twenty characters is the longest password an Access database takes, so that row
    // checks that the last ones are not lost.
    QTest::addRow("exacto") << u"Salmo23"_s << u"Salmo23"_s << true;
    QTest::addRow("otra mayúscula") << u"Salmo23"_s << u"salmo23"_s << false;
    QTest::addRow("ninguno tecleado") << u"Salmo23"_s << QString() << false;
    QTest::addRow("con espacio de más") << u"Salmo23"_s << u"Salmo23 "_s << false;
    QTest::addRow("veinte caracteres")
        << u"ñandú-ñandú-ñandú-20"_s << u"ñandú-ñandú-ñandú-20"_s << true;
    QTest::addRow("sin password guardado") << QString() << u"cualquiera"_s << true;
}

void TestJet::passwordDelModuloEscrito()
{
    QFETCH(QString, guardado);
    QFETCH(QString, tecleado);
    QFETCH(bool, abre);
    const QString ruta = Temporal.filePath(u"con-password.bbl"_s);
    EscribirBbl(ruta, ModuloPequeno(), guardado);
    // Refusals must come back as the mark for a password error; a message about damage would fail
    // the comparison too.
    QCOMPARE(ErrorAlImportar(ruta, tecleado), abre ? QString() : u"<password>"_s);
}

void TestJet::bibliaCompleta()
{
    const TModuloPrueba modulo = ModuloSintetico();
    const QString ruta = Temporal.filePath(u"completa.bbl"_s);
    // Written with encoded pages, so a whole Bible also passes through the decoding of pages.
    EscribirBbl(ruta, modulo, {}, true);
    const TLectorJet lector(ruta, {});
    TNumerosLibro libros;
    for (int libro = 1; libro <= 66; ++libro)
        libros.append(quint8(libro));
    const QStringList versiculos = Filas(lector.Versiculos(libros), libros);
    // Checked first, because the loop uses the same index on both lists and relies on their being
    // equally long and in the same order.
    QCOMPARE(versiculos.size(), 31102);
    // Compared one by one so that a failure names the verse that differs.
    for (int i = 0; i < versiculos.size(); ++i) {
        const TVersiculoPrueba& v = modulo.Versiculos[i];
        if (versiculos[i]
            != u"%1|%2|%3|%4"_s.arg(v.Libro).arg(v.Capitulo).arg(v.Versiculo).arg(v.Texto.toString()))
            QFAIL(qPrintable(
                u"verse %1 %2:%3 differs"_s.arg(v.Libro).arg(v.Capitulo).arg(v.Versiculo)));
    }
}

void TestJet::lectoresComoUnaCopia_data()
{
    QTest::addColumn<TNumerosLibro>("libros");
    QTest::addRow("grupo de libros") << TNumerosLibro { 1, 2, 66 };
    QTest::addRow("un libro") << TNumerosLibro { 1 };
    // A book that is not in the table must give what the other reader gives for it, not an error.
    QTest::addRow("libros ausentes") << TNumerosLibro { 3, 99 };
    QTest::addRow("ninguno") << TNumerosLibro {};
}

// Rows out of order, keys repeated or missing: the e-Sword 8 reader gives what the e-Sword 9
// reader gives for the same rows stored in an SQLite table indexed as e-Sword 9 modules are.
void TestJet::lectoresComoUnaCopia()
{
    QFETCH(TNumerosLibro, libros);
    // Books are out of order, the keys 1 1 1, 1 1 2 and 2 1 1 appear twice, one row lacks its book
    // and another its chapter, and one text is NULL. No expected order is written down: the SQLite
    // reader's answer is the reference, and the lists are compared in sequence, so rows with the
    // same key must also come in the same order from both.
    const QVector<QVariantList> filas { { 2, 1, 1, u"b1"_s }, { 1, 2, 1, u"a21"_s },
        { 1, 1, 2, u"a12"_s }, { 1, 1, 1, u"a11"_s }, { 1, 1, 2, u"a12 otra vez"_s },
        { QVariant(), 1, 1, u"sin libro"_s }, { 1, QVariant(), 3, u"sin capítulo"_s },
        { 66, 1, 1, QVariant() }, { 2, 1, 1, QString(3000, u'ñ') }, { 1, 1, 1, u""_s } };
    const QString ruta = Temporal.filePath(u"desordenada.bbl"_s);
    // Book, chapter and verse are stored in three integer types of different width, and all must
    // read like the plain INTEGER columns of the copy.
    EscribirJet4(ruta,
        { { u"Details"_s, { { u"Description"_s, TipoJetTexto }, { u"Apocrypha"_s, TipoJetBooleano } },
              { { u"Desordenada"_s, true } } },
            { u"Bible"_s,
                { { u"Book ID"_s, TipoJetLargo }, { u"Chapter"_s, TipoJetEntero },
                    { u"Verse"_s, TipoJetByte }, { u"Scripture"_s, TipoJetMemo } },
                filas } });
    const TLectorJet jet(ruta, {});

    // The copy lives in memory and has the column name "Book" where the Jet table has "Book ID".
    TConexionSqlite copia = TConexionSqlite::EnMemoria();
    copia.Ejecutar(u"CREATE TABLE Details (Description TEXT, Apocrypha INTEGER);"
                   "INSERT INTO Details VALUES ('Desordenada', 1);"
                   "CREATE TABLE Bible (Book INTEGER, Chapter INTEGER, Verse INTEGER,"
                   " Scripture TEXT);"
                   "CREATE INDEX BookChapterVerseIndex ON Bible (Book, Chapter, Verse)"_s);
    for (const QVariantList& fila : filas)
        EjecutarConValores(copia, u"INSERT INTO Bible VALUES (?, ?, ?, ?)"_s, fila);
    // The reader takes over the connection, so copia must not be used after this line.
    const TLectorSqlite sqlite(std::move(copia), TFormatoBiblia::fbESword9);

    QCOMPARE(Filas(jet.Versiculos(libros), libros), Filas(sqlite.Versiculos(libros), libros));
    QCOMPARE(Libros(jet), Libros(sqlite));
    for (const QString& campo : { u"Description"_s, u"Apocrypha"_s })
        QCOMPARE(ComoTexto(jet.Detalle(campo)), ComoTexto(sqlite.Detalle(campo)));
}

// Tables without rows give no rows.
void TestJet::tablasVacias()
{
    const QString ruta = Temporal.filePath(u"vacia.bbl"_s);
    EscribirJet4(ruta,
        { { u"Details"_s, { { u"Description"_s, TipoJetTexto } }, {} },
            { u"Bible"_s,
                { { u"Book ID"_s, TipoJetLargo }, { u"Chapter"_s, TipoJetLargo },
                    { u"Verse"_s, TipoJetLargo }, { u"Scripture"_s, TipoJetMemo } },
                {} } });
    // Empty tables do not stop the module from opening. The error comes only when a detail is
    // asked for, as there is no row to take it from, while books and verses simply give nothing.
    const TLectorJet lector(ruta, {});
    QVERIFY_THROWS_EXCEPTION(ErrorBaseDatos, lector.Detalle(u"Description"_s));
    QCOMPARE(lector.Libros().CantidadFilas(), 0);
    QCOMPARE(lector.Versiculos({ 1, 2 })->Orden.Cantidad(), 0);
}

// Text comes out as UTF-8; a lone surrogate keeps bytes of its own, so that verses that
// differ only there still differ.
void TestJet::surrogatesSueltosSeDistinguen()
{
    TModuloPrueba modulo;
    // Puts a single 16-bit unit between two letters, so that it has no partner to form a pair.
    const auto sinPar = [](char16_t unidad) { return u"a"_s + QChar(unidad) + u"b"_s; };
    modulo.Versiculos = { { 1, 1, 1, sinPar(0xD800) }, { 1, 1, 2, sinPar(0xDC00) },
        { 1, 1, 3, u"ñ😀"_s }, { 1, 1, 4, QString(QChar(0xDE00)) + QChar(0xD83D) } };
    const QString ruta = Temporal.filePath(u"surrogates.bbl"_s);
    EscribirBbl(ruta, modulo);
    const TLectorJet lector(ruta, {});
    const std::shared_ptr<const TVersiculos> versiculos = lector.Versiculos({ 1 });
    // The bytes are compared as hex, since decoding them to a QString would turn each lone
    // surrogate into the replacement character and hide the difference.
    QStringList hex;
    for (qsizetype posicion = 0; posicion < versiculos->Orden.Cantidad(); ++posicion)
        hex.append(QString::fromLatin1(
            DatoDeFilas(*versiculos->Tabla, versiculos->Orden.Fila(posicion), ColumnaTexto)
                .TextoUtf8()
                ->toByteArray()
                .toHex()
                .toUpper()));
    // Each lone surrogate takes three bytes: D800 gives ED A0 80 and DC00 gives ED B0 80. The last
    // verse has the low half before the high one, so they form no pair and are written apart, DE00
    // as ED B8 80 and D83D as ED A0 BD.
    QCOMPARE(hex, (QStringList { u"61EDA08062"_s, u"61EDB08062"_s, u"C3B1F09F9880"_s,
                      u"EDB880EDA0BD"_s }));
}

void TestJet::textoUtf8ComoElTexto_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("texto"); // as Jet 4 holds it, lone surrogates included
    const auto unidades = [](std::initializer_list<char16_t> lista) {
        QString texto;
        for (const char16_t unidad : lista)
            texto.append(QChar(unidad));
        return texto;
    };
    // The bytes FF FE mark compressed text, with one byte for each character. The literal is split
    // after them because the E of "En" would be taken as another hex digit.
    QTest::addRow("comprimido ASCII")
        << QByteArray("\xFF\xFE" "En el principio cre\xF3 Dios") << u"En el principio creó Dios"_s;
    // A compressed byte is the character of the same number: 0x80 gives U+0080 and not the euro
    // sign it is in code page 1252.
    QTest::addRow("comprimido Latin-1")
        << QByteArray("\xFF\xFE\xF1\xE1\x80 \xFF") << unidades({ 0xF1, 0xE1, 0x80, u' ', 0xFF });
    // A zero byte switches between one and two bytes a character. After "ab" it starts the wide
    // part, where B1 03 is U+03B1 and B2 03 is U+03B2, and the next zero returns to single bytes
    // for "cd".
    QTest::addRow("tramo UTF-16")
        << QByteArray("\xFF\xFE" "ab\x00\xB1\x03\xB2\x03\x00" "cd", 12) << u"abαβcd"_s;
    // Two switches in a row stand between the halves D83D and DE01. They still form one character,
    // U+1F601, and must come out as its four bytes, not as two groups of three.
    QTest::addRow("par partido por un cambio")
        << QByteArray("\xFF\xFE\x00\x3D\xD8\x00\x00\x01\xDE", 9) << unidades({ 0xD83D, 0xDE01 });
    QTest::addRow("surrogate suelto comprimido")
        << QByteArray("\xFF\xFE\x00\x3D\xD8\x00" "a", 7) << unidades({ 0xD83D, u'a' });
    // Without the mark FF FE the bytes are plain UTF-16, low byte first.
    QTest::addRow("UTF-16 con par")
        << QByteArray("h\x00\x3D\xD8\x00\xDE\xF1\x00", 8) << unidades({ u'h', 0xD83D, 0xDE00, 0xF1 });
    // An odd byte at the end is half a unit and is dropped.
    QTest::addRow("UTF-16 con byte de más") << QByteArray("h\x00i\x00!", 5) << u"hi"_s;
    QTest::addRow("UTF-16 suelto al final")
        << QByteArray("h\x00\x3D\xD8", 4) << unidades({ u'h', 0xD83D });
    QTest::addRow("vacío") << QByteArray() << QString();
}

// Text and memo values come out as UTF-8: a lone surrogate as its own three bytes.
void TestJet::textoUtf8ComoElTexto()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, texto);
    QByteArray esperado;
    // CodificarUtf8 supplies the expected bytes because toUtf8 would replace a lone surrogate.
    // Where the text has none, the last comparison checks the result against Qt as well, so the
    // two project functions cannot merely agree with each other.
    CodificarUtf8(texto, esperado);
    QByteArray utf8;
    DecodificarTextoJetUtf8(bytes, VersionJet4, 1252, utf8);
    QCOMPARE(utf8, esperado);
    if (QString::fromUtf8(texto.toUtf8()) == texto) // no lone surrogate
        QCOMPARE(utf8, texto.toUtf8());
}

void TestJet::mdbExportLeeLoEscrito()
{
    // An outside program reads the file here, which shows that the writer makes real Jet files and
    // not just something its own reader accepts.
    const QString mdbExport = QStandardPaths::findExecutable(u"mdb-export"_s);
    if (mdbExport.isEmpty())
        QSKIP("mdb-export (package mdbtools) is not installed");
    // The description and the abbreviation are not set, so "Biblia de prueba" and "BP" in the
    // expected output are the defaults of TModuloPrueba.
    TModuloPrueba modulo;
    modulo.Apocrifos = false;
    modulo.Versiculos = { { 1, 1, 1, u"Génesis uno"_s }, { 1, 1, 2, QVariant() },
        { 2, 3, 14, QString(3000, u'a') } };
    const QString ruta = Temporal.filePath(u"export.bbl"_s);
    EscribirBbl(ruta, modulo, {}, true);
    const auto exportar = [&](const QString& tabla) {
        QProcess proceso;
        proceso.start(mdbExport, { ruta, tabla });
        proceso.waitForFinished();
        return QString::fromUtf8(proceso.readAllStandardOutput());
    };
    // NULL comments leave nothing between the commas, whereas texts are quoted; Apocrypha is false
    // and shows as 0.
    QCOMPARE(exportar(u"Details"_s),
        u"Description,Abbreviation,Comments,Apocrypha\n"
        "\"Biblia de prueba\",\"BP\",,0\n"_s);
    QCOMPARE(exportar(u"Bible"_s),
        u"Book ID,Chapter,Verse,Scripture\n"
        "1,1,1,\"Génesis uno\"\n"
        "1,1,2,\n"
        "2,3,14,\"%1\"\n"_s.arg(QString(3000, u'a')));
}

void TestJet::elArchivoNoSeEscribe()
{
    const QString ruta = Temporal.filePath(u"solo-lectura.bbl"_s);
    EscribirBbl(ruta, ModuloPequeno(), u"clave"_s, true);
    const QByteArray antes = Leer(ruta);
    // With write permission gone, an import that opened the file for writing could not succeed.
    // The bytes are compared as well, after both an accepted and a refused password.
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QCOMPARE(ErrorAlImportar(ruta, u"clave"_s), QString());
    QCOMPARE(ErrorAlImportar(ruta, u"mala"_s), u"<password>"_s);
    QCOMPARE(Leer(ruta), antes);
}

// Damaged files in many shapes: each one opens or fails with an error, never a crash or a hang.
void TestJet::archivosMutadosNoRompenNada()
{
    const QString base = Temporal.filePath(u"original.bbl"_s);
    EscribirBbl(base, ModuloPequeno());
    const QByteArray original = Leer(base);
    const int paginas = int(original.size() / 4096);
    const QString ruta = Temporal.filePath(u"mutado.bbl"_s);
    // The fixed seed makes every run build the same 400 files, so a failure can be repeated.
    // Adding or moving a draw below changes all the files after it.
    QRandomGenerator azar(20240101);
    for (int vuelta = 0; vuelta < 400; ++vuelta) {
        QByteArray bytes = original;
        // Page 0 is left alone, so the file is still recognised as Jet and the damage reaches the
        // code behind that check. bounded(n) gives 0 to n - 1, hence the 1 added here and in the
        // number of changes, which runs from 1 to 8.
        const int pagina = 1 + int(azar.bounded(paginas - 1));
        const int cambios = 1 + int(azar.bounded(8));
        for (int c = 0; c < cambios; ++c) {
            // Mostly the headers and row tables, where the structure is.
            const int desde
                = azar.bounded(4) == 0 ? int(azar.bounded(4096)) : int(azar.bounded(80));
            // Three draws in four fall in the first 80 bytes of the page, the others anywhere in
            // its 4096, so the index stays inside the file.
            bytes[pagina * 4096 + desde] = char(azar.bounded(256));
        }
        Escribir(ruta, bytes);
        try {
            // Opening the module is the whole test. ErrorBaseDatos is an accepted end, while an
            // exception of another type escapes the loop and fails it.
            const TLectorJet lector(ruta, {});
        } catch (const ErrorBaseDatos&) {
        }
    }
}

QTEST_GUILESS_MAIN(TestJet)
#include "TestJet.moc"
