/*
 * Checks how a verse marked up with MySword and theWord tags is reduced to the words a reader
 * sees. A table of rows feeds one test, which compares the full reading, the two quick checks for
 * visible text and, where a row has one, the RTF reading of the same verse. Two more tests work on
 * UTF-8 bytes: one on invalid sequences, the other on texts put together from interchangeable
 * pieces. No state passes from one test to another.
 */
#include "LecturasConcuerdan.h"
#include "compare/TextoVisible.h"
#include "compare/TextoVisibleEtiquetas.h"

#include <QtTest>

class TestTextoVisibleEtiquetas : public QObject {
    Q_OBJECT

private slots:
    // Verses as MySword and theWord write them, and the same verse as an e-Sword edition marks
    // it up.
    void texto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("eSword"); // empty: no such row
        QTest::newRow("strong y morfologia")
            << u"En el principio<WH7225> creó<WH1254><WTH8804> Dios<WH430> los<WTN-PRI> cielos"_qs
            << u"En el principio creó Dios los cielos"_qs << QString();
        QTest::newRow("nota al final")
            << u"para que no se pierda, mas tenga vida eterna.<RF>Gr. eonia<Rf>"_qs
            << u"para que no se pierda, mas tenga vida eterna."_qs
            << uR"(para que no se pierda, mas tenga vida eterna.\cf6\up12 14\cf0\up0 )"_qs;
        QTest::newRow("nota con atributos en medio")
            << u"y llamó<RF q=a>Heb. <i>clamó</i><Rf> su nombre Jesús."_qs
            << u"y llamó su nombre Jesús."_qs
            << uR"(y llamó\cf6\up12 3\cf0\up0  su nombre Jesús.)"_qs;
        // An opened note that never closes takes the rest of the verse with it.
        QTest::newRow("nota sin cierre") << u"texto<RF>nota"_qs << u"texto"_qs << QString();
        // The end of a title must part the words: "creación<Ts>En" has no space of its own, so the
        // tag supplies one, as \line does in the RTF form.
        QTest::newRow("titulo")
            << u"<TS>La creación<Ts>En el principio creó Dios los cielos y la tierra."_qs
            << u"La creación En el principio creó Dios los cielos y la tierra."_qs
            << uR"(\b\cf10 La creación\b0\cf0\line En el principio creó Dios los cielos y la tierra.)"_qs;
        QTest::newRow("titulo con nivel")
            << u"<TS1>Abraham to Christ—1997 BC<Ts1>A genealogy of Jesus"_qs
            << u"Abraham to Christ—1997 BC A genealogy of Jesus"_qs
            << uR"(\b\cf10 Abraham to Christ—1997 BC\b0\cf0\line A genealogy of Jesus)"_qs;
        // The closing tag need not repeat the level given in the opening one.
        QTest::newRow("titulo con nivel cerrado sin el")
            << u"<TS2>Salmo<Ts>Bienaventurado"_qs << u"Salmo Bienaventurado"_qs << QString();
        QTest::newRow("estilos de caracter")
            << u"<FR>Yo soy el camino, <FI>y<Fi> la <FU>verdad<Fu><Fr> <FO>dice<Fo>"_qs
            << u"Yo soy el camino, y la verdad dice"_qs
            << uR"(\cf2 Yo soy el camino, \i y\i0  la \ul verdad\ulnone\cf0  dice)"_qs;
        // Character tags join what they touch. A space for each tag would give "L ORD".
        QTest::newRow("versalitas")
            << u"el L<font size=-1>ORD</font> dijo"_qs << u"el LORD dijo"_qs << QString();
        QTest::newRow("html en linea")
            << u"<b>Dios</b> <u>es</u> <i>luz</i> <span class=\"wj\">y</span> <a href='x.htm'>amor</a>"_qs
            << u"Dios es luz y amor"_qs << uR"(\b Dios\b0  \ul es\ulnone  \i luz\i0  y amor)"_qs;
        // Tag names match in either case here, but only BR and P part words; B leaves none.
        QTest::newRow("html en mayusculas")
            << u"<B>a</B><BR>b<P>c</P>d"_qs << u"a b c d"_qs << QString();
        // A > between quotes does not end the tag; if it did, the rest of the attribute would show
        // as text.
        QTest::newRow("atributo con > entre comillas")
            << u"a<a title=\"x > y\">b</a>c"_qs << u"abc"_qs << QString();
        // With no closing quote the first > ends the tag after all, so "b" is not lost.
        QTest::newRow("comilla sin cierre") << u"a<span title=\"x>b"_qs << u"ab"_qs << QString();
        QTest::newRow("superindice")
            << u"Mateo<sup>a</sup> dijo<SUP class=n>12</SUP>"_qs << u"Mateo dijo"_qs
            << uR"(Mateo\cf6\up12 a\cf0\up0  dijo\cf6\up12 12\cf0\up0 )"_qs;
        QTest::newRow("superindice sin cierre") << u"a <sup>b c"_qs << u"a"_qs << QString();
        // A reference written inside the tag drops only the tag, while a bare <RX> also drops the
        // text up to <Rx>.
        QTest::newRow("referencias") << u"luz<RX 43.1.4> y<RX43.1.5-9> vida<RX>Jn 1:4<Rx>."_qs
                                     << u"luz y vida."_qs << QString();
        QTest::newRow("parrafos y lineas")
            << u"uno<CM>dos<CL>tres<PF0>cuatro<PI2>cinco<CI>seis<br>siete<br/>ocho<p>nueve</p>diez"_qs
            << u"uno dos tres cuatro cinco seis siete ocho nueve diez"_qs
            << uR"(uno\par dos\line tres\par cuatro\par cinco\line seis\line siete\line ocho\line nueve\line diez)"_qs;
        // Entities are decoded once: &lt;b&gt; shows as <b> and is not read again as a tag.
        QTest::newRow("entidades")
            << u"&amp; &lt;b&gt; &quot;x&apos; a&nbsp;b &#8212; &#x2014;&#X2013; &mdash;&hellip;"_qs
            << u"& <b> \"x' a b — —– —…"_qs << QString();
        // An unknown name, a missing semicolon, no digits, a surrogate, zero or a number past
        // U+10FFFF (1114112 is 0x110000) stays as written.
        QTest::newRow("entidades que no lo son")
            << u"a & b &foo; &amp &#; &#xD800; &#0; &#1114112; &#x110000;"_qs
            << u"a & b &foo; &amp &#; &#xD800; &#0; &#1114112; &#x110000;"_qs << QString();
        // Spaces that come from entities collapse and are trimmed like typed ones.
        QTest::newRow("entidad de espacio") << u"a&#32;&#10;b&nbsp;"_qs << u"a b"_qs << QString();
        // A < before a space, a digit, a semicolon or the end of the text opens no tag.
        QTest::newRow("menor que sin etiqueta")
            << u"a < b, 3<4, c <; d <"_qs << u"a < b, 3<4, c <; d <"_qs << QString();
        // Unknown tags vanish without leaving a space. <PF> without its number parts no words,
        // <RFx> opens no note, and stray closing tags take no text with them.
        QTest::newRow("etiquetas desconocidas")
            << u"a<XY>b <W> c<PF>d<RFx>e</>f<Rf>g<Rx>h</sup>i\\b"_qs << u"ab cdefghi\\b"_qs
            << QString();
        // In lower case <cm> gives no space and <rf> opens no note, so "d" stays visible.
        QTest::newRow("etiquetas de la familia distinguen mayusculas")
            << u"a<cm>b<ts>c<rf>d<Rf>"_qs << u"abcd"_qs << QString();
        QTest::newRow("solo etiquetas")
            << u"<CM><WG1> <RF>nota<Rf><sup>a</sup>"_qs << QString() << QString();
        QTest::newRow("espacios") << u"  dos\t\tespacios \u00a0y  más\u3000 "_qs
                                  << u"dos espacios y más"_qs << QString();
        QTest::newRow("vacio") << QString() << QString() << QString();
        QTest::newRow("sin etiquetas") << u"Jesús lloró."_qs << u"Jesús lloró."_qs << QString();
    }

    void texto()
    {
        QFETCH(QString, texto);
        QFETCH(QString, visible);
        QFETCH(QString, eSword);
        QCOMPARE(TextoVisibleEtiquetas(texto), visible);
        // Both quick checks must agree with the full reading on whether anything is left to show.
        QCOMPARE(TieneTextoVisibleEtiquetas(QStringView(texto)), !visible.isEmpty());
        QCOMPARE(TieneTextoVisibleEtiquetas(texto.toUtf8()), !visible.isEmpty());
        if (!eSword.isEmpty())
            QCOMPARE(TextoVisible(eSword), visible);
    }

    // Bytes that are no UTF-8 stay themselves: they match only the same bytes, and a numeric
    // entity never gives the character that stands for one in the text.
    void bytesInvalidos()
    {
        QVERIFY(MismoTextoVisibleEtiquetas(QByteArray("<b>a\xff</b>"), QByteArray("a\xff")));
        QVERIFY(!MismoTextoVisibleEtiquetas(QByteArray("a\xff"), QByteArray("a\xfe")));
        // DCFF is DC00 plus the byte FF. It is a surrogate number, so the entity stays as text and
        // cannot pass for that byte.
        QVERIFY(!MismoTextoVisibleEtiquetas(QByteArray("a\xff"), QByteArray("a&#xDCFF;")));
        // C0 A0 is an overlong form of the space and must not count as one. The literal is split
        // because "b" would otherwise be taken as a further hex digit of the escape.
        QVERIFY(!MismoTextoVisibleEtiquetas(QByteArray("a\xc0\xa0"
                                                       "b"),
            QByteArray("a b")));
        QVERIFY(TieneTextoVisibleEtiquetas(QByteArray("<CM>\xff")));
    }

    // The two readings agree on texts of random tags, as they do on RTF.
    void lecturasConcuerdan()
    {
        // The forms in one inner list read as the same text, so one can replace another without
        // changing what is visible. The last list holds forms that show nothing.
        const QList<QStringList> piezas {
            { u"ñ"_qs, u"&#241;"_qs, u"&#xf1;"_qs, u"<FI>ñ<Fi>"_qs },
            { u"—"_qs, u"&mdash;"_qs, u"&#8212;"_qs, u"<b>—</b>"_qs },
            { u"&#60;"_qs, u"&lt;"_qs, u"<FR>&lt;<Fr>"_qs }, // a < read as text
            { u">"_qs, u"&gt;"_qs },
            { u"&"_qs, u"&amp;"_qs },
            { u"😀"_qs, u"&#x1F600;"_qs, u"&#128512;"_qs },
            { u" "_qs, u"<CM>"_qs, u"  "_qs, u"&nbsp;"_qs, u"\u3000"_qs, u"<br/>"_qs, u"<PF1>"_qs },
            { u"Dios"_qs, u"<span class=x>Dios</span>"_qs, u"D<font size=-1>ios</font>"_qs },
            { u"luz"_qs, u"l<WG1>uz"_qs, u"<u>luz</u>"_qs },
            { QString(), u"<RF q=a>nota<Rf>"_qs, u"<sup>a</sup>"_qs, u"<RX 1.2.3>"_qs,
                u"<RX>Gn 1:1<Rx>"_qs },
        };
        LecturasConcuerdan(
            piezas, 35, [](const QString& texto) { return TextoVisibleEtiquetas(texto); },
            [](QByteArrayView uno, QByteArrayView otro) {
                return MismoTextoVisibleEtiquetas(uno, otro);
            },
            [](QByteArrayView utf8) { return TieneTextoVisibleEtiquetas(utf8); });
    }
};

QTEST_GUILESS_MAIN(TestTextoVisibleEtiquetas)
#include "test_texto_visible_etiquetas.moc"
