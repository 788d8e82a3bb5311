/*
 * Checks how two texts are split into words, compared, and written as one line with the changes
 * marked. The line notation is [-…-] for text of the first side, {+…+} for text of the second, and
 * ~ in place of the sign where the writing differs but the rules in force ignore it. Rows with
 * literal lines fix the notation, and two tests with seeded random texts check what has to hold in
 * general. The recurring check is that nothing is lost: the pieces of one side give back its text,
 * and TextosDeLinea turns a line back into both texts.
 */
#include "LecturaDetalle.h"
#include "compare/DiferenciasPalabras.h"
#include "compare/TextoMostrado.h"
#include "texts/Constantes.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

namespace {

// What a side reads when only the equal pieces and that side's changes are kept.
QString Lado(const QVector<TTramo>& tramos, TTipoTramo propio)
{
    // Equal pieces belong to both sides, so joining what one side owns has to rebuild its text
    // exactly. For "Dios [-creó-]{+creo+}", Quitado gives "Dios creó" and Agregado "Dios creo".
    QString texto;
    for (const TTramo& tramo : tramos) {
        if (propio == TTipoTramo::Quitado ? TramoDeAntes(tramo.Tipo) : TramoDeDespues(tramo.Tipo))
            texto += tramo.Texto;
    }
    return texto;
}

// The rules named by letters: m(ayúsculas), p(untuación), a(centos), t(ipografía).
TIgnorar Ignorar(const QString& letras)
{
    // The values are given by position, so their order has to stay that of the fields of TIgnorar.
    // Letters other than these four have no effect, and an empty string turns no rule on.
    return { letras.contains(u'm'), letras.contains(u'p'), letras.contains(u'a'),
        letras.contains(u't') };
}

// An empty list has no marks. Pieces that differ only in ignored ways exist in the list too;
// TramoMarcado decides which kinds count.
bool HayMarcas(const QVector<TTramo>& tramos)
{
    return std::any_of(tramos.cbegin(), tramos.cend(),
        [](const TTramo& tramo) { return TramoMarcado(tramo.Tipo); });
}

// A verse's words written as two editions might: letter case, accents, punctuation and
// typography chosen at random for each, and now and then a word of its own.
class TEdicionAzar {
public:
    // Keeps a reference, not a copy: the generator has to outlive this object, and draws made here
    // and by the test advance the same sequence.
    explicit TEdicionAzar(QRandomGenerator& azar)
        : Azar(azar)
    {
    }

    // Two calls with the same words give two editions of one verse. The words stay in order; what
    // varies is their form, the signs between them and the two ends.
    QString Escribir(const QStringList& palabras)
    {
        // Repeating an entry raises its odds: the empty string is two of six, so a third of the
        // texts open with nothing added.
        QString texto = Elegir({ u""_qs, u""_qs, u"«"_qs, u"“"_qs, u" "_qs, u"\""_qs });
        for (qsizetype i = 0; i < palabras.size(); ++i) {
            // Skips the separator as well, so a last word left out leaves the text ending in the
            // separator written before it.
            if (Azar.bounded(40) == 0)
                continue; // a word left out
            if (Azar.bounded(40) == 0)
                texto += Palabra(u"nueva"_qs) + u' ';
            texto += Palabra(palabras.at(i));
            if (i + 1 < palabras.size()) {
                // Hyphens and apostrophes stand between words with no space around them. If
                // punctuation is ignored, such a sign can make two words read as one, the hardest
                // case for matching words.
                texto += Elegir({ u" "_qs, u" "_qs, u" "_qs, u", "_qs, u"  "_qs, u"-"_qs, u" — "_qs,
                    u" -- "_qs, u" "_qs, u"; "_qs, u" ¿"_qs, u"’"_qs, u"'"_qs, u"	"_qs });
            }
        }
        return texto + Elegir({ u""_qs, u"."_qs, u"»."_qs, u"”"_qs, u" "_qs, u"?!"_qs });
    }

private:
    QString Elegir(std::initializer_list<QString> opciones)
    {
        // bounded(n) gives 0 to n - 1, so the list must not be empty. The choice is returned by
        // value, since the list ends with the call.
        return *(opciones.begin() + Azar.bounded(int(opciones.size())));
    }

    // Works on its own copy, so the caller's vocabulary is not altered. The word must not be
    // empty, because the second case reads its first character.
    QString Palabra(QString palabra)
    {
        // One word in four is all capitals, one in four has a capital initial, and half are left
        // as they are.
        switch (Azar.bounded(4)) {
        case 0:
            palabra = palabra.toUpper();
            break;
        case 1:
            palabra[0] = palabra.at(0).toUpper();
            break;
        default:
            break;
        }
        if (Azar.bounded(3) == 0) {
            // an accent, precomposed or combining
            const qsizetype vocal = palabra.indexOf(QRegularExpression(u"[aeiouAEIOU]"_qs));
            // A combining accent goes right after the letter it changes: in "dios" the first vowel
            // is at 1, so the accent is inserted at 2. A word with none of these vowels, such as
            // "y", is left without one.
            if (vocal >= 0)
                palabra.insert(vocal + 1, Azar.bounded(2) ? u"́"_qs : u"̀"_qs);
            // Half of the accented words are composed into a single character where one exists, so
            // the same accented letter occurs in both encodings.
            if (Azar.bounded(2))
                palabra = palabra.normalized(QString::NormalizationForm_C);
        }
        return palabra;
    }

    // Shared with the test that owns it, so one seed fixes the whole sequence.
    QRandomGenerator& Azar;
};

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, which reads its columns
// by name with QFETCH. The remaining slots run once.
class TestDiferencias : public QObject {
    Q_OBJECT
private slots:
    void palabras_data()
    {
        // In these rows the pieces put end to end give the text back: blanks and signs are pieces
        // too, not separators that get dropped.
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
        // The combining accent is no letter of its own but must not split the word, or a change of
        // accent would be marked as a change to part of a word.
        QTest::newRow("acento combinado dentro de la palabra")
            << u"cre\u0301o y"_qs << QStringList { u"cre\u0301o"_qs, u" "_qs, u"y"_qs };
        // A run of blanks is a single piece whatever mix it holds, whereas signs, in the next row,
        // are one piece each.
        QTest::newRow("espacios seguidos, tabulador y salto")
            << u"a \t\r\nb"_qs << QStringList { u"a"_qs, u" \t\r\n"_qs, u"b"_qs };
        QTest::newRow("signos seguidos, uno por uno")
            << u"¡¿no?!"_qs
            << QStringList { u"¡"_qs, u"¿"_qs, u"no"_qs, u"?"_qs, u"!"_qs };
        // These letters take two QChars each. Looking at single QChars would not recognise them as
        // letters and would cut the word.
        QTest::newRow("letras fuera del plano básico") << u"𝔇ios 𐌰𐌱"_qs
                                                       << QStringList { u"𝔇ios"_qs, u" "_qs,
                                                              u"𐌰𐌱"_qs };
        // The symbol is also two QChars, but it comes out as one piece that parts the words around
        // it.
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
        // A run of blanks is compared whole, so two spaces against one are marked as a replacement
        // and not as one space removed.
        QTest::newRow("espacio cambiado") << u"y  fue"_qs << u"y fue"_qs
                                          << u"y[-  -]{+ +}fue"_qs;
        // The added word takes one space with it, so the equal parts on both sides still read "y
        // fue así".
        QTest::newRow("palabra agregada") << u"y fue así"_qs << u"y fue hecho así"_qs
                                          << u"y fue {+hecho +}así"_qs;
        // The space after "dijo" is common to both sides but lies between two changes, so it is
        // taken into them and the reader sees one replacement. The colon after the last change
        // remains equal text.
        QTest::newRow("cambios seguidos forman uno") << u"y dijo Dios:"_qs
                                                     << u"y habló el Señor:"_qs
                                                     << u"y [-dijo Dios-]{+habló el Señor+}:"_qs;
        QTest::newRow("espacio común al final del cambio, fuera de él")
            << u"Dijo Dios"_qs << u"Y dijo Dios"_qs << u"[-Dijo-]{+Y dijo+} Dios"_qs;
        // With one side empty there is a single piece holding the other text, with no empty
        // counterpart.
        QTest::newRow("origen vacío") << QString() << u"En el principio"_qs
                                      << u"{+En el principio+}"_qs;
        QTest::newRow("comparado vacío") << u"En el principio"_qs << QString()
                                         << u"[-En el principio-]"_qs;
        QTest::newRow("fuera del plano básico") << u"𝔇ios dijo 😀"_qs << u"𝔇ios habló 😀"_qs
                                                << u"𝔇ios [-dijo-]{+habló+} 😀"_qs;
        // Without rules the characters themselves are compared, so two encodings of the same
        // accented letter count as different.
        QTest::newRow("acento combinado frente a precompuesto")
            << u"cre\u0301o"_qs << u"creó"_qs << u"[-cre\u0301o-]{+creó+}"_qs;
    }
    void diferencias()
    {
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(QString, linea);
        // The result is optional, and is empty for texts above the word limit. It can be followed
        // here because these rows are far below that limit.
        const QVector<TTramo> tramos = *DiferenciasPalabras(antes, despues);
        QCOMPARE(LineaDiferencias(antes, despues), linea);
        QCOMPARE(Lado(tramos, TTipoTramo::Quitado), antes);
        QCOMPARE(Lado(tramos, TTipoTramo::Agregado), despues);
        // Two neighbours of one kind would print as two marks in a row, such as [-a-][-b-], where
        // one is expected.
        for (qsizetype i = 1; i < tramos.size(); ++i)
            QVERIFY2(tramos.at(i).Tipo != tramos.at(i - 1).Tipo, "pieces of one kind joined");
    }

    // The space between two changes is joined only when both sides changed before it.
    void espacioEntreCambiosDeUnSoloLado()
    {
        // Only "c" is kept. The space belongs to the removed "b" on the first side and to the
        // added "d" on the second, so each side has to carry its own; treating it as common would
        // misplace it in one of the texts.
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
        // Of a two-character marker in the text only the first character takes a backslash: "[-"
        // becomes \[- and "-]" becomes \-], enough for it not to be read as a mark.
        QTest::newRow("marcas en el texto")
            << u"a [-b-] c"_qs << u"a b c"_qs << uR"(a [-\[--]b[-\-]-] c)"_qs;
        QTest::newRow("marcas de agregado en partes iguales")
            << u"x {+y+} z"_qs << u"x {+y+} w"_qs << uR"(x \{+y\+} [-z-]{+w+})"_qs;
        // A backslash in the text is doubled, so that on reading it is not taken as the start of
        // an escape.
        QTest::newRow("barra invertida") << uR"(C:\ruta)"_qs << uR"(C:\otra)"_qs
                                         << uR"(C:\\[-ruta-]{+otra+})"_qs;
        QTest::newRow("salto de linea") << u"uno\ndos"_qs << u"uno tres"_qs
                                        << uR"(uno[-\ndos-]{+ tres+})"_qs;
        QTest::newRow("retorno y salto igual en ambos")
            << u"a\r\nb c"_qs << u"a\r\nb d"_qs << uR"(a\r\nb [-c-]{+d+})"_qs;
        QTest::newRow("separador de linea y avance de pagina")
            << u"a\u2028b\fc"_qs << u"a b c"_qs << uR"(a[-\u2028-]{+ +}b[-\u000C-]{+ +}c)"_qs;
        // The text here is a backslash and the letter n, not a line break. The doubled backslash
        // keeps the two cases apart when the line is read back.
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
        // Besides markers and breaks, the alphabet has n, r and u, the letters that follow a
        // backslash in an escape, so texts that look like escapes come up too.
        const QString alfabeto = u"[]{}-+\\\n\r\u2028\u000b\u0085 ab.ñnru"_qs;
        // A fixed seed makes the same texts come up in each run, so a failure can be repeated.
        QRandomGenerator azar(27);
        const auto texto = [&] {
            QString t;
            // The length is drawn once, from 0 to 11, so empty texts are tried as well.
            for (int i = azar.bounded(12); i > 0; --i)
                t += alfabeto.at(azar.bounded(alfabeto.size()));
            return t;
        };
        for (int caso = 0; caso < 3000; ++caso) {
            const QString antes = texto();
            QString despues = azar.bounded(2) ? texto() : antes;
            // Half of the second texts start as a copy of the first, and this insertion makes near
            // copies, which have equal parts around a change. The check for empty is needed
            // because bounded has to be given a limit above zero.
            if (!despues.isEmpty() && azar.bounded(2))
                despues.insert(azar.bounded(despues.size()), texto());
            const QString linea = LineaDiferencias(antes, despues);
            // The line is checked for more break characters than the alphabet holds, since any one
            // of them would split it.
            for (const QChar c : u"\n\r\u000b\u000c\u0085\u2028\u2029"_qs)
                QVERIFY2(!linea.contains(c), qPrintable(linea));
            QCOMPARE(TextosDeLinea(linea), std::make_pair(antes, despues));
        }
    }

    // With rules on, the words as written are shown, and marked where they differ as compared.
    void diferenciasIgnorando_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("ignorar");
        QTest::addColumn<QString>("linea");
        QTest::newRow("mayúsculas ignoradas")
            << u"Dijo el SEÑOR"_qs << u"dijo el Señor"_qs << u"m"_qs
            << u"[~Dijo~]{~dijo~} el [~SEÑOR~]{~Señor~}"_qs;
        // Each word is judged on its own: "creó" differs by its accent, which is not ignored, and
        // is a real change; its neighbours differ only in letter case and get the ~ form.
        QTest::newRow("palabra cambiada entre mayúsculas")
            << u"Dios creó los cielos."_qs << u"DIOS CREO LOS CIELOS."_qs << u"m"_qs
            << u"[~Dios~]{~DIOS~} [-creó-]{+CREO+} [~los~]{~LOS~} [~cielos~]{~CIELOS~}."_qs;
        QTest::newRow("acentos ignorados, mayúsculas no")
            << u"Dios creó"_qs << u"dios creo"_qs << u"a"_qs
            << u"[-Dios-]{+dios+} [~creó~]{~creo~}"_qs;
        // With the hyphen ignored, two words on one side equal one word on the other. No boundary
        // inside matches, so the whole stretch is shown as one ignored difference, with the final
        // full stop included.
        QTest::newRow("signo que une dos palabras")
            << u"Jehová-jireh."_qs << u"Jehovájireh"_qs << u"p"_qs
            << u"[~Jehová-jireh.~]{~Jehovájireh~}"_qs;
        QTest::newRow("comillas y espacios de tipografía")
            << u"“Sea  la luz”"_qs << u"\"Sea la luz\""_qs << u"t"_qs
            << u"[~“~]{~\"~}Sea[~  ~]{~ ~}la luz[~”~]{~\"~}"_qs;
        QTest::newRow("guiones de tipografía")
            << u"a—b"_qs << u"a--b"_qs << u"t"_qs << u"a[~—~]{~--~}b"_qs;
        // Signs go with the word they touch: "luz»." is marked whole because its word changed,
        // while ": «" and ", " fall inside an ignored difference between equal words.
        QTest::newRow("todas, palabra cambiada")
            << u"Y dijo Dios: «Sea la luz»."_qs << u"y dijo Dios, sea la LUMBRE"_qs << u"mpat"_qs
            << u"[~Y~]{~y~} dijo [~Dios: «Sea~]{~Dios, sea~} la [-luz».-]{+LUMBRE+}"_qs;
        QTest::newRow("solo signos de un lado")
            << u"¡…!"_qs << QString() << u"p"_qs << u"[~¡…!~]"_qs;
        // The signs count for nothing under this rule, so "amén" is an addition and not a
        // replacement; the signs are still shown, as text of the first side.
        QTest::newRow("solo signos frente a una palabra")
            << u"¡…!"_qs << u"amén"_qs << u"p"_qs << u"{+amén+}[~¡…!~]"_qs;
    }
    void diferenciasIgnorando()
    {
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(QString, ignorar);
        QFETCH(QString, linea);
        const QVector<TTramo> tramos = *DiferenciasPalabras(antes, despues, Ignorar(ignorar));
        QCOMPARE(LineaDiferencias(antes, despues, Ignorar(ignorar)), linea);
        QCOMPARE(TextosDeLinea(linea), std::make_pair(antes, despues));
        // A mark means that the texts differ after the rules are applied, not merely as written.
        // Were the two to disagree, a verse reported as different could be shown with no mark, or
        // the reverse.
        QCOMPARE(HayMarcas(tramos),
            Normalizado(antes, Ignorar(ignorar)) != Normalizado(despues, Ignorar(ignorar)));
    }

    // Against the comparison's own equality, on random editions of random verses under every
    // set of rules: marks exactly when the texts as compared differ, each side given back as
    // written, and the line read back as both texts.
    void marcasSegunTextoComparado()
    {
        const QStringList vocabulario { u"senor"_qs, u"dios"_qs, u"jehova"_qs, u"luz"_qs, u"y"_qs,
            u"dijo"_qs, u"cielos"_qs, u"tierra"_qs, u"jireh"_qs, u"amen"_qs };
        QRandomGenerator azar(35);
        // Both objects draw from the same generator, so the order of the calls below is part of
        // what the seed reproduces.
        TEdicionAzar edicion(azar);
        int conMarcas = 0;
        for (int caso = 0; caso < 4000; ++caso) {
            QStringList palabras;
            // bounded(1, 9) excludes its upper end, so a verse has one to eight words and is never
            // empty.
            for (int i = azar.bounded(1, 9); i > 0; --i)
                palabras.append(vocabulario.at(azar.bounded(vocabulario.size())));
            // Both editions start from the same words, so they often differ only in things the
            // rules can ignore.
            const QString antes = edicion.Escribir(palabras);
            const QString despues = edicion.Escribir(palabras);
            // each rule on more often than not, so that texts equal as compared are common
            const TIgnorar ignorar { azar.bounded(5) > 0, azar.bounded(5) > 0, azar.bounded(5) > 0,
                azar.bounded(5) > 0 };
            const QVector<TTramo> tramos = *DiferenciasPalabras(antes, despues, ignorar);
            // Worked out from the whole texts, without the pieces, which makes it an independent
            // answer to hold the marks against.
            const bool distintos = Normalizado(antes, ignorar) != Normalizado(despues, ignorar);
            const QString linea = LineaDiferencias(antes, despues, ignorar);
            QVERIFY2(HayMarcas(tramos) == distintos, qPrintable(linea));
            QCOMPARE(Lado(tramos, TTipoTramo::Quitado), antes);
            QCOMPARE(Lado(tramos, TTipoTramo::Agregado), despues);
            QCOMPARE(TextosDeLinea(linea), std::make_pair(antes, despues));
            for (qsizetype i = 1; i < tramos.size(); ++i)
                QVERIFY2(tramos.at(i).Tipo != tramos.at(i - 1).Tipo, qPrintable(linea));
            // The total has to fall between a tenth and nine tenths of the 4000 cases. Otherwise
            // the agreement checked above could pass having met almost only one of the two
            // outcomes.
            conMarcas += distintos ? 1 : 0;
        }
        // both outcomes are tried often (a sign that joins two words differs often)
        QVERIFY2(conMarcas > 400 && conMarcas < 3600, qPrintable(QString::number(conMarcas)));
    }

    // A byte-order mark and stored bytes that are no UTF-8 stay distinct on the line.
    void caracteresOcultos_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("mostradoAntes");
        QTest::newRow("solo una marca de orden")
            << u"\ufeff"_qs << QString() << uR"([-\uFEFF-])"_qs << u"⟨FEFF⟩"_qs;
        QTest::newRow("marca de orden al principio")
            << u"\ufeffEn el"_qs << u"En el"_qs << uR"([-\uFEFF-]En el)"_qs << u"⟨FEFF⟩En el"_qs;
        // The stored byte FF is held as the lone surrogate U+DCFF, written \xFF on the line and
        // ⟨FF⟩ when shown. The literals are split before "B" because a \x escape takes as many
        // hexadecimal digits as follow, and B is one.
        QTest::newRow("41 FF 42 frente a 41 FE 42") << u"A\xdcff"
                                                       u"B"_qs
                                                    << u"A\xdcfe"
                                                       u"B"_qs
                                                    << uR"(A[-\xFF-]{+\xFE+}B)"_qs << u"A⟨FF⟩B"_qs;
        // Shown to the reader, the byte and the typed characters ⟨FF⟩ look the same. Only the line
        // tells them apart, so it must not use the shown form for the byte.
        QTest::newRow("byte frente a su marca escrita")
            << u"A\xdcff"
               u"B"_qs
            << u"A⟨FF⟩B"_qs << u"A[-\\xFF-]{+⟨FF⟩+}B"_qs << u"A⟨FF⟩B"_qs;
        QTest::newRow("sustituto alto suelto")
            << u"\xd800x"_qs << u"x"_qs << uR"([-\uD800-]x)"_qs << u"⟨D800⟩x"_qs;
        // A complete pair is an ordinary character and is left as it is, both on the line and when
        // shown.
        QTest::newRow("par de sustitutos") << u"😀"_qs << u"😀"_qs << u"😀"_qs << u"😀"_qs;
    }
    void caracteresOcultos()
    {
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(QString, linea);
        QFETCH(QString, mostradoAntes);
        QCOMPARE(LineaDiferencias(antes, despues), linea);
        QCOMPARE(TextosDeLinea(linea), std::make_pair(antes, despues));
        QCOMPARE(TextoMostrado(antes), mostradoAntes);
        // Different texts are expected to look different, except where the byte FF occurs: the row
        // that sets it against its own written mark shows both sides alike.
        if (antes != despues)
            QVERIFY(TextoMostrado(antes) != TextoMostrado(despues) || antes.contains(u'\xdcff'));
    }

    // Above the bound on either side the texts are not marked: one line says so with both
    // lengths. At the bound, against a short text, they are.
    void textosDemasiadoLargos_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("linea"); // empty: marked
        // Each "a." is two words, a letter and a sign, and also two characters. Half the limit in
        // repetitions therefore reaches it exactly, and the further "a" after the last full stop
        // is a new word, one too many.
        const QString enElLimite = u"a."_qs.repeated(MaximoPalabrasMarcadas / 2);
        const QString pasado = enElLimite + u'a';
        QTest::newRow("en el limite") << enElLimite << u"b"_qs << QString();
        // The bound is counted in words but the message gives characters; here both are 100001.
        // That number is written out, so these two rows depend on a limit of 100000.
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
        // An empty expected line stands for texts that are marked, in which case
        // DiferenciasPalabras has to return a value; above the limit it returns none.
        QCOMPARE(DiferenciasPalabras(antes, despues).has_value(), linea.isEmpty());
        // At the limit the line itself is too long to write out in the table, so it is checked by
        // reading it back into both texts.
        if (linea.isEmpty())
            QCOMPARE(TextosDeLinea(LineaDiferencias(antes, despues)), std::make_pair(antes, despues));
        else
            QCOMPARE(LineaDiferencias(antes, despues), linea);
    }
};

// No graphical application is needed here either. The moc output below has to come after the class
// it describes.
QTEST_GUILESS_MAIN(TestDiferencias)
#include "test_diferencias.moc"
