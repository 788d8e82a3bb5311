/*
 * Exercises TCompararBiblias, which holds an origin module and a module to compare, against real
 * files written to a temporary folder. Questions to the user go to TPreguntasFalsas, which is
 * loaded with answers before an opening and afterwards tells what was asked and which errors were
 * shown. The two slots fail differently: the origin one throws, the other shows the error and
 * returns false. Password tests mostly replace the reader factory with AbridorConClave, while the
 * rest go through the real readers.
 */
#include "BaseSqlitePrueba.h"
#include "ModuloPrueba.h"
#include "PreguntasFalsas.h"
#include "modules/CompararBiblias.h"
#include "modules/LectorSqlite.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"

#include <QCryptographicHash>
#include <QtTest>

using Constantes::Msj;

namespace {

// Each number in libros adds one verse, 1:1 of that book, in the order given. A repeated number
// gives a repeated verse: {40, 1, 2, 2} makes four verses in three books.
TModuloPrueba Modulo(const QString& abreviatura, QVector<int> libros)
{
    TModuloPrueba m;
    m.Abreviatura = abreviatura;
    m.Descripcion = u"Biblia "_qs + abreviatura;
    for (int libro : libros)
        m.Versiculos.append({libro, 1, 1, u"texto"_qs});
    return m;
}

// Digest of the whole file, for telling whether its bytes changed. A file that cannot be opened
// gives an empty array instead.
QByteArray Huella(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(archivo.readAll(), QCryptographicHash::Sha256);
}

// Stands in for the Jet reader: an e-Sword 8 module protected by the password "secreta".
std::unique_ptr<ILectorModulo> AbridorConClave(
    TFormatoBiblia formato, const QString& ruta, const QString& password)
{
    // Other formats go to the real factory, so a test can pair the protected module with an
    // ordinary .bblx file.
    if (formato != TFormatoBiblia::fbESword8)
        return AbrirLectorModulo(formato, ruta, password);
    // The match is exact: an empty password and "Secreta" are both refused. ErrorPassword, unlike
    // other errors, is what leads the slots to treat the failure as a matter of the password.
    if (password != u"secreta"_qs)
        throw ErrorPassword(u"Not a valid password."_qs);
    // The file at ruta is never read here; it only has to exist under a .bbl name. The data comes
    // from this in-memory database, whose abbreviation CC identifies the protected module in the
    // tests.
    TConexionSqlite base = TConexionSqlite::EnMemoria();
    base.Ejecutar(u"CREATE TABLE Details (Description TEXT, Abbreviation TEXT, Apocrypha INT);"
                  u"INSERT INTO Details VALUES ('Con clave', 'CC', 0);"
                  u"CREATE TABLE Bible (Book INT, Chapter INT, Verse INT, Scripture TEXT);"
                  u"INSERT INTO Bible VALUES (1, 1, 1, 'x')"_qs);
    // An in-memory database lasts only as long as its connection, so the connection is moved into
    // the reader and lives with it.
    return std::make_unique<TLectorSqlite>(std::move(base), TFormatoBiblia::fbESword9);
}

QString Abreviatura(const ILectorModulo& lector)
{
    return lector.Detalle(u"Abbreviation"_qs).ComoTexto();
}

// The full text the origin slot throws, with causa between the brackets. An empty causa leaves
// "[]" at the end, which modulosDefectuosos uses to obtain the fixed part.
QString MensajeOrigen(const QString& causa)
{
    return QString::fromUtf8("Ocurrió un error abriendo la biblia origen, por lo cual no se podrá "
                             "realizar la comparación. Error: [")
           + causa + u"]"_qs;
}

} // namespace

// Carpeta lasts for the whole run and is shared by the tests, so each one must pick file names
// that no other uses. It is removed with its contents when the object is destroyed.
class TestConexiones : public QObject {
    Q_OBJECT

    QTemporaryDir Carpeta;

    QString Bblx(const QString& nombre, const TModuloPrueba& modulo)
    {
        const QString ruta = Carpeta.filePath(nombre);
        EscribirBblx(ruta, modulo);
        return ruta;
    }

    // Writes raw bytes, for files that are not valid modules. The local QFile closes on return, so
    // the content is on disk before the caller uses the path.
    QString Archivo(const QString& nombre, const QByteArray& contenido)
    {
        const QString ruta = Carpeta.filePath(nombre);
        QFile archivo(ruta);
        archivo.open(QIODevice::WriteOnly);
        archivo.write(contenido);
        return ruta;
    }

private slots:
    // Runs before each test function and each data row, so the messages compared here start from
    // the built-in texts whatever ran before.
    void init() { Constantes::RestaurarTextosIncorporados(); }

    void determinarFormato_data()
    {
        // formato is the enum value as a number. In the last two rows it is the queued answer,
        // fbESword9, that comes back as 1. Only the file name's own extension counts, in any case:
        // "/a.bbl/rv" has none, although its folder looks like one.
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<int>("formato");
        QTest::addColumn<bool>("pregunta");
        QTest::newRow(".bbl") << u"/a/rv.bbl"_qs << 0 << false;
        QTest::newRow(".BBL") << u"RV.BBL"_qs << 0 << false;
        QTest::newRow(".Bbl") << u"rv.Bbl"_qs << 0 << false;
        QTest::newRow(".bblx") << u"rv.bblx"_qs << 1 << false;
        QTest::newRow(".BBLX") << u"/a.b/RV.BBLX"_qs << 1 << false;
        QTest::newRow(".db") << u"/a/rv.db"_qs << 1 << true;
        QTest::newRow("sin extension") << u"/a.bbl/rv"_qs << 1 << true;
    }

    // The question names the file it is about.
    void determinarFormato()
    {
        QFETCH(QString, ruta);
        QFETCH(int, formato);
        QFETCH(bool, pregunta);
        TPreguntasFalsas preguntas;
        // An answer waits in every row, even where no question is expected. The recorded paths,
        // not the returned format, show whether the user was asked.
        preguntas.Formatos.enqueue(TFormatoBiblia::fbESword9);
        QCOMPARE(static_cast<int>(DeterminarFormatoBiblia(ruta, preguntas)), formato);
        QCOMPARE(preguntas.RutasPreguntadas, pregunta ? QStringList { ruta } : QStringList());
    }

    void abrirYLeerDetallesYLibros()
    {
        TPreguntasFalsas preguntas;
        TCompararBiblias biblias(preguntas);
        QVERIFY(!biblias.OrigenConectada());
        // The books are given out of order and with 2 repeated, so the expected list 1, 2, 40
        // shows that Libros is both sorted and free of duplicates.
        const QString ruta = Bblx(u"tres.bblx"_qs, Modulo(u"TR"_qs, {40, 1, 2, 2}));
        QVERIFY(biblias.AbrirBibliaOrigen(ruta, {}, false));
        QVERIFY(biblias.OrigenConectada());
        const ILectorModulo& lector = biblias.LectorOrigen();
        QCOMPARE(Abreviatura(lector), u"TR"_qs);
        QCOMPARE(lector.Detalle(u"Apocrypha"_qs).ComoBooleano(), false);
        QList<int> libros;
        for (qsizetype fila = 0; fila < lector.Libros().CantidadFilas(); ++fila)
            libros.append(DatoDeFilas(lector.Libros(), fila, 0).ComoEntero());
        QCOMPARE(libros, (QList<int>{1, 2, 40}));
        QVERIFY(TieneLibro(lector, 40));
        QVERIFY(!TieneLibro(lector, 3));
        biblias.CerrarBibliaOrigen();
        QVERIFY(!biblias.OrigenConectada());
    }

    void archivoConExtensionDesconocidaPreguntaElFormato()
    {
        TPreguntasFalsas preguntas;
        // The .dat extension decides nothing, so the format must come from this answer; without it
        // the slot could not choose a reader.
        preguntas.Formatos.enqueue(TFormatoBiblia::fbESword9);
        TCompararBiblias biblias(preguntas);
        const QString ruta = Bblx(u"modulo.dat"_qs, Modulo(u"DA"_qs, {1}));
        QVERIFY(biblias.AbrirBibliaComparar(ruta, {}, false));
        QCOMPARE(preguntas.RutasPreguntadas, QStringList { ruta });
        QCOMPARE(biblias.FormatoComparar(), TFormatoBiblia::fbESword9);
    }

    void modulosDefectuosos_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("causa");
        TModuloPrueba sinApocrifos = Modulo(u"NA"_qs, {1});
        // Repeating the 28 characters 100 times gives 2800 bytes, well past SQLite's 100-byte
        // header, so the file is refused for its content and not for being short.
        QTest::newRow("no es sqlite")
            << Archivo(u"texto.bblx"_qs, QByteArray("esto no es una base de datos").repeated(100))
            << u"file is not a database"_qs;
        // SQLite takes a file of zero bytes as a valid empty database. The opening itself works,
        // and the failure appears only when Details is looked for.
        QTest::newRow("vacio") << Archivo(u"vacio.bblx"_qs, {}) << u"no such table: Details"_qs;
        QDir(Carpeta.path()).mkdir(u"carpeta.bblx"_qs);
        // SQLite's own words for a folder differ: Windows refuses to open it at all.
#ifdef Q_OS_WIN
        const QString causaCarpeta = u"unable to open database file"_qs;
#else
        const QString causaCarpeta = u"disk I/O error"_qs;
#endif
        QTest::newRow("carpeta") << Carpeta.filePath(u"carpeta.bblx"_qs) << causaCarpeta;
        QTest::newRow("no existe") << Carpeta.filePath(u"nada.bblx"_qs)
                                   << u"unable to open database file"_qs;
        // A view runs whatever query it holds, an endless one among them (this one ends, so
        // that a program that reads it does not fill the disk): refused before it is read.
        const QString versos = u"(Book INT, Chapter INT, Verse INT, Scripture TEXT)"_qs;
        const QString detalles = u"(Description TEXT, Abbreviation TEXT, Apocrypha BOOL)"_qs;
        const QString sinFin = u"WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "_qs;
        const QString vistaBible = Carpeta.filePath(u"vista-bible.bblx"_qs);
        // Details is a proper table with a row, so the view is the only thing wrong. The view is
        // named in lower case and the message repeats that spelling, which shows that the check
        // ignores case and reports the name as stored.
        CrearArchivoSqlite(vistaBible,
            {u"CREATE TABLE Details "_qs + detalles, u"INSERT INTO Details VALUES ('V', 'V', 0)"_qs,
             u"CREATE VIEW bible AS "_qs + sinFin
                 + u"SELECT x AS Book, 1 AS Chapter, 1 AS Verse, 'a' AS Scripture FROM n LIMIT 3"_qs});
        QTest::newRow("Bible es una vista") << vistaBible << u"\"bible\" no es una tabla."_qs;
        const QString vistaDetails = Carpeta.filePath(u"vista-details.bblx"_qs);
        // Here Bible is a real table and Details the view, so both names are covered.
        CrearArchivoSqlite(vistaDetails,
            {u"CREATE TABLE Bible "_qs + versos, u"CREATE TABLE Datos "_qs + detalles,
             u"CREATE VIEW Details AS SELECT * FROM Datos"_qs});
        QTest::newRow("Details es una vista") << vistaDetails << u"\"Details\" no es una tabla."_qs;
        // A generated column is worked out as each row is read: zeroblob(100000000) would take
        // a second and 100 MB a row. Refused, stored or not, in any of the columns read.
        const QList<std::pair<QString, QString>> generadas {
            { u"Scripture"_qs,
                u"Book INT, Chapter INT, Verse INT, Scripture GENERATED ALWAYS AS (zeroblob(100000000))"_qs },
            { u"scripture"_qs,
                u"Book INT, Chapter INT, Verse INT, scripture AS (zeroblob(100000000)) STORED"_qs },
            { u"Book"_qs,
                u"Book GENERATED ALWAYS AS (40), Chapter INT, Verse INT, Scripture TEXT"_qs },
            { u"Chapter"_qs, u"Book INT, Chapter AS (1) VIRTUAL, Verse INT, Scripture TEXT"_qs },
            { u"VERSE"_qs, u"Book INT, Chapter INT, VERSE AS (1) STORED, Scripture TEXT"_qs }
        };
        int archivo = 0;
        // columna is the name spelled as in the definition, since the message must quote it that
        // way: "VERSE" is reported as "VERSE". Each definition gets its own file, generada-1 to
        // generada-5.
        for (const auto& [columna, definicion] : generadas) {
            const QString ruta = Carpeta.filePath(u"generada-%1.bblx"_qs.arg(++archivo));
            // Fila is an ordinary column that lets nine rows in without naming a generated one,
            // which SQLite does not allow in an INSERT.
            CrearArchivoSqlite(ruta,
                { u"CREATE TABLE Details "_qs + detalles,
                    u"INSERT INTO Details VALUES ('G', 'G', 0)"_qs,
                    u"CREATE TABLE Bible (Fila INT, %1)"_qs.arg(definicion),
                    u"WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 9) "
                    u"INSERT INTO Bible (Fila) SELECT x FROM n"_qs });
            QTest::newRow(qPrintable(u"columna generada "_qs + columna))
                << ruta
                << u"\"Bible.%1\" es una columna generada, no una columna de datos."_qs.arg(
                       columna);
        }
    }

    // Each file is tried in both slots of one object, to check that the same cause reaches the
    // user by either route and that neither slot is left connected.
    void modulosDefectuosos()
    {
        QFETCH(QString, ruta);
        QFETCH(QString, causa);
        TPreguntasFalsas preguntas;
        TCompararBiblias biblias(preguntas);
        try {
            biblias.AbrirBibliaOrigen(ruta, {}, false);
            QFAIL("the origin slot must raise");
        } catch (const ErrorQuelvaro& error) {
            // MensajeOrigen({}) ends in "[]"; dropping the last character leaves everything up to
            // the opening bracket. The cause is looked for separately because more text may
            // surround it.
            QVERIFY2(error.mensaje().startsWith(MensajeOrigen({}).chopped(1)),
                     qPrintable(error.mensaje()));
            QVERIFY2(error.mensaje().contains(causa), qPrintable(error.mensaje()));
        }
        QVERIFY(!biblias.OrigenConectada());
        QVERIFY(!biblias.AbrirBibliaComparar(ruta, {}, false));
        QCOMPARE(preguntas.Errores.size(), 1);
        QVERIFY(preguntas.Errores.first().startsWith(
            QString::fromUtf8("Ocurrió un error abriendo la biblia a comparar")));
        QVERIFY(preguntas.Errores.first().contains(causa));
        QVERIFY(!biblias.CompararConectada());
    }

    // A connection told to stop ends even a query that never would, at its next question.
    void interrupcionDeConsulta()
    {
        TConexionSqlite interrumpible = TConexionSqlite::EnMemoria();
        int preguntas = 0;
        // The function is called over and over while a query runs, and returning true stops it.
        // This one answers no, no, yes, so the final count of 3 also proves that nothing was asked
        // after the stop.
        interrumpible.FijarInterrupcion([&preguntas] { return ++preguntas == 3; });
        try {
            interrumpible.Ejecutar(u"WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                                   u"FROM n) SELECT count(*) FROM n"_qs);
            QFAIL("the query must stop");
        } catch (const ErrorBaseDatos& error) {
            QCOMPARE(error.mensaje(), u"interrupted"_qs);
        }
        QCOMPARE(preguntas, 3);
    }

    void tablasFaltantes()
    {
        const QString ruta = Carpeta.filePath(u"sin_tablas.bblx"_qs);
        // Details exists but Bible does not. The whole message is compared, so the cause must be
        // SQLite's text with nothing added.
        CrearArchivoSqlite(ruta, {u"CREATE TABLE Details (Description TEXT)"_qs});
        TPreguntasFalsas preguntas;
        TCompararBiblias biblias(preguntas);
        try {
            biblias.AbrirBibliaOrigen(ruta, {}, false);
            QFAIL("a module without Bible must not open");
        } catch (const ErrorQuelvaro& error) {
            QCOMPARE(error.mensaje(), MensajeOrigen(u"no such table: Bible"_qs));
        }
    }

    // The origin slot asks for the password once per opening. Cancelling returns false without an
    // error, the right password connects, and a wrong one throws instead of asking again.
    void claveOrigen()
    {
        const QString ruta = Archivo(u"clave.bbl"_qs, "jet");
        TPreguntasFalsas preguntas;
        TCompararBiblias biblias(preguntas);
        biblias.FijarAbridorLector(AbridorConClave);

        preguntas.Claves.enqueue(TPreguntasFalsas::Cancelar());
        QVERIFY(!biblias.AbrirBibliaOrigen(ruta, {}, false));
        QVERIFY(preguntas.Errores.isEmpty());

        preguntas.Claves.enqueue(TPreguntasFalsas::Aceptar(u"secreta"_qs));
        QVERIFY(biblias.AbrirBibliaOrigen(ruta, {}, false));
        QVERIFY(biblias.OrigenConectada());

        // one typed password, then the error
        preguntas.Claves.enqueue(TPreguntasFalsas::Aceptar(u"Secreta"_qs));
        try {
            biblias.AbrirBibliaOrigen(ruta, {}, false);
            QFAIL("a wrong password must raise");
        } catch (const ErrorQuelvaro& error) {
            QCOMPARE(error.mensaje(), QString::fromUtf8("La contraseña es incorrecta"));
        }
        // The slot was connected by the second opening, so this shows that a failed one does not
        // leave the earlier module in place.
        QVERIFY(!biblias.OrigenConectada());
        // Three openings, one question each: the wrong password did not cause a second one.
        QCOMPARE(preguntas.ClavesPedidas, 3);
    }

    void claveComparar()
    {
        const QString ruta = Archivo(u"clave2.bbl"_qs, "jet");
        TPreguntasFalsas preguntas;
        TCompararBiblias biblias(preguntas);
        biblias.FijarAbridorLector(AbridorConClave);
        // The slot to compare keeps asking until a password works. "mal" and the empty text each
        // show an error and "secreta" connects: three questions, two errors.
        for (const QString& clave : {u"mal"_qs, QString(), u"secreta"_qs})
            preguntas.Claves.enqueue(TPreguntasFalsas::Aceptar(clave));
        QVERIFY(biblias.AbrirBibliaComparar(ruta, {}, false));
        QCOMPARE(preguntas.ClavesPedidas, 3);
        QCOMPARE(preguntas.Errores, QStringList(2, QString::fromUtf8("La contraseña es incorrecta")));

        preguntas.Claves.enqueue(TPreguntasFalsas::Aceptar(u"mal"_qs));
        // Cancelling is the way out of the repeated questions. The slot, connected a moment ago,
        // ends up empty.
        preguntas.Claves.enqueue(TPreguntasFalsas::Cancelar());
        QVERIFY(!biblias.AbrirBibliaComparar(ruta, {}, false));
        QVERIFY(!biblias.CompararConectada());
    }

    // The modules are told apart by abbreviation: CC is the protected one and LI the free one. Two
    // swaps must bring each back to its starting slot.
    void intercambioConservaLaClave()
    {
        const QString conClave = Archivo(u"clave3.bbl"_qs, "jet");
        const QString libre = Bblx(u"libre.bblx"_qs, Modulo(u"LI"_qs, {1}));
        TPreguntasFalsas preguntas;
        TCompararBiblias biblias(preguntas);
        biblias.FijarAbridorLector(AbridorConClave);
        preguntas.Claves.enqueue(TPreguntasFalsas::Aceptar(u"secreta"_qs));
        QVERIFY(biblias.AbrirBibliaOrigen(conClave, {}, false));
        QVERIFY(biblias.AbrirBibliaComparar(libre, {}, false));

        QVERIFY(biblias.IntercambiarBiblias());
        QCOMPARE(Abreviatura(biblias.LectorOrigen()), u"LI"_qs);
        QCOMPARE(Abreviatura(biblias.LectorComparar()), u"CC"_qs);
        // The format has to travel with its module: the origin was opened as e-Sword 8 and now
        // holds the .bblx file.
        QCOMPARE(biblias.FormatoOrigen(), TFormatoBiblia::fbESword9);
        QVERIFY(biblias.IntercambiarBiblias());
        QCOMPARE(Abreviatura(biblias.LectorOrigen()), u"CC"_qs);
        QCOMPARE(Abreviatura(biblias.LectorComparar()), u"LI"_qs);
        QCOMPARE(preguntas.ClavesPedidas, 1); // reopened with the remembered password
    }

    // The same module as e-Sword 8 and as e-Sword 9 reads the same through the slots.
    void mismosDatosEnAmbosFormatos()
    {
        // The verses cover what the two formats could treat differently: books out of order, an
        // empty text, a null text, a long text, and a character in the description that takes two
        // UTF-16 units.
        TModuloPrueba modulo = Modulo(u"AF"_qs, {40, 1, 2});
        modulo.Descripcion = QString::fromUtf8("Reina-Valera «revisada» ñ 𝔅");
        modulo.Versiculos.append({2, 3, 4, QString()});
        modulo.Versiculos.append({2, 3, 5, QVariant()});
        modulo.Versiculos.append({2, 3, 6, QString::fromUtf8("Él dijo: “Sí”.").repeated(300)});
        const QString bbl = Carpeta.filePath(u"ambos.bbl"_qs);
        EscribirBbl(bbl, modulo);
        const QString bblx = Bblx(u"ambos.bblx"_qs, modulo);
        QStringList leidos;
        for (const QString& ruta : {bbl, bblx}) {
            TPreguntasFalsas preguntas;
            TCompararBiblias biblias(preguntas);
            QVERIFY(biblias.AbrirBibliaOrigen(ruta, {}, false));
            const ILectorModulo& lector = biblias.LectorOrigen();
            // All that is read is joined into one string per file, so a single comparison covers
            // details, books and verses, including their order.
            QString texto = lector.Detalle(u"Description"_qs).ComoTexto() + u'|' + Abreviatura(lector)
                            + u'|' + QString::number(lector.Detalle(u"Apocrypha"_qs).ComoBooleano());
            for (qsizetype fila = 0; fila < lector.Libros().CantidadFilas(); ++fila)
                texto += u'|' + DatoDeFilas(lector.Libros(), fila, 0).ComoTexto();
            const std::shared_ptr<const TVersiculos> versiculos = lector.Versiculos({1, 2, 40});
            for (qsizetype posicion = 0; posicion < versiculos->Orden.Cantidad(); ++posicion) {
                const auto dato = [&](int columna) {
                    // Orden gives the reading order and Tabla holds the rows. A position must go
                    // through Orden.Fila to reach its row; used directly on Tabla it could give
                    // another verse.
                    return DatoDeFilas(*versiculos->Tabla, versiculos->Orden.Fila(posicion), columna);
                };
                texto += u'|' + dato(ColumnaLibro).ComoTexto() + u':' + dato(ColumnaVersiculo).ComoTexto();
                // Null is written out as a word because ComoTexto alone might not set it apart
                // from an empty text.
                texto += dato(ColumnaTexto).EsNulo() ? u"=NULL"_qs : u'=' + dato(ColumnaTexto).ComoTexto();
            }
            leidos.append(texto);
        }
        QCOMPARE(leidos.at(0), leidos.at(1));
        // Equal strings would also result if both readers lost the difference between empty and
        // null, so it is checked on its own. The chapter is not part of the string: 2:4 is book 2,
        // verse 4.
        QVERIFY(leidos.at(0).contains(u"|2:4=|2:5=NULL|"_qs));
    }

    // No replacement factory is set here, so the real e-Sword 8 reader checks the password. The
    // first attempt differs only in the case of its first letter and must fail.
    void claveDeModuloESword8Real()
    {
        TModuloPrueba modulo = Modulo(u"CL"_qs, {1});
        const QString ruta = Carpeta.filePath(u"protegido.bbl"_qs);
        EscribirBbl(ruta, modulo, u"Salmo23"_qs);
        TPreguntasFalsas preguntas;
        TCompararBiblias biblias(preguntas);
        preguntas.Claves.enqueue(TPreguntasFalsas::Aceptar(u"salmo23"_qs));
        try {
            biblias.AbrirBibliaOrigen(ruta, {}, false);
            QFAIL("a wrong password must raise");
        } catch (const ErrorQuelvaro& error) {
            QCOMPARE(error.mensaje(), QString::fromUtf8("La contraseña es incorrecta"));
        }
        preguntas.Claves.enqueue(TPreguntasFalsas::Aceptar(u"Salmo23"_qs));
        QVERIFY(biblias.AbrirBibliaOrigen(ruta, {}, false));
        QCOMPARE(Abreviatura(biblias.LectorOrigen()), u"CL"_qs);
    }

    void nuncaEscribeElModulo()
    {
        const QString a = Bblx(u"fijo_a.bblx"_qs, Modulo(u"FA"_qs, {1, 2}));
        const QString b = Bblx(u"fijo_b.bblx"_qs, Modulo(u"FB"_qs, {1}));
        // Only the first file is made read-only, so the test also shows that a module without
        // write permission can be opened. The second stays writable, and there only the digest
        // would reveal a change.
        QFile::setPermissions(a, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QByteArray huellaA = Huella(a);
        const QByteArray huellaB = Huella(b);
        {
            // The inner block destroys the object before the digests are taken again, so anything
            // written while closing would be noticed too.
            TPreguntasFalsas preguntas;
            TCompararBiblias biblias(preguntas);
            QVERIFY(biblias.AbrirBibliaOrigen(a, {}, false));
            QVERIFY(biblias.AbrirBibliaComparar(b, {}, false));
            QCOMPARE(biblias.LectorOrigen().Versiculos({1, 2})->Orden.Cantidad(), 2);
            QVERIFY(biblias.IntercambiarBiblias());
            QVERIFY(biblias.IntercambiarBiblias());
            biblias.CerrarBibliaComparar();
        }
        QCOMPARE(Huella(a), huellaA);
        QCOMPARE(Huella(b), huellaB);
        // SQLite names its journal and WAL files after the database, so one left behind would
        // match the pattern and raise the count above 2.
        QCOMPARE(QDir(Carpeta.path()).entryList({u"fijo_*"_qs}).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestConexiones)
#include "test_conexiones.moc"
