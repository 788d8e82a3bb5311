/*
 * Checks how an open query over a Bible module finds rows, moves and hands out values, and how
 * those values convert and compare. Consultar writes a small module to the temporary folder, opens
 * it as the origin Bible, sets the SQL and opens the query; a test then moves that cursor and
 * reads fields through Campo. The value conversions are tested without a module, on a TValor
 * filled by Fijar. The temporary folder and the question double are shared by the whole run, while
 * a TCompararBiblias belongs to one test.
 */
#include "ModuloPrueba.h"
#include "PreguntasFalsas.h"
#include "modules/CompararBiblias.h"
#include "texts/Errores.h"

#include <QtTest>

namespace {

// The rows are chosen for their edge cases: 5:3:2 is there twice, so a search has to pick one;
// 5:4:1 has a NULL text; 40:1:1 has an empty text, which reads back as text and not as NULL.
// Several tests count on these exact rows and on their order, so a change here changes their
// expected values.
TModuloPrueba ModuloPequeno()
{
    TModuloPrueba m;
    m.Versiculos = {
        {1, 1, 1, u"En el principio"_qs}, {1, 1, 2, u"Y la tierra"_qs},
        {5, 3, 1, QString::fromUtf8("Volvimos y subimos")}, {5, 3, 2, u"Segundo"_qs},
        {5, 3, 2, u"Duplicado"_qs}, {5, 4, 1, QVariant()}, {40, 1, 1, QString()},
    };
    return m;
}

// The module's own column is Book, so [Book ID] has to be translated before SQLite sees it. The
// two 5:3:2 rows tie under this order, and the tests expect "Segundo", stored first, to come
// first.
const QStringList SqlVersiculos{
    u"select   [Book ID],Chapter,Verse,Scripture from      Bible where  [Book ID] in (1,5,40) "
    u"order by [Book ID],Chapter,Verse;"_qs};

} // namespace

class TestCursor : public QObject {
    Q_OBJECT

    QTemporaryDir Carpeta;
    TPreguntasFalsas Preguntas;

    // The folder outlives a single test, so each caller passes its own file name and gets a module
    // no other test has touched.
    QString Crear(const QString& nombre)
    {
        const QString ruta = Carpeta.filePath(nombre);
        EscribirBblx(ruta, ModuloPequeno());
        return ruta;
    }

    // The origin's verse cursor on a fresh copy of the small module, open on `sql`.
    TBibliaConectada& Consultar(
        TCompararBiblias& biblias, const QString& archivo, const QStringList& sql = SqlVersiculos)
    {
        // Throws because QVERIFY returns without a value, which does not compile in a function
        // that returns a reference.
        if (!biblias.AbrirBibliaOrigen(Crear(archivo), {}, false))
            throw ErrorQuelvaro(u"the module did not open"_qs);
        // This cursor is a member of the caller's `biblias`, so the reference returned is valid
        // only while that object lives.
        TBibliaConectada& v = biblias.VersiculosOrigen;
        v.FijarSQL(sql);
        v.Abrir();
        return v;
    }

private slots:
    void campoYLocalizarEnESword9()
    {
        TCompararBiblias biblias(Preguntas);
        TBibliaConectada& v = Consultar(biblias, u"a.bblx"_qs);
        QVERIFY(!v.FinDeDatos());
        QCOMPARE(v.Campo(u"Book ID"_qs).ComoEntero(), 1);
        // Field names are separated by semicolons, matched without regard to case and paired by
        // position with the values: 5 goes with BOOK ID, 3 with CHAPTER.
        QVERIFY(v.Localizar(u"BOOK ID;CHAPTER"_qs, QVariantList{5, 3}));
        QCOMPARE(v.Campo(u"Verse"_qs).ComoEntero(), 1);
        QCOMPARE(v.Campo(u"Scripture"_qs).ComoTexto(), QString::fromUtf8("Volvimos y subimos"));
        // the first matching row in query order
        QVERIFY(v.Localizar(u"BOOK ID;CHAPTER;VERSE"_qs, QVariantList{5, 3, 2}));
        QCOMPARE(v.Campo(u"Scripture"_qs).ComoTexto(), u"Segundo"_qs);
        // not found: false and the row unchanged
        QVERIFY(!v.Localizar(u"BOOK ID;CHAPTER;VERSE"_qs, QVariantList{5, 9, 9}));
        QCOMPARE(v.Campo(u"Scripture"_qs).ComoTexto(), u"Segundo"_qs);
        QVERIFY(v.Localizar(u"Book ID"_qs, 40));
        QCOMPARE(v.Campo(u"Scripture"_qs).ComoTexto(), QString());
    }

    void sqlAdaptadaSoloConCorchetesExactos()
    {
        TCompararBiblias biblias(Preguntas);
        TBibliaConectada& v = Consultar(biblias, u"b.bblx"_qs);
        QVERIFY(v.Localizar(u"BOOK ID"_qs, 5));
        // SQLite ignores case in column names, but the translation of [Book ID] does not. This
        // spelling is passed on as it is, the module has no such column, and the error must name
        // it.
        v.FijarSQL({u"select [book id] from Bible"_qs});
        try {
            v.Abrir();
            QFAIL("the lower-case column must reach the module unchanged");
        } catch (const ErrorBaseDatos& error) {
            QVERIFY2(error.mensaje().contains(u"book id"_qs), qPrintable(error.mensaje()));
        }
    }

    void navegacion()
    {
        TCompararBiblias biblias(Preguntas);
        TBibliaConectada& v = Consultar(biblias, u"c.bblx"_qs);
        v.Anterior(); // on the first row it stays
        QCOMPARE(v.Campo(u"Verse"_qs).ComoEntero(), 1);
        QVERIFY(!v.FinDeDatos());
        // The end of data does not mean there is no row: Ultimo sets it while standing on the last
        // row, whose fields can still be read.
        v.Ultimo();
        QVERIFY(v.FinDeDatos());
        QCOMPARE(v.Campo(u"Book ID"_qs).ComoEntero(), 40);
        // Stepping back clears the end of data and lands on 5:4:1, the row before 40:1:1.
        v.Anterior();
        QVERIFY(!v.FinDeDatos());
        QCOMPARE(v.Campo(u"Book ID"_qs).ComoEntero(), 5);
        v.Siguiente();
        v.Siguiente(); // past the last row: still the last row, end of data
        QVERIFY(v.FinDeDatos());
        QCOMPARE(v.Campo(u"Book ID"_qs).ComoEntero(), 40);

        // The same cursor takes new SQL and is opened again; with no rows it is at its end at
        // once.
        v.FijarSQL({u"select * from Bible where Chapter = 99"_qs});
        v.Abrir();
        QVERIFY(v.FinDeDatos());
    }

    void valorEsUnaCopiaQueSeSobrescribe()
    {
        TCompararBiblias biblias(Preguntas);
        TBibliaConectada& v = Consultar(biblias, u"d.bblx"_qs);
        TValor& primero = v.Campo(u"Verse"_qs);
        v.Siguiente();
        QCOMPARE(primero.ComoEntero(), 1); // moving the cursor does not change it
        v.Campo(u"Verse"_qs);
        QCOMPARE(primero.ComoEntero(), 2); // the next Campo overwrites it
    }

    // Rows in no key order, a key repeated far from its first row, keys that are not small
    // integers: locate still gives the first matching row in query order.
    void localizarSinOrdenNiEnteros()
    {
        TCompararBiblias biblias(Preguntas);
        TBibliaConectada& v = Consultar(biblias, u"g.bblx"_qs,
            { u"select Book, Chapter, Verse, Scripture from Bible union all "
              u"select 5, 3000000, -1, 'grande' order by Scripture desc"_qs });
        // Descending text order puts "Volvimos y subimos" before "Segundo" and "Segundo" before
        // "Duplicado", so the first match for 5:3 is verse 1 and for 5:3:2 is "Segundo".
        QVERIFY(v.Localizar(u"BOOK ID;CHAPTER;VERSE"_qs, QVariantList { 5, 3, 2 }));
        QCOMPARE(v.Campo(u"Scripture"_qs).ComoTexto(), u"Segundo"_qs); // "Segundo" > "Duplicado"
        QVERIFY(v.Localizar(u"BOOK ID;CHAPTER"_qs, QVariantList { 5, 3 }));
        QCOMPARE(v.Campo(u"Scripture"_qs).ComoTexto(), QString::fromUtf8("Volvimos y subimos"));
        QVERIFY(v.Localizar(u"BOOK ID;CHAPTER;VERSE"_qs, QVariantList { 5, 3000000, -1 }));
        QCOMPARE(v.Campo(u"Scripture"_qs).ComoTexto(), u"grande"_qs);
        QVERIFY(v.Localizar(u"Scripture"_qs, u"Y la tierra"_qs));
        QCOMPARE(v.Campo(u"Verse"_qs).ComoEntero(), 2);
        // An invalid QVariant finds NULL only. In this order the empty text of 40:1:1 comes before
        // the NULL of 5:4:1, so taking empty for NULL would give chapter 1 instead of 4.
        QVERIFY(v.Localizar(u"Scripture"_qs, QVariant()));
        QCOMPARE(v.Campo(u"Chapter"_qs).ComoEntero(), 4);
        // The type counts as well: the text "5" does not match the integer 5.
        QVERIFY(!v.Localizar(u"BOOK ID;CHAPTER"_qs, QVariantList { u"5"_qs, 3 }));
    }

    // A result far larger than one block of memory, with a value larger than a block.
    void resultadoGrande()
    {
        TCompararBiblias biblias(Preguntas);
        const int filas = 150000;
        // The row with i = 0 holds one character repeated 3000000 times and sorts first, so it is
        // read below without a search. arg replaces only %1; the "%.3000000c" meant for SQLite's
        // printf is not a place marker.
        TBibliaConectada& v = Consultar(biblias, u"h.bblx"_qs,
            { QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 "
                             "from n where i < %1) select i, 'texto ' || i as t from n "
                             "union all select 0, printf('%.3000000c', 'x') order by 1")
                    .arg(filas) });
        QCOMPARE(v.Campo(u"t"_qs).ComoTexto().size(), 3000000);
        for (const int i : { 1, 4096, 70000, filas }) {
            QVERIFY(v.Localizar(u"i"_qs, i));
            QCOMPARE(v.Campo(u"t"_qs).ComoTexto(), u"texto "_qs + QString::number(i));
        }
        v.Ultimo();
        QCOMPARE(v.Campo(u"i"_qs).ComoEntero(), filas);
    }

    // Texts compared as the walk compares verses: by their decoded characters, except that
    // where either is not valid UTF-8 different bytes are different texts.
    void mismoTextoYTextoVacio()
    {
        TCompararBiblias biblias(Preguntas);
        TBibliaConectada& v = Consultar(biblias, u"i.bblx"_qs,
            { u"select 'Sí' as a, 'Sí' as b, 'sí' as c, cast(x'41ff' as text) as d, "
              u"cast(x'41fe' as text) as e, '' as f, null as g, 12 as h, '12' as i, "
              u"cast(x'6de173' as text) as j, cast(x'6de973' as text) as k, "
              u"cast(x'41ff' as text) as l"_qs });
        // Copies the value, because a later Campo can overwrite the object it returns by
        // reference, and here two results are compared in one expression.
        const auto campo
            = [&v](const char16_t* nombre) { return TValor(v.Campo(QString::fromUtf16(nombre))); };
        TValor utf16;
        utf16.Fijar(QString::fromUtf8("Sí"));
        QVERIFY(campo(u"a").MismoTexto(campo(u"b")));
        QVERIFY(campo(u"a").MismoTexto(utf16));
        QVERIFY(!campo(u"a").MismoTexto(campo(u"c")));
        QVERIFY(!campo(u"d").MismoTexto(campo(u"e"))); // both decode to "A" and U+FFFD
        QVERIFY(!campo(u"j").MismoTexto(campo(u"k"))); // "más" and "més" in Windows-1252
        QVERIFY(campo(u"d").MismoTexto(campo(u"l")));
        // This text really holds U+FFFD, while field d only decodes to it from an invalid byte, so
        // the two must differ.
        TValor reemplazo;
        reemplazo.Fijar(u"A\uFFFD"_qs);
        QVERIFY(!campo(u"d").MismoTexto(reemplazo));
        // The integer 12 is compared through its text, so it equals '12'.
        QVERIFY(campo(u"h").MismoTexto(campo(u"i")));
        // NULL has no text to compare, so it raises instead of counting as different.
        QVERIFY_THROWS_EXCEPTION(ErrorConversion, campo(u"a").MismoTexto(campo(u"g")));
        QVERIFY(campo(u"f").TextoVacio());
        QVERIFY(!campo(u"a").TextoVacio());
        QVERIFY_THROWS_EXCEPTION(ErrorConversion, campo(u"g").TextoVacio());
    }

    void conversiones_data()
    {
        QTest::addColumn<QVariant>("dato");
        QTest::addColumn<QString>("texto");   // empty marks a conversion error
        QTest::addColumn<int>("entero");      // -999 marks a conversion error
        QTest::addColumn<int>("booleano");    // -1 marks a conversion error
        QTest::newRow("null") << QVariant() << QString() << -999 << -1;
        // An empty `texto` already marks an error, so "\x01" is the code for an expected empty
        // text.
        QTest::newRow("texto vacio") << QVariant(QString()) << u"\x01"_qs << -999 << -1;
        QTest::newRow("entero") << QVariant(qlonglong(42)) << u"42"_qs << 42 << 1;
        QTest::newRow("cero") << QVariant(0) << u"0"_qs << 0 << 0;
        // 2.6 gives 3: reals are rounded, not cut to 2.
        QTest::newRow("real") << QVariant(2.6) << u"2.6"_qs << 3 << 1;
        QTest::newRow("texto numero") << QVariant(u"12"_qs) << u"12"_qs << 12 << 1;
        // Boolean words are read in either case, but they are not numbers, so the integer
        // conversion still fails.
        QTest::newRow("texto true") << QVariant(u"TRUE"_qs) << u"TRUE"_qs << -999 << 1;
        QTest::newRow("texto false") << QVariant(u"false"_qs) << u"false"_qs << -999 << 0;
        QTest::newRow("blob") << QVariant(QByteArray("ab")) << QString() << -999 << -1;
    }

    void conversiones()
    {
        QFETCH(QVariant, dato);
        QFETCH(QString, texto);
        QFETCH(int, entero);
        QFETCH(int, booleano);
        TValor valor;
        valor.Fijar(dato);
        // Tests for a null QString, so a row that expects an error must give QString() as its
        // text.
        if (texto.isNull())
            QVERIFY_THROWS_EXCEPTION(ErrorConversion, valor.ComoTexto());
        else
            QCOMPARE(valor.ComoTexto(), texto == u"\x01"_qs ? QString() : texto);
        if (entero == -999)
            QVERIFY_THROWS_EXCEPTION(ErrorConversion, valor.ComoEntero());
        else
            QCOMPARE(valor.ComoEntero(), entero);
        if (booleano == -1)
            QVERIFY_THROWS_EXCEPTION(ErrorConversion, valor.ComoBooleano());
        else
            QCOMPARE(valor.ComoBooleano(), booleano == 1);
    }

    // Both failures raise ErrorBaseDatos: a field that does not exist, and a field of a query
    // whose SQL is set but has not been run.
    void campoDesconocidoYConsultaCerrada()
    {
        TCompararBiblias biblias(Preguntas);
        QVERIFY(biblias.AbrirBibliaOrigen(Crear(u"e.bblx"_qs), {}, false));
        QVERIFY_THROWS_EXCEPTION(ErrorBaseDatos, biblias.DetallesOrigen.Campo(u"NoExiste"_qs));
        TBibliaConectada& v = biblias.VersiculosOrigen;
        v.FijarSQL(SqlVersiculos); // set but never opened
        QVERIFY_THROWS_EXCEPTION(ErrorBaseDatos, v.Campo(u"Verse"_qs));
    }
};

// Supplies a main without a GUI application. The .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCursor)
#include "test_cursor.moc"
