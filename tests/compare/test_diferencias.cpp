#include "LecturaDetalle.h"
#include "compare/DiferenciasPalabras.h"
#include "texts/Constantes.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// What a side reads when only the equal pieces and that side's changes are kept.
QString Lado(const QVector<TTramo>& tramos, TTipoTramo propio)
{
    QString texto;
    for (const TTramo& tramo : tramos) {
        if (tramo.Tipo == TTipoTramo::Igual || tramo.Tipo == propio)
            texto += tramo.Texto;
    }
    return texto;
}

} // namespace

class TestDiferencias : public QObject {
    Q_OBJECT
private slots:
    void palabras_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("palabras");
        QTest::newRow("vacío") << QString() << QStringList {};
        QTest::newRow("signos pegados a palabras")
            << u"Dijo: «Sea la luz»."_qs
            << QStringList { u"Dijo"_qs, u":"_qs, u" "_qs, u"«"_qs, u"Sea"_qs, u" "_qs,
                   u"la"_qs, u" "_qs, u"luz"_qs, u"»"_qs, u"."_qs };
        QTest::newRow("acentos, ñ y números") << u"Señor 3:16 creó"_qs
                                              << QStringList { u"Señor"_qs, u" "_qs, u"3"_qs,
                                                     u":"_qs, u"16"_qs, u" "_qs, u"creó"_qs };
        QTest::newRow("acento combinado dentro de la palabra")
            << u"cre\u0301o y"_qs << QStringList { u"cre\u0301o"_qs, u" "_qs, u"y"_qs };
        QTest::newRow("espacios seguidos, tabulador y salto")
            << u"a \t\r\nb"_qs << QStringList { u"a"_qs, u" \t\r\n"_qs, u"b"_qs };
        QTest::newRow("signos seguidos, uno por uno")
            << u"¡¿no?!"_qs
            << QStringList { u"¡"_qs, u"¿"_qs, u"no"_qs, u"?"_qs, u"!"_qs };
        QTest::newRow("letras fuera del plano básico") << u"𝔇ios 𐌰𐌱"_qs
                                                       << QStringList { u"𝔇ios"_qs, u" "_qs,
                                                              u"𐌰𐌱"_qs };
        QTest::newRow("símbolo fuera del plano básico")
            << u"paz😀amor"_qs << QStringList { u"paz"_qs, u"😀"_qs, u"amor"_qs };
    }
    void palabras()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, palabras);
        QCOMPARE(PalabrasTexto(texto), palabras);
    }

    void diferencias_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("linea");
        QTest::newRow("iguales") << u"Sea la luz."_qs << u"Sea la luz."_qs << u"Sea la luz."_qs;
        QTest::newRow("palabra acentuada") << u"Dios creó los cielos"_qs
                                           << u"Dios creo los cielos"_qs
                                           << u"Dios [-creó-]{+creo+} los cielos"_qs;
        QTest::newRow("solo cambia el signo pegado") << u"Sea la luz."_qs << u"Sea la luz;"_qs
                                                     << u"Sea la luz[-.-]{+;+}"_qs;
        QTest::newRow("espacio cambiado") << u"y  fue"_qs << u"y fue"_qs
                                          << u"y[-  -]{+ +}fue"_qs;
        QTest::newRow("palabra agregada") << u"y fue así"_qs << u"y fue hecho así"_qs
                                          << u"y fue {+hecho +}así"_qs;
        QTest::newRow("cambios seguidos forman uno") << u"y dijo Dios:"_qs
                                                     << u"y habló el Señor:"_qs
                                                     << u"y [-dijo Dios-]{+habló el Señor+}:"_qs;
        QTest::newRow("espacio común al final del cambio, fuera de él")
            << u"Dijo Dios"_qs << u"Y dijo Dios"_qs << u"[-Dijo-]{+Y dijo+} Dios"_qs;
        QTest::newRow("origen vacío") << QString() << u"En el principio"_qs
                                      << u"{+En el principio+}"_qs;
        QTest::newRow("comparado vacío") << u"En el principio"_qs << QString()
                                         << u"[-En el principio-]"_qs;
        QTest::newRow("fuera del plano básico") << u"𝔇ios dijo 😀"_qs << u"𝔇ios habló 😀"_qs
                                                << u"𝔇ios [-dijo-]{+habló+} 😀"_qs;
        QTest::newRow("acento combinado frente a precompuesto")
            << u"cre\u0301o"_qs << u"creó"_qs << u"[-cre\u0301o-]{+creó+}"_qs;
    }
    void diferencias()
    {
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(QString, linea);
        const QVector<TTramo> tramos = *DiferenciasPalabras(antes, despues);
        QCOMPARE(LineaDiferencias(antes, despues), linea);
        QCOMPARE(Lado(tramos, TTipoTramo::Quitado), antes);
        QCOMPARE(Lado(tramos, TTipoTramo::Agregado), despues);
        for (qsizetype i = 1; i < tramos.size(); ++i)
            QVERIFY2(tramos.at(i).Tipo != tramos.at(i - 1).Tipo, "pieces of one kind joined");
    }

    // The space between two changes is joined only when both sides changed before it.
    void espacioEntreCambiosDeUnSoloLado()
    {
        const QVector<TTramo> tramos = *DiferenciasPalabras(u"b c"_qs, u"c d"_qs);
        QCOMPARE(LineaDiferencias(u"b c"_qs, u"c d"_qs), u"[-b -]c{+ d+}"_qs);
        QCOMPARE(Lado(tramos, TTipoTramo::Agregado), u"c d"_qs);
    }

    // The texts' own marker characters, backslashes and line breaks are written so that the
    // line stays one line and reads back as the two texts.
    void lineaEscapada_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("linea");
        QTest::newRow("marcas en el texto")
            << u"a [-b-] c"_qs << u"a b c"_qs << uR"(a [-\[--]b[-\-]-] c)"_qs;
        QTest::newRow("marcas de agregado en partes iguales")
            << u"x {+y+} z"_qs << u"x {+y+} w"_qs << uR"(x \{+y\+} [-z-]{+w+})"_qs;
        QTest::newRow("barra invertida") << uR"(C:\ruta)"_qs << uR"(C:\otra)"_qs
                                         << uR"(C:\\[-ruta-]{+otra+})"_qs;
        QTest::newRow("salto de linea") << u"uno\ndos"_qs << u"uno tres"_qs
                                        << uR"(uno[-\ndos-]{+ tres+})"_qs;
        QTest::newRow("retorno y salto igual en ambos")
            << u"a\r\nb c"_qs << u"a\r\nb d"_qs << uR"(a\r\nb [-c-]{+d+})"_qs;
        QTest::newRow("separador de linea y avance de pagina")
            << u"a\u2028b\fc"_qs << u"a b c"_qs << uR"(a[-\u2028-]{+ +}b[-\u000C-]{+ +}c)"_qs;
        QTest::newRow("barra ante una n") << uR"(\n)"_qs << u"n"_qs << uR"([-\\-]n)"_qs;
    }

    void lineaEscapada()
    {
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(QString, linea);
        QCOMPARE(LineaDiferencias(antes, despues), linea);
        QCOMPARE(TextosDeLinea(linea), std::make_pair(antes, despues));
    }

    // Over random texts rich in marker characters, backslashes and line breaks, every line is
    // one line and gives both texts back.
    void lineaReconstruyeAmbosTextos()
    {
        const QString alfabeto = u"[]{}-+\\\n\r\u2028\u000b\u0085 ab.ñnru"_qs;
        QRandomGenerator azar(27);
        const auto texto = [&] {
            QString t;
            for (int i = azar.bounded(12); i > 0; --i)
                t += alfabeto.at(azar.bounded(alfabeto.size()));
            return t;
        };
        for (int caso = 0; caso < 3000; ++caso) {
            const QString antes = texto();
            QString despues = azar.bounded(2) ? texto() : antes;
            if (!despues.isEmpty() && azar.bounded(2))
                despues.insert(azar.bounded(despues.size()), texto());
            const QString linea = LineaDiferencias(antes, despues);
            for (const QChar c : u"\n\r\u000b\u000c\u0085\u2028\u2029"_qs)
                QVERIFY2(!linea.contains(c), qPrintable(linea));
            QCOMPARE(TextosDeLinea(linea), std::make_pair(antes, despues));
        }
    }

    // Above the bound on either side the texts are not marked: one line says so with both
    // lengths. At the bound, against a short text, they are.
    void textosDemasiadoLargos_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("linea"); // empty: marked
        const QString enElLimite = u"a."_qs.repeated(MaximoPalabrasMarcadas / 2);
        const QString pasado = enElLimite + u'a';
        QTest::newRow("en el limite") << enElLimite << u"b"_qs << QString();
        QTest::newRow("origen pasado") << pasado << u"b"_qs
            << u"(los textos son demasiado largos para marcar sus diferencias: 100001 y 1 caracteres)"_qs;
        QTest::newRow("comparado pasado") << u"ñ"_qs << pasado
            << u"(los textos son demasiado largos para marcar sus diferencias: 1 y 100001 caracteres)"_qs;
    }

    void textosDemasiadoLargos()
    {
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(QString, linea);
        QCOMPARE(DiferenciasPalabras(antes, despues).has_value(), linea.isEmpty());
        if (linea.isEmpty())
            QCOMPARE(TextosDeLinea(LineaDiferencias(antes, despues)), std::make_pair(antes, despues));
        else
            QCOMPARE(LineaDiferencias(antes, despues), linea);
    }
};

QTEST_GUILESS_MAIN(TestDiferencias)
#include "test_diferencias.moc"
