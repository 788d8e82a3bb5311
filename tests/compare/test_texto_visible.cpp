#include "compare/TextoVisible.h"

#include <QtTest>

class TestTextoVisible : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("titulo antes del versiculo")
            << uR"(\b\cf10 Abraham to Christ—1997 BC - 5 BC\b0\cf0\line A genealogy of Jesus Christ, the son of David)"_qs
            << u"Abraham to Christ—1997 BC - 5 BC A genealogy of Jesus Christ, the son of David"_qs;
        QTest::newRow("subrayado y cursiva")
            << uR"(\ul Bienaventurados\ulnone  los \i pobres\i0  en espíritu)"_qs
            << u"Bienaventurados los pobres en espíritu"_qs;
        QTest::newRow("llaves anidadas")
            << uR"(Cantad {\i al Señor {\b cántico}} nuevo{\super a} hoy)"_qs
            << u"Cantad al Señor cántico nuevo hoy"_qs;
        QTest::newRow("superindice hasta nosupersub")
            << uR"(palabra\super 12\nosupersub  sigue)"_qs << u"palabra sigue"_qs;
        QTest::newRow("elevado dentro de un grupo elevado")
            << uR"({\up6 a{\up0 b}c}d)"_qs << u"bd"_qs;
        QTest::newRow("escapes")
            << uR"(C:\\ruta \{llaves\} caf\'e9 \'93cita\'94)"_qs << u"C:\\ruta {llaves} café “cita”"_qs;
        QTest::newRow("escape de byte incompleto") << uR"(a\'zz b\')"_qs << u"azz b"_qs;
        QTest::newRow("palabra de control al final") << uR"(fin del versículo\b0)"_qs
                                                      << u"fin del versículo"_qs;
        QTest::newRow("barra sola al final") << uR"(texto \)"_qs << u"texto"_qs;
        QTest::newRow("un solo espacio termina la palabra")
            << uR"(a\b b\b0  c)"_qs << u"ab c"_qs;
        QTest::newRow("numero negativo") << uR"(\li-360 Texto\fi-)"_qs << u"Texto-"_qs;
        QTest::newRow("numero pegado al texto") << uR"(\cf10Texto)"_qs << u"Texto"_qs;
        QTest::newRow("up0 no eleva") << uR"(\up0 texto \up-2 bajo)"_qs << u"texto bajo"_qs;
        QTest::newRow("saltos y espacio duro")
            << uR"(uno\par dos\tab tres\~cuatro\-cinco)"_qs << u"uno dos tres cuatrocinco"_qs;
        QTest::newRow("llaves sueltas") << uR"(a}b{c)"_qs << u"abc"_qs;
        QTest::newRow("espacios") << u"  dos\t\tespacios \r\n y  más  "_qs
                                  << u"dos espacios y más"_qs;
        QTest::newRow("solo formato") << uR"(\cf6\up12 1\cf0\up0 \b\b0\line )"_qs << QString();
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
        QCOMPARE(TieneTextoVisible(QStringView(texto)), !visible.isEmpty());
        QCOMPARE(TieneTextoVisible(texto.toUtf8()), !visible.isEmpty());
        // the same reading on the bytes, where the text read reads as itself (escapes may
        // bring markup characters back)
        if (TextoVisible(visible) == visible)
            QVERIFY(MismoTextoVisible(texto.toUtf8(), visible.toUtf8()));
    }

    void bytes_data()
    {
        QTest::addColumn<QByteArray>("uno");
        QTest::addColumn<QByteArray>("otro");
        QTest::addColumn<bool>("iguales");
        QTest::newRow("espacio duro") << QByteArray("a\xc2\xa0 b") << QByteArray("a b") << true;
        QTest::newRow("espacio ideografico") << QByteArray("a\xe3\x80\x80" "b")
                                             << QByteArray("a b") << true;
        QTest::newRow("byte de Windows-1252") << QByteArray("caf\\'e9") << QByteArray("caf\xc3\xa9")
                                               << true;
        QTest::newRow("formato y nota") << QByteArray("\\b T\\b0\\line x\\up6 1\\up0 ")
                                        << QByteArray("T x") << true;
        QTest::newRow("palabra distinta") << QByteArray("\\b T\\b0  x") << QByteArray("T y")
                                          << false;
        // bytes that are no UTF-8 only match themselves
        QTest::newRow("bytes invalidos") << QByteArray("a\xff") << QByteArray("a\xfe") << false;
        QTest::newRow("espacio en forma larga") << QByteArray("a\xc0\xa0" "b") << QByteArray("a b")
                                                << false;
        QTest::newRow("secuencia cortada") << QByteArray("a\xc3") << QByteArray("a") << false;
    }

    void bytes()
    {
        QFETCH(QByteArray, uno);
        QFETCH(QByteArray, otro);
        QFETCH(bool, iguales);
        QCOMPARE(MismoTextoVisible(uno, otro), iguales);
        QCOMPARE(MismoTextoVisible(otro, uno), iguales);
    }
};

QTEST_GUILESS_MAIN(TestTextoVisible)
#include "test_texto_visible.moc"
