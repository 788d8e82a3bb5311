/*
 * Checks how verse text with RTF markup is reduced to what a reader sees, in two readings that
 * have to agree: one over QString, which returns the visible text, and one over UTF-8 bytes, which
 * compares two texts or tells whether anything is visible. The table of texto() drives both from
 * the same rows. Further tests cover lone surrogates, randomly marked-up text and byte sequences
 * that a QString could not carry unchanged.
 */
#include "LecturasConcuerdan.h"
#include "compare/TextoVisible.h"

#include <QtTest>

class TestTextoVisible : public QObject {
    Q_OBJECT

private slots:
    // Raw strings hand the backslashes over untouched. In the u"" literals the compiler resolves
    // escapes first, so there "\\" is one backslash.
    void texto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("visible");
        // as e-Sword modules write them
        QTest::newRow("nota al final")
            << uR"(For God so loved the world, that he gave his only Son, that whoever believes in him should not perish but have eternal life.\cf6\up12 14\cf0\up0 )"_qs
            << u"For God so loved the world, that he gave his only Son, that whoever believes in him should not perish but have eternal life."_qs;
        QTest::newRow("nota en medio")
            << uR"(and he called\cf6\up12 3\cf0\up0  his name Jesus.)"_qs
            << u"and he called his name Jesus."_qs;
        // \line counts as a blank; without that, "BC" and "A" would run together.
        QTest::newRow("titulo antes del versiculo")
            << uR"(\b\cf10 Abraham to Christ—1997 BC - 5 BC\b0\cf0\line A genealogy of Jesus Christ, the son of David)"_qs
            << u"Abraham to Christ—1997 BC - 5 BC A genealogy of Jesus Christ, the son of David"_qs;
        QTest::newRow("subrayado y cursiva")
            << uR"(\ul Bienaventurados\ulnone  los \i pobres\i0  en espíritu)"_qs
            << u"Bienaventurados los pobres en espíritu"_qs;
        QTest::newRow("llaves anidadas")
            << uR"(Cantad {\i al Señor {\b cántico}} nuevo{\super a} hoy)"_qs
            << u"Cantad al Señor cántico nuevo hoy"_qs;
        // \nosupersub must end what \super began, or the rest of the verse would be hidden.
        QTest::newRow("superindice hasta nosupersub")
            << uR"(palabra\super 12\nosupersub  sigue)"_qs << u"palabra sigue"_qs;
        QTest::newRow("elevado dentro de un grupo elevado")
            << uR"({\up6 a{\up0 b}c}d)"_qs << u"bd"_qs;
        // \'hh is read as Windows-1252, where 93 and 94 are curly quotes; in Latin-1 they would be
        // control characters.
        QTest::newRow("escapes")
            << uR"(C:\\ruta \{llaves\} caf\'e9 \'93cita\'94)"_qs << u"C:\\ruta {llaves} café “cita”"_qs;
        // Without two hex digits only the \' goes, and the letters after it stay as text.
        QTest::newRow("escape de byte incompleto") << uR"(a\'zz b\')"_qs << u"azz b"_qs;
        QTest::newRow("palabra de control al final") << uR"(fin del versículo\b0)"_qs
                                                      << u"fin del versículo"_qs;
        QTest::newRow("barra sola al final") << uR"(texto \)"_qs << u"texto"_qs;
        // One blank belongs to the control word before it, so "a\b b" joins into "ab" while the
        // second blank after \b0 survives.
        QTest::newRow("un solo espacio termina la palabra")
            << uR"(a\b b\b0  c)"_qs << u"ab c"_qs;
        // A minus is part of the parameter when digits follow it. In "\fi-" none do, so it stays
        // as text.
        QTest::newRow("numero negativo") << uR"(\li-360 Texto\fi-)"_qs << u"Texto-"_qs;
        QTest::newRow("numero pegado al texto") << uR"(\cf10Texto)"_qs << u"Texto"_qs;
        QTest::newRow("up0 no eleva") << uR"(\up0 texto \up-2 bajo)"_qs << u"texto bajo"_qs;
        // \par, \tab and \~ each leave a blank, whereas the optional hyphen \- leaves nothing.
        QTest::newRow("saltos y espacio duro")
            << uR"(uno\par dos\tab tres\~cuatro\-cinco)"_qs << u"uno dos tres cuatrocinco"_qs;
        // A closing brace with no open group is skipped, and an unclosed group still gives its
        // text.
        QTest::newRow("llaves sueltas") << uR"(a}b{c)"_qs << u"abc"_qs;
        // U+1D11E takes two UTF-16 units; skipping one would leave half a character in the result.
        QTest::newRow("simbolo de control fuera del plano basico")
            << u"a\\\U0001D11Eb"_qs << u"ab"_qs;
        QTest::newRow("espacios") << u"  dos\t\tespacios \r\n y  más  "_qs
                                  << u"dos espacios y más"_qs;
        QTest::newRow("solo formato") << uR"(\cf6\up12 1\cf0\up0 \b\b0\line )"_qs << QString();
        QTest::newRow("unicode con su sustituto")
            << uR"(Se\u241?or Dios)"_qs << u"Señor Dios"_qs;
        QTest::newRow("unicode negativo, sobre 32767")
            << uR"(\u-29715?\u-30208?)"_qs << u"语言"_qs;
        QTest::newRow("par de sustitutos") << uR"(paz \u-10179?\u-8704?)"_qs << u"paz 😀"_qs;
        // 55357 and 56832 are the same halves as in the row above, without the sign. The \b
        // between them must not keep them from joining.
        QTest::newRow("par en positivo y con formato entre ambos")
            << uR"(\u55357?\b\u56832?\b0 !)"_qs << u"😀!"_qs;
        QTest::newRow("uc0, sin sustituto") << uR"(\uc0 Se\u241or)"_qs << u"Señor"_qs;
        QTest::newRow("uc2, dos sustitutos") << uR"(\uc2 Se\u241 n~or)"_qs << u"Señor"_qs;
        // An escaped byte counts as one substitute, not as its four characters.
        QTest::newRow("sustituto escrito como byte") << uR"(Se\u241\'f1or)"_qs << u"Señor"_qs;
        // A control word also counts as one substitute, together with the blank that ends it.
        QTest::newRow("sustituto que es palabra de control")
            << uR"(Se\u241\cf1 or)"_qs << u"Señor"_qs;
        QTest::newRow("uc vale en su grupo") << uR"({\uc2 a\u241 xx}b\u241 yc)"_qs << u"añbñc"_qs;
        // The skip still pending ends at the brace; carried past it, it would swallow the b.
        QTest::newRow("una llave corta el sustituto") << uR"({a\u241}b)"_qs << u"añb"_qs;
        // 70000 does not fit in 16 bits, so no character is produced, but its substitute is still
        // skipped.
        QTest::newRow("unicode fuera de rango") << uR"(a\u70000?b)"_qs << u"ab"_qs;
        QTest::newRow("espacio duro en unicode") << uR"(a\u160?b)"_qs << u"a b"_qs;
        QTest::newRow("simbolos")
            << uR"(\ldblquote Hola\rdblquote  dijo \emdash y\endash no\lquote s\rquote \bullet  fin)"_qs
            << u"“Hola” dijo —y–no‘s’• fin"_qs;
        // The instruction group is dropped with its address, while the \fldrslt group holds what
        // the reader sees.
        QTest::newRow("campo: su resultado queda")
            << uR"(Ver {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt Juan 3:16}} hoy)"_qs
            << u"Ver Juan 3:16 hoy"_qs;
        QTest::newRow("destino ignorable") << uR"(a{\*\cs15 b}c)"_qs << u"ac"_qs;
        QTest::newRow("fldinst sin asterisco") << uR"(a{\fldinst PAGE}b)"_qs << u"ab"_qs;
        // \* hides the rest of its group; with no group open it hides nothing, so b remains.
        QTest::newRow("asterisco fuera de grupo") << uR"(a\*b)"_qs << u"ab"_qs;
        QTest::newRow("vacio") << QString() << QString();
        QTest::newRow("sin formato")
            << u"En el principio creó Dios los cielos y la tierra. \U0001D11E"_qs
            << u"En el principio creó Dios los cielos y la tierra. \U0001D11E"_qs;
    }

    void texto()
    {
        QFETCH(QString, texto);
        QFETCH(QString, visible);
        QCOMPARE(TextoVisible(texto), visible);
        // Both forms of TieneTextoVisible() must agree with the full reading, including rows with
        // markup only, where the result is empty.
        QCOMPARE(TieneTextoVisible(QStringView(texto)), !visible.isEmpty());
        QCOMPARE(TieneTextoVisible(texto.toUtf8()), !visible.isEmpty());
        // the same reading on the bytes, where the text read reads as itself (escapes may
        // bring markup characters back)
        if (TextoVisible(visible) == visible)
            QVERIFY(MismoTextoVisible(texto.toUtf8(), visible.toUtf8()));
    }

    // A surrogate that \uN gives without its pair stays as it is, and matches only itself on
    // the bytes too.
    void sustitutoSolo()
    {
        // -10179 + 65536 is 0xD83D, a high half with no low half after it.
        QCOMPARE(TextoVisible(uR"(a\u-10179?b)"_qs), u"a"_qs + QChar(0xd83d) + u"b"_qs);
        QCOMPARE(TextoVisible(uR"(a\u-8704?)"_qs), u"a"_qs + QChar(0xde00));
        // 55357 is the same unit as -10179, so two spellings of one lone half match.
        QVERIFY(MismoTextoVisible(QByteArray(R"(a\u-10179?b)"), QByteArray(R"(a{\uc0\u55357}b)")));
        QVERIFY(!MismoTextoVisible(QByteArray(R"(a\u-10179?b)"), QByteArray(R"(a\u-10178?b)")));
        // The bytes EF BF BD are U+FFFD, which Qt writes for a lone surrogate when converting to
        // UTF-8. Comparing through such a conversion would wrongly match here.
        QVERIFY(!MismoTextoVisible(QByteArray(R"(a\u-10179?b)"), QByteArray("a\xef\xbf\xbd" "b")));
        QVERIFY(TieneTextoVisible(QByteArray(R"(\u-10179?)")));
    }

    // The reading on UTF-8 bytes, which the comparison uses, and the reading of the text, which
    // the verse view and the detail show, agree: the same pieces of visible text, written with
    // random markup, read alike; changed, they differ in both.
    void lecturasConcuerdan()
    {
        // each piece a reader sees, with ways of writing it
        const QList<QStringList> piezas {
            { u"ñ"_qs, uR"(\u241?)"_qs, uR"(\'f1)"_qs, uR"({\uc2\u241\'3f?})"_qs, uR"(\u241\'f1)"_qs },
            { u"—"_qs, uR"(\emdash )"_qs, uR"(\u8212?)"_qs },
            { u"“"_qs, uR"(\ldblquote )"_qs, uR"(\u8220 ?)"_qs },
            { u"😀"_qs, uR"(\u-10179?\u-8704?)"_qs, uR"(\u55357?\b\u56832?)"_qs },
            { u"语"_qs, uR"(\u-29715?)"_qs, uR"(\u35821?)"_qs },
            { u" "_qs, uR"(\line )"_qs, u"  "_qs, uR"(\~)"_qs, u"\u00a0"_qs, uR"(\u12288?)"_qs },
            { u"Dios"_qs, uR"({\b Dios})"_qs, uR"(\cf6 Dios\cf0 )"_qs },
            { u"luz"_qs, uR"(l{\*\fldinst x}uz)"_qs, uR"({\field{\*\fldinst y}{\fldrslt luz}})"_qs },
            { QString(), uR"(\up6 12\up0 )"_qs, uR"({\*\cs1 nota})"_qs, uR"({\super a})"_qs },
        };
        // In each list the first entry is the plain form and the others must read the same; the
        // last list holds markup that shows nothing. The lambdas fix the argument types, as
        // TieneTextoVisible() is used with both text and bytes.
        LecturasConcuerdan(
            piezas, 10, [](const QString& texto) { return TextoVisible(texto); },
            [](QByteArrayView uno, QByteArrayView otro) { return MismoTextoVisible(uno, otro); },
            [](QByteArrayView utf8) { return TieneTextoVisible(utf8); });
    }

    void bytes_data()
    {
        QTest::addColumn<QByteArray>("uno");
        QTest::addColumn<QByteArray>("otro");
        QTest::addColumn<bool>("iguales");
        QTest::newRow("espacio duro") << QByteArray("a\xc2\xa0 b") << QByteArray("a b") << true;
        // The literal is split before "b" because b is a hex digit and would be taken into the
        // \x80 escape.
        QTest::newRow("espacio ideografico") << QByteArray("a\xe3\x80\x80" "b")
                                             << QByteArray("a b") << true;
        QTest::newRow("byte de Windows-1252") << QByteArray("caf\\'e9") << QByteArray("caf\xc3\xa9")
                                               << true;
        // Two differences at once: \line stands for the blank, and the raised 1 must be passed
        // over at the end.
        QTest::newRow("formato y nota") << QByteArray("\\b T\\b0\\line x\\up6 1\\up0 ")
                                        << QByteArray("T x") << true;
        QTest::newRow("palabra distinta") << QByteArray("\\b T\\b0  x") << QByteArray("T y")
                                          << false;
        // bytes that are no UTF-8 only match themselves
        QTest::newRow("bytes invalidos") << QByteArray("a\xff") << QByteArray("a\xfe") << false;
        // C0 A0 is an overlong encoding of the plain blank 0x20. It is invalid UTF-8, so it must
        // not pass for a blank.
        QTest::newRow("espacio en forma larga") << QByteArray("a\xc0\xa0" "b") << QByteArray("a b")
                                                << false;
        // A sequence cut short at the end still counts as content; dropping it would make both
        // sides equal.
        QTest::newRow("secuencia cortada") << QByteArray("a\xc3") << QByteArray("a") << false;
        // a control symbol takes its whole character, as the reading of the text does
        QTest::newRow("simbolo de control no ASCII") << QByteArray("a\\\xc2\xa0" "b")
                                                     << QByteArray("ab") << true;
        // All four bytes of U+1D11E go with the backslash, matching the two units skipped in the
        // text reading.
        QTest::newRow("simbolo de control de cuatro bytes")
            << QByteArray("a\\\xf0\x9d\x84\x9e" "b") << QByteArray("ab") << true;
    }

    void bytes()
    {
        QFETCH(QByteArray, uno);
        QFETCH(QByteArray, otro);
        QFETCH(bool, iguales);
        QCOMPARE(MismoTextoVisible(uno, otro), iguales);
        // Swapping the arguments must not change the answer, which matters where one side runs out
        // first, as in "a\xc3" against "a".
        QCOMPARE(MismoTextoVisible(otro, uno), iguales);
    }
};

QTEST_GUILESS_MAIN(TestTextoVisible)
#include "test_texto_visible.moc"
