/*
 * Checks how verse texts are normalized under four ignore rules, and the equality, blankness,
 * length and hash that TTextoComparado gives for them. Tables of hand-picked texts fix the
 * expected results first. Random rounds then hold Normalizado and NormalizadoPorPasos against
 * Modelo, and the answers of TTextoComparado against the text it says it compares. Texts reach it
 * as UTF-8 bytes wrapped by DatoUtf8, which may also be malformed, so the reading without loss is
 * tested too. The random rounds have fixed seeds, so a failing case comes back on the next run.
 */
#include "compare/Normalizacion.h"
#include "compare/TextoComparado.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

namespace {

// "m" case, "p" punctuation, "a" accents, "t" typography.
TIgnorar Ignorar(const QString& letras)
{
    // The flags go in by position, in the order case, punctuation, accents, typography. An empty
    // string turns all four rules off, which is how the tables ask for a comparison with no rule.
    return { letras.contains(u'm'), letras.contains(u'p'), letras.contains(u'a'),
        letras.contains(u't') };
}

// A verse text as a module's rows hold it, in UTF-8; `bytes` must outlive it.
TDato DatoUtf8(const QByteArray& bytes)
{
    // Largo counts bytes and not characters, so "é" is 2. The result holds just the pointer from
    // constData, so a temporary array passed here would leave it dangling once the full expression
    // ends.
    TCelda celda;
    celda.Tipo = TTipoDato::Texto;
    celda.Largo = static_cast<qint32>(bytes.size());
    return { celda, bytes.constData(), false };
}

// The reading of two e-Sword modules' texts.
TTextoComparado ESword(bool ignorarFormato, const TIgnorar& ignorar)
{
    // Both sides get one format, so the tests built on this can swap their two texts and expect
    // the same answer. datoContraModelo builds its own object in order to mix formats.
    return { ignorarFormato, ignorar, TFormatoBiblia::fbESword9, TFormatoBiblia::fbESword9 };
}

// The same words as an e-Sword edition with a heading style and a note carries them.
QString ConFormato(const QString& texto)
{
    // The blank after a control word belongs to it in RTF, so neither end adds a space to the
    // text. The raised 7 is the note's mark: a reading without markup has to drop it along with
    // the codes, or no marked verse would equal its plain one.
    return uR"(\b\cf10 )"_qs + texto + uR"(\b0\cf0\cf6\up12 7\cf0\up0 )"_qs;
}

QString ConEtiquetas(const QString& texto)
{
    // Variante hands this to datoContraModelo, where a side's format is drawn apart from its text.
    // A side read as e-Sword therefore meets these tags, and one read as MySword meets the RTF of
    // ConFormato.
    return u"<TS1>T<Ts1><b>"_qs + texto + u"</b><RF q=a>7<Rf><sup>a</sup>&nbsp;&amp;"_qs;
}

// A second, plain statement of each rule, with regular expressions and Unicode properties.
QString Modelo(QString texto, const TIgnorar& ignorar)
{
    // Decomposing turns "é" into "e" and U+0301, which is a nonspacing mark and goes, leaving "e".
    // Accents come before case because folding turns the mark U+0345 into the letter iota, which
    // this step would then no longer remove.
    if (ignorar.Acentos)
        texto = texto.normalized(QString::NormalizationForm_D)
                    .remove(QRegularExpression(uR"(\p{Mn})"_qs))
                    .normalized(QString::NormalizationForm_C);
    if (ignorar.Tipografia) {
        // Composing first makes "u" with U+0301 the same single character as "ú", so the two ways
        // of storing a word agree even when accents count.
        texto = texto.normalized(QString::NormalizationForm_C);
        texto.replace(QRegularExpression(u"[\u2018-\u201b]"_qs), u"'"_qs);
        texto.replace(QRegularExpression(u"[\u201c-\u201f]"_qs), u"\""_qs);
        // A whole run becomes one hyphen, which makes "--", "—" and "-" equal. Dashes with a blank
        // between them are two runs: "— –" gives "- -".
        texto.replace(QRegularExpression(u"[\\-\u2010-\u2015]+"_qs), u"-"_qs);
        texto = texto.simplified();
    }
    if (ignorar.Mayusculas)
        texto = texto.toCaseFolded();
    // Removing a mark can leave two blanks together, as in "Señor , Señor", so blanks are reduced
    // after it and not before. This also trims the ends: a text of blanks alone is empty under
    // this rule even without typography. Symbols such as + and $ are not in \p{P} and stay.
    if (ignorar.Puntuacion)
        texto = texto.remove(QRegularExpression(uR"(\p{P})"_qs)).simplified();
    return texto;
}

// Characters each rule is about, and some that none is.
const char32_t Alfabeto[] = { U'a', U'B', U'z', U'5', U'ñ', U'É', U'e', U'n', U'\u0301', U'\u0303',
    U'\u05b0', U'\u05d1', U'ß', U'Σ', U'σ', U'ς', U'\u0345', U'\u0344', U'\u1fee', U'\u212b',
    U'\u212a', U'\u0130', U' ', U' ', U'\t', U'\n', U'\u00a0', U'\u2009', U'\u3000', U'.', U',',
    U';', U'-', U'\u2010', U'\u2013', U'\u2014', U'\u2015', U'\u2018', U'\u2019', U'\u201a',
    U'\u201c', U'\u201d', U'\u201e', U'«', U'»', U'¡', U'¿', U'!', U'"', U'\'', U'+', U'$',
    U'\U0001d11e', U'\U00010101', U'\\', U'{', U'}' };

// With `latinos`, only characters below U+0300 or of the general punctuation block, the ones
// Normalizado reads in a single pass.
QString TextoAlAzar(QRandomGenerator& azar, int largoMaximo, bool latinos = false)
{
    QString texto;
    // The limit of bounded is left out of the draw, hence the + 1: lengths go from 0, an empty
    // text, up to largoMaximo itself.
    const int largo = static_cast<int>(azar.bounded(largoMaximo + 1));
    while (CantidadCaracteres(texto) < largo) {
        const char32_t c = Alfabeto[azar.bounded(int(std::size(Alfabeto)))];
        // A character refused here adds nothing and the loop draws again, so the length drawn is
        // still reached. Going through fromUcs4 lets U+1D11E enter as its surrogate pair.
        if (!latinos || c < 0x300 || (c >= 0x2000 && c < 0x2070))
            texto += QString::fromUcs4(&c, 1);
    }
    return texto;
}

TIgnorar IgnorarAlAzar(QRandomGenerator& azar)
{
    // The draw is 0 to 15, one value for each combination of the four rules. The failure messages
    // below add the flags up with the same weights, so a printed 5 means case (1) and accents (4).
    const quint32 bits = azar.bounded(16);
    return { (bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0 };
}

// A text near `texto`, often equal to it under one rule or another; sometimes bytes that are
// no UTF-8.
QByteArray Variante(QRandomGenerator& azar, const QString& texto)
{
    QString otro = texto;
    // Nine outcomes: 0 leaves the text as it is and 8, the default, replaces it with an unrelated
    // one. The others change it in a way that some rule or the reading without markup may undo, so
    // equal and unequal pairs both turn up.
    switch (azar.bounded(9)) {
    case 0:
        break;
    case 1:
        otro = otro.toUpper();
        break;
    case 2:
        otro = otro.normalized(QString::NormalizationForm_D);
        break;
    case 3:
        otro.replace(u'\'', u'\u2019').replace(u'-', u'\u2014').replace(u' ', u'\u00a0');
        break;
    case 4:
        // The blank matters as much as the comma. In "a b", adding it after the "a" is undone by
        // the punctuation rule, but inside "ab" it leaves "a b", a real difference. The + 1 allows
        // the very end.
        otro.insert(static_cast<qsizetype>(azar.bounded(int(otro.size()) + 1)), u", "_qs);
        break;
    case 5:
        otro = ConFormato(otro);
        break;
    case 6: {
        // FF occurs nowhere in UTF-8, and C3 opens a two-byte character that may lack its second
        // byte. The place is counted in bytes, so the insertion can also split a character in two.
        // The bytes are returned directly because a QString could not carry them through toUtf8.
        QByteArray bytes = otro.toUtf8();
        bytes.insert(static_cast<qsizetype>(azar.bounded(int(bytes.size()) + 1)),
            azar.bounded(2) ? '\xff' : '\xc3');
        return bytes;
    }
    case 7:
        otro = ConEtiquetas(otro);
        break;
    default:
        otro = TextoAlAzar(azar, 10);
    }
    return otro.toUtf8();
}

// The bytes a text without loss stands for: U+DC80 to U+DCFF as the byte, the rest in UTF-8.
QByteArray BytesDe(const QString& texto)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        // The subtraction gives the byte back: U+DCFF becomes FF. A low surrogate that belongs to
        // a pair does not get here, because the branch for high surrogates steps over it. Without
        // that step U+10480, stored as D801 DC80, would yield a stray byte 80.
        if (c >= 0xdc80 && c <= 0xdcff)
            bytes += static_cast<char>(c - 0xdc00);
        else if (QChar::isHighSurrogate(c))
            bytes += texto.mid(i++, 2).toUtf8();
        else
            bytes += QString(QChar(c)).toUtf8();
    }
    return bytes;
}

} // namespace

class TestNormalizacion : public QObject {
    Q_OBJECT

private slots:
    // Real-looking pairs of verses: equal or not as each rule alone and combined reads them,
    // with the text as stored and as a reader sees it.
    void iguales_data()
    {
        QTest::addColumn<QString>("uno");
        QTest::addColumn<QString>("otro");
        QTest::addColumn<QString>("ignorar");
        QTest::addColumn<bool>("iguales");
        QTest::addColumn<bool>("igualesSinFormato"); // `uno` marked up, compared as read

        const QString salmo = u"Jehová es mi pastor; nada me faltará."_qs;
        const QString salmoMayusculas = u"JEHOVÁ es mi pastor; nada me faltará."_qs;
        QTest::newRow("mayusculas: sin la opcion") << salmo << salmoMayusculas << QString() << false << false;
        QTest::newRow("mayusculas") << salmo << salmoMayusculas << u"m"_qs << true << true;
        QTest::newRow("mayusculas: SEÑOR") << u"el Señor"_qs << u"el SEÑOR"_qs << u"m"_qs << true << true;
        // The final ς and the capital Σ both fold to σ. Lowering the capitals letter by letter
        // would give σ at the end and miss the match.
        QTest::newRow("mayusculas: sigma final") << u"θεός"_qs << u"ΘΕΌΣ"_qs << u"m"_qs << true << true;
        // simple case folding keeps ß, which only full folding would make "ss"
        QTest::newRow("mayusculas: ß") << u"straße"_qs << u"STRASSE"_qs << u"m"_qs << false << false;
        QTest::newRow("mayusculas: el acento cuenta") << u"Jesús"_qs << u"JESUS"_qs << u"m"_qs << false << false;
        // Neither rule is enough here: without accents "jesús" and "jesus" still differ, and
        // without case "Jesus" and "JESUS" do.
        QTest::newRow("mayusculas y acentos") << u"Jesús"_qs << u"JESUS"_qs << u"ma"_qs << true << true;

        const QString luz = u"Y dijo Dios: Sea la luz; y fue la luz."_qs;
        const QString luzSinSignos = u"Y dijo Dios Sea la luz y fue la luz"_qs;
        QTest::newRow("puntuacion: sin la opcion") << luz << luzSinSignos << QString() << false << false;
        QTest::newRow("puntuacion") << luz << luzSinSignos << u"p"_qs << true << true;
        QTest::newRow("puntuacion: comillas angulares") << u"«Venid a mí»"_qs << u"Venid a mí"_qs << u"p"_qs << true << true;
        QTest::newRow("puntuacion: exclamacion") << u"¡Aleluya!"_qs << u"Aleluya"_qs << u"p"_qs << true << true;
        // Once the comma is gone there are two blanks between the words, and they have to count as
        // one.
        QTest::newRow("puntuacion: coma y espacios") << u"Señor , Señor"_qs << u"Señor Señor"_qs << u"p"_qs << true << true;
        // a mark between two words is removed, not made a space
        QTest::newRow("puntuacion: guion une") << u"Jehová-jireh"_qs << u"Jehová jireh"_qs << u"p"_qs << false << false;
        // Unicode classes + and = as symbols and not as punctuation, so the first text keeps them.
        QTest::newRow("puntuacion: simbolos quedan") << u"5 + 3 = 8"_qs << u"5 3 8"_qs << u"p"_qs << false << false;

        QTest::newRow("acentos: sin la opcion") << u"Jesús"_qs << u"Jesus"_qs << QString() << false << false;
        QTest::newRow("acentos") << u"Jesús"_qs << u"Jesus"_qs << u"a"_qs << true << true;
        QTest::newRow("acentos: descompuesto") << u"Jesu\u0301s"_qs << u"Jesús"_qs << u"a"_qs << true << true;
        // Decomposed, ñ is "n" with U+0303, so the rule treats it as an accented letter and not as
        // a letter of its own.
        QTest::newRow("acentos: eñe") << u"niño"_qs << u"nino"_qs << u"a"_qs << true << true;
        // The vowel points and the dots inside the letters are nonspacing marks like any accent,
        // so only the consonants are left to compare.
        QTest::newRow("acentos: hebreo con puntos") << u"בְּרֵאשִׁית"_qs << u"בראשית"_qs << u"a"_qs << true << true;
        QTest::newRow("acentos: griego politonico")
            << u"Ἐν ἀρχῇ ἦν ὁ λόγος"_qs << u"Εν αρχη ην ο λογος"_qs << u"a"_qs << true << true;
        QTest::newRow("acentos: mayusculas cuentan") << u"Jesús"_qs << u"JESÚS"_qs << u"a"_qs << false << false;

        const QString comillas = u"dijo: “Sea la luz”"_qs;
        const QString rectas = u"dijo: \"Sea la luz\""_qs;
        QTest::newRow("tipografia: sin la opcion") << comillas << rectas << QString() << false << false;
        QTest::newRow("tipografia: comillas") << comillas << rectas << u"t"_qs << true << true;
        QTest::newRow("tipografia: apostrofo") << u"David’s psalm"_qs << u"David's psalm"_qs << u"t"_qs << true << true;
        QTest::newRow("tipografia: comillas bajas") << u"„Hallo“"_qs << u"\"Hallo\""_qs << u"t"_qs << true << true;
        QTest::newRow("tipografia: raya y dos guiones") << u"Dios—el Señor"_qs << u"Dios--el Señor"_qs << u"t"_qs << true << true;
        QTest::newRow("tipografia: raya y guion") << u"Dios—el Señor"_qs << u"Dios-el Señor"_qs << u"t"_qs << true << true;
        QTest::newRow("tipografia: semirraya") << u"Dios – el"_qs << u"Dios - el"_qs << u"t"_qs << true << true;
        // the reading without markup already makes every space one
        QTest::newRow("espacio duro: sin la opcion") << u"a\u00a0b"_qs << u"a b"_qs << QString() << false << true;
        QTest::newRow("tipografia: espacio duro") << u"a\u00a0b"_qs << u"a b"_qs << u"t"_qs << true << true;
        QTest::newRow("tipografia: espacio fino") << u"Señor\u2009:"_qs << u"Señor :"_qs << u"t"_qs << true << true;
        QTest::newRow("tipografia: blancos al final") << u"fin. "_qs << u"fin."_qs << u"t"_qs << true << true;
        QTest::newRow("tipografia: composicion") << u"Jesu\u0301s"_qs << u"Jesús"_qs << u"t"_qs << true << true;
        // With no rule on, nothing composes the text, so the same word stored in two ways counts
        // as a difference. The accents and typography rows above show the two rules that join
        // them.
        QTest::newRow("descompuesto sin la opcion") << u"Jesu\u0301s"_qs << u"Jesús"_qs << QString() << false << false;
        QTest::newRow("tipografia: mayusculas cuentan") << u"Señor"_qs << u"SEÑOR"_qs << u"t"_qs << false << false;

        // Both sides end as "jehova dijo sea": the accent goes, then case is folded, and the
        // colon, the quotes and the full stop are removed.
        QTest::newRow("todas") << u"Jehová dijo: «Sea»."_qs << u"JEHOVA DIJO SEA"_qs << u"mpat"_qs << true << true;
        QTest::newRow("puntuacion y mayusculas, no acentos")
            << u"«¡Señor, Señor!»"_qs << u"senor senor"_qs << u"mp"_qs << false << false;
        QTest::newRow("puntuacion, mayusculas y acentos")
            << u"«¡Señor, Señor!»"_qs << u"senor senor"_qs << u"mpa"_qs << true << true;
        QTest::newRow("tipografia y puntuacion") << u"Dios — el Señor"_qs << u"Dios el Señor"_qs << u"tp"_qs << true << true;
        QTest::newRow("mayusculas y tipografia") << u"JEHOVÁ—Dios"_qs << u"jehová-dios"_qs << u"mt"_qs << true << true;
        QTest::newRow("una palabra distinta con todas")
            << u"Y vio Dios que era bueno."_qs << u"Y vio Dios que era malo."_qs << u"mpat"_qs << false << false;
    }

    void iguales()
    {
        QFETCH(QString, uno);
        QFETCH(QString, otro);
        QFETCH(QString, ignorar);
        QFETCH(bool, iguales);
        QFETCH(bool, igualesSinFormato);
        const QByteArray bytesUno = uno.toUtf8();
        const QByteArray bytesMarcado = ConFormato(uno).toUtf8();
        const QByteArray bytesOtro = otro.toUtf8();
        const TTextoComparado almacenado = ESword(false, Ignorar(ignorar));
        const TTextoComparado leido = ESword(true, Ignorar(ignorar));
        // Equality is asked in both orders, here and for the marked text below, since the object
        // keeps a side for each argument and the answer must not depend on which is which.
        QCOMPARE(almacenado.Iguales(DatoUtf8(bytesUno), DatoUtf8(bytesOtro)), iguales);
        QCOMPARE(almacenado.Iguales(DatoUtf8(bytesOtro), DatoUtf8(bytesUno)), iguales);
        QCOMPARE(leido.Iguales(DatoUtf8(bytesMarcado), DatoUtf8(bytesOtro)), igualesSinFormato);
        QCOMPARE(leido.Iguales(DatoUtf8(bytesOtro), DatoUtf8(bytesMarcado)), igualesSinFormato);
        // as stored, the markup is text: no rule takes it away
        QVERIFY(!almacenado.Iguales(DatoUtf8(bytesMarcado), DatoUtf8(bytesOtro)));
    }

    void enBlanco_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("ignorar");
        QTest::addColumn<bool>("blanco");
        // This is expected of the text wrapped by ConFormato and read without markup. It differs
        // from the column before it just in the rows of plain blanks where neither typography nor
        // punctuation is ignored: stored blanks count as content, while that reading drops them.
        QTest::addColumn<bool>("blancoSinFormato");
        QTest::newRow("vacio") << QString() << u"mpat"_qs << true << true;
        QTest::newRow("un punto") << u"."_qs << QString() << false << false;
        QTest::newRow("un punto sin puntuacion") << u"."_qs << u"p"_qs << true << true;
        QTest::newRow("signos") << u"¡«…»!"_qs << u"p"_qs << true << true;
        QTest::newRow("espacios") << u"   "_qs << QString() << false << true;
        QTest::newRow("espacios sin tipografia") << u"   "_qs << u"t"_qs << true << true;
        QTest::newRow("espacios sin puntuacion") << u" \t "_qs << u"p"_qs << true << true;
        QTest::newRow("espacios, solo mayusculas") << u"   "_qs << u"m"_qs << false << true;
        QTest::newRow("espacio duro sin tipografia") << u"\u00a0\u3000"_qs << u"t"_qs << true << true;
        QTest::newRow("una marca sin acentos") << u"\u0301"_qs << u"a"_qs << true << true;
        QTest::newRow("una marca") << u"\u0301"_qs << QString() << false << false;
        QTest::newRow("rayas sin puntuacion") << u"— –"_qs << u"p"_qs << true << true;
        // The typography rule turns dashes into hyphens but does not remove them, so "- -" is left
        // and the verse has content.
        QTest::newRow("rayas sin tipografia: queda un guion") << u"— –"_qs << u"t"_qs << false << false;
        QTest::newRow("una palabra") << u"Amén."_qs << u"mpat"_qs << false << false;
        // The letter comes after two marks that the rule removes, so a check that stopped at the
        // first character would wrongly call the verse blank.
        QTest::newRow("palabra tras los signos") << u"«¡Ñ"_qs << u"p"_qs << false << false;
    }

    void enBlanco()
    {
        QFETCH(QString, texto);
        QFETCH(QString, ignorar);
        QFETCH(bool, blanco);
        QFETCH(bool, blancoSinFormato);
        const QByteArray bytes = texto.toUtf8();
        const QByteArray marcado = ConFormato(texto).toUtf8();
        QCOMPARE(ESword(false, Ignorar(ignorar)).EnBlanco(DatoUtf8(bytes), TLado::Comparado), blanco);
        QCOMPARE(ESword(true, Ignorar(ignorar)).EnBlanco(DatoUtf8(marcado), TLado::Comparado), blancoSinFormato);
        // TieneContenido has to agree with normalizing the text and looking whether anything is
        // left. Here it is asked about the plain text, with no markup around it.
        QCOMPARE(TieneContenido(texto, Ignorar(ignorar)), !Normalizado(texto, Ignorar(ignorar)).isEmpty());
    }

    void largo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("ignorar");
        QTest::addColumn<qint64>("largo");
        // Six characters as stored, since U+0301 counts by itself. The next two rows reach 5 in
        // different ways: the accents rule removes the mark, and typography composes it into "ú".
        QTest::newRow("descompuesto") << u"Jesu\u0301s"_qs << QString() << qint64(6);
        QTest::newRow("descompuesto sin acentos") << u"Jesu\u0301s"_qs << u"a"_qs << qint64(5);
        QTest::newRow("descompuesto sin tipografia") << u"Jesu\u0301s"_qs << u"t"_qs << qint64(5);
        QTest::newRow("sin puntuacion") << u"¡Señor, Señor!"_qs << u"p"_qs << qint64(11);
        // The dash becomes a hyphen and the two blanks at the end go, leaving "Dios - el": 4 + 1 +
        // 1 + 1 + 2 = 9.
        QTest::newRow("sin tipografia") << u"Dios — el  "_qs << u"t"_qs << qint64(9);
        QTest::newRow("griego sin acentos") << u"Ὁ λόγος"_qs << u"a"_qs << qint64(7);
        // The full stop is removed and the symbol left takes two UTF-16 units, so a length of 1
        // shows that characters are counted and not units.
        QTest::newRow("fuera del plano basico") << u"\U0001d11e."_qs << u"p"_qs << qint64(1);
    }

    void largo()
    {
        QFETCH(QString, texto);
        QFETCH(QString, ignorar);
        QFETCH(qint64, largo);
        const QByteArray bytes = texto.toUtf8();
        QCOMPARE(ESword(false, Ignorar(ignorar)).Largo(DatoUtf8(bytes), TLado::Recorrido), largo);
        // These texts hold no markup and no blanks that the other reading would change unless a
        // rule already does, so both readings must measure the same.
        QCOMPARE(ESword(true, Ignorar(ignorar)).Largo(DatoUtf8(bytes), TLado::Recorrido), largo);
    }

    // The text read back from stored bytes keeps a byte-order mark and each byte that is no
    // UTF-8, wherever they stand.
    void textoSinPerdida_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("texto");
        QTest::newRow("solo la marca de orden") << QByteArray("\xef\xbb\xbf") << u"\ufeff"_qs;
        // The literal is cut before "En" because a hex escape takes in every hex digit that
        // follows, and E is one. The rows with a "B" after the escape are cut for the same reason.
        QTest::newRow("marca de orden al principio") << QByteArray("\xef\xbb\xbf"
                                                                   "En")
                                                     << u"\ufeffEn"_qs;
        QTest::newRow("dos marcas de orden")
            << QByteArray("\xef\xbb\xbf\xef\xbb\xbf") << u"\ufeff\ufeff"_qs;
        // A byte that is no UTF-8 is kept as U+DC00 plus its value: FF becomes U+DCFF, and FE in
        // the next row U+DCFE. Two different bad bytes thus stay different.
        QTest::newRow("41 FF 42") << QByteArray("A\xff"
                                                "B")
                                  << u"A\xdcff"
                                     u"B"_qs;
        QTest::newRow("41 FE 42") << QByteArray("A\xfe"
                                                "B")
                                  << u"A\xdcfe"
                                     u"B"_qs;
        QTest::newRow("marca de orden tras un byte")
            << QByteArray("\xff\xef\xbb\xbf") << u"\xdcff\ufeff"_qs;
        QTest::newRow("marca de orden y byte")
            << QByteArray("\xef\xbb\xbf\xff") << u"\ufeff\xdcff"_qs;
    }
    void textoSinPerdida()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, texto);
        QCOMPARE(TextoSinPerdida(DatoUtf8(bytes)), texto);
    }

    // A verse that is only a byte-order mark is not a blank one, with rules or without: the
    // mark counts as it does in the stored bytes.
    void marcaDeOrdenCuenta()
    {
        const QByteArray marca("\xef\xbb\xbf");
        const QByteArray vacio;
        // No rule and all four are tried. U+FEFF is neither a blank, nor punctuation, nor a
        // nonspacing mark, so even together the rules have no ground to remove it.
        for (const QString& ignorar : { QString(), u"mpat"_qs }) {
            for (const bool formato : { false, true }) {
                const TTextoComparado textos = ESword(formato, Ignorar(ignorar));
                QVERIFY(!textos.Iguales(DatoUtf8(marca), DatoUtf8(vacio)));
                QVERIFY(textos.Iguales(DatoUtf8(marca), DatoUtf8(marca)));
            }
        }
    }

    // Bytes that are no UTF-8 stay themselves under every rule: a difference there is kept.
    void bytesQueNoSonUtf8()
    {
        // E1 opens a three-byte character in UTF-8, but a plain letter follows, so the byte is
        // malformed and is not read as "á". The rules still work around it: "M" and "S" match
        // their small letters, and only E1 against E9 keeps the first two texts apart.
        const QByteArray uno("M\xe1S");
        const QByteArray otro("m\xe9s");
        const QByteArray igual("m\xe1s");
        for (const bool formato : { false, true }) {
            const TTextoComparado textos = ESword(formato, Ignorar(u"mpat"_qs));
            QVERIFY(!textos.Iguales(DatoUtf8(uno), DatoUtf8(otro)));
            QVERIFY(textos.Iguales(DatoUtf8(uno), DatoUtf8(igual)));
            QCOMPARE(textos.Largo(DatoUtf8(uno), TLado::Recorrido), qint64(3));
        }
    }

    // The normalization against a plain statement of its rules, on random text.
    void normalizadoContraModelo()
    {
        QRandomGenerator azar(2025);
        for (int i = 0; i < 40000; ++i) {
            // Even rounds hold to the characters that Normalizado reads in a single pass, and odd
            // ones draw from the whole Alfabeto, so the 40000 rounds are split evenly between the
            // two kinds of text.
            const QString texto = TextoAlAzar(azar, 12, i % 2 == 0);
            const TIgnorar ignorar = IgnorarAlAzar(azar);
            const QString normalizado = Normalizado(texto, ignorar);
            // Both functions must give one result, checked before the model so that a disagreement
            // between them shows up as such.
            QCOMPARE(NormalizadoPorPasos(texto, ignorar), normalizado);
            if (normalizado != Modelo(texto, ignorar))
                QFAIL(qPrintable(u"\"%1\" (%2): \"%3\" in place of \"%4\""_qs.arg(texto)
                          .arg(ignorar.Mayusculas * 1 + ignorar.Puntuacion * 2
                              + ignorar.Acentos * 4 + ignorar.Tipografia * 8)
                          .arg(normalizado, Modelo(texto, ignorar))));
            QCOMPARE(TieneContenido(texto, ignorar), !normalizado.isEmpty());
        }
    }

    // What the checks do on a module's values against their definition on the text as
    // compared: blank when it is empty, equal when the texts are, measured on it; each side
    // read as its module's format has it.
    void datoContraModelo()
    {
        QRandomGenerator azar(1960);
        const TFormatoBiblia formatos[] = { TFormatoBiblia::fbESword9, TFormatoBiblia::fbMySword };
        for (int i = 0; i < 20000; ++i) {
            const QString base = TextoAlAzar(azar, 10);
            // One text in four is itself a variant and the rest are the base as it is. The other
            // side comes from the same base, which makes pairs that are equal under some rule far
            // more common than two unrelated texts would.
            const QByteArray uno = azar.bounded(4) == 0 ? Variante(azar, base) : base.toUtf8();
            const QByteArray otro = Variante(azar, base);
            const bool formato = azar.bounded(2) != 0;
            const TIgnorar ignorar = IgnorarAlAzar(azar);
            const TFormatoBiblia recorrido = formatos[azar.bounded(2)];
            const TFormatoBiblia comparado = formatos[azar.bounded(2)];
            const TTextoComparado textos(formato, ignorar, recorrido, comparado);
            const TDato datoUno = DatoUtf8(uno);
            const TDato datoOtro = DatoUtf8(otro);
            // The texts go into the message as hex, because malformed bytes, marks and odd blanks
            // would be lost or look alike in print.
            const QString caso = u"%1 / %2, formato %3, reglas %4, formatos %5 %6"_qs.arg(
                QString::fromLatin1(uno.toHex(' ')), QString::fromLatin1(otro.toHex(' ')))
                .arg(formato)
                .arg(ignorar.Mayusculas * 1 + ignorar.Puntuacion * 2 + ignorar.Acentos * 4
                    + ignorar.Tipografia * 8)
                .arg(int(recorrido))
                .arg(int(comparado));
            const bool iguales
                = textos.Texto(datoUno, TLado::Recorrido) == textos.Texto(datoOtro, TLado::Comparado);
            QVERIFY2(textos.Iguales(datoUno, datoOtro) == iguales, qPrintable(caso));
            QVERIFY2(textos.EnBlanco(datoOtro, TLado::Comparado)
                    == textos.Texto(datoOtro, TLado::Comparado).isEmpty(),
                qPrintable(caso));
            // The hash is checked in one direction only: equal texts must share it, or a search by
            // hash would miss them. Different texts may also share one, so that is no failure.
            if (iguales)
                QVERIFY2(textos.Huella(datoUno, TLado::Recorrido)
                        == textos.Huella(datoOtro, TLado::Comparado),
                    qPrintable(caso));
            // as stored, a length is counted as it always was, malformed text included
            if (ignorar.Alguno() || otro.isValidUtf8())
                QVERIFY2(textos.Largo(datoOtro, TLado::Comparado)
                        == CantidadCaracteres(textos.Texto(datoOtro, TLado::Comparado)),
                    qPrintable(caso));
        }
    }

    void sinPerdidaDevuelveLosBytes()
    {
        QRandomGenerator azar(1611);
        for (int i = 0; i < 20000; ++i) {
            // From 0 to 11 bytes, left uninitialized because the loop below fills each of them.
            // With any value from 0 to 255, most of these arrays are not valid UTF-8.
            QByteArray bytes(static_cast<qsizetype>(azar.bounded(12)), Qt::Uninitialized);
            for (char& byte : bytes)
                byte = static_cast<char>(azar.bounded(256));
            const QString texto = TextoSinPerdida(DatoUtf8(bytes));
            // Getting the same bytes back proves that the text lost nothing: two different arrays
            // cannot have given one text, or BytesDe could not return both.
            QCOMPARE(BytesDe(texto), bytes);
            if (bytes.isValidUtf8())
                QCOMPARE(texto, QString::fromUtf8(bytes));
        }
    }
};

QTEST_GUILESS_MAIN(TestNormalizacion)
#include "test_normalizacion.moc"
