/*
 * Checks that a comparison of two Bibles lists a verse found under another number as moved, in
 * place of the difference or absence it would otherwise list. Verses are built as plain lists and
 * put on the two sides of a TCorridaPrueba; Ejecutar runs the comparison, and the lines in Ventana
 * and the findings in Resultado are matched against literal expected values. The broad tests share
 * one planted pair, whose second Bible is derived from the first, while the small cases write both
 * sides by hand. Verses, options, marked books and the cancel point have to be set before
 * Ejecutar.
 */
#include "CorridaPrueba.h"
#include "compare/VistaVersiculo.h"
#include "texts/Constantes.h"

#include <QtTest>

#include <functional>

namespace {

// The text is a QVariant so that a row can also store a verse with no value: the failing run below
// passes QVariant() here.
TVersiculoPrueba V(int libro, int capitulo, int versiculo, const QVariant& texto)
{
    return { libro, capitulo, versiculo, texto };
}

// A chapter of one book, verse n holding the n-th text.
QVector<TVersiculoPrueba> Capitulo(int libro, int capitulo, const QStringList& textos)
{
    QVector<TVersiculoPrueba> versiculos;
    // The list index counts from 0 and verses from 1, so the first text becomes verse 1. An empty
    // list gives a chapter with no verses.
    for (qsizetype i = 0; i < textos.size(); ++i)
        versiculos.append(V(libro, capitulo, static_cast<int>(i) + 1, textos.at(i)));
    return versiculos;
}

// These numbers have to agree with the book names in the expected lines: book 19 is printed as
// Salmos, 45 as Romanos.
constexpr int Salmos = 19;
constexpr int Joel = 29;
constexpr int Malaquias = 39;
constexpr int Romanos = 45;

// Chapters of the four books as an English Bible numbers them: Salmos 1 to 3, Joel 1 to 3,
// Malaquías 1 to 4, Romanos 14 to 16; each text names its place.
QVector<TVersiculoPrueba> Ingles()
{
    // A position in the inner list is the chapter number less one, and the value is its count of
    // verses. Romanos therefore needs thirteen zeros ahead of 23, 33 and 27 to make them chapters
    // 14 to 16; a zero adds no verse.
    const QVector<std::pair<int, QVector<int>>> libros { { Salmos, { 6, 12, 8 } },
        { Joel, { 20, 32, 21 } }, { Malaquias, { 14, 17, 18, 6 } },
        { Romanos, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 23, 33, 27 } } };
    QVector<TVersiculoPrueba> versiculos;
    for (const auto& [libro, capitulos] : libros) {
        for (qsizetype c = 0; c < capitulos.size(); ++c) {
            // The text is built from book, chapter and verse, so no two verses share one. That
            // lets a moved verse be found at exactly one place on the other side.
            for (int v = 1; v <= capitulos.at(c); ++v)
                versiculos.append(
                    V(libro, int(c) + 1, v, u"Texto de %1 %2:%3."_qs.arg(libro).arg(c + 1).arg(v)));
        }
    }
    return versiculos;
}

// Where a Spanish Bible has each English verse: Malaquías 4:1-6 at 3:19-24, Joel 2:28-32 at
// 3:1-5 and Joel 3 as 4, Romanos 16:25-27 at 14:24-26, and Salmos 3 one verse down, after
// its title.
TVersiculoPrueba Espanol(const TVersiculoPrueba& ingles)
{
    // The copy keeps the text, which still names the English place after the numbers change. That
    // text is what ties the two sides together.
    TVersiculoPrueba v = ingles;
    // The branches exclude each other, so a verse is renumbered once: Joel 2:28 becomes 3:1 and is
    // not then pushed on to chapter 4 by the rule for Joel 3. The offsets continue the count of
    // the chapter that receives the verses: Malaquías 3 ends at 18, so 4:1 lands on 1 + 18 = 19,
    // and Romanos 14 ends at 23, so 16:25 lands on 24.
    if (v.Libro == Malaquias && v.Capitulo == 4) {
        v.Capitulo = 3;
        v.Versiculo += 18;
    } else if (v.Libro == Joel && v.Capitulo == 2 && v.Versiculo >= 28) {
        v.Capitulo = 3;
        v.Versiculo -= 27;
    } else if (v.Libro == Joel && v.Capitulo == 3) {
        v.Capitulo = 4;
    } else if (v.Libro == Romanos && v.Capitulo == 16 && v.Versiculo >= 25) {
        v.Capitulo = 14;
        v.Versiculo -= 1;
    } else if (v.Libro == Salmos && v.Capitulo == 3) {
        v.Versiculo += 1;
    }
    return v;
}

// Orders by book, then chapter, then verse. std::sort does not keep the order of equal keys, so
// verses stored twice under one number could come out either way; ReinaValera makes no such pair.
QVector<TVersiculoPrueba> EnOrden(QVector<TVersiculoPrueba> versiculos)
{
    std::sort(versiculos.begin(), versiculos.end(), [](const auto& a, const auto& b) {
        return std::tie(a.Libro, a.Capitulo, a.Versiculo) < std::tie(b.Libro, b.Capitulo, b.Versiculo);
    });
    return versiculos;
}

// Renumbering leaves the list out of order, with Romanos 14:24-26 still behind chapter 16, and the
// psalm's title is appended after the last book. The title takes the place 3:1, left free because
// Espanol moved the psalm's eight verses to 2-9. Sorting comes last, once the list is complete.
QVector<TVersiculoPrueba> ReinaValera()
{
    QVector<TVersiculoPrueba> versiculos;
    for (const TVersiculoPrueba& ingles : Ingles())
        versiculos.append(Espanol(ingles));
    versiculos.append(V(Salmos, 3, 1, u"Salmo de David, cuando huía de delante de Absalón su hijo."_qs));
    return EnOrden(versiculos);
}

// Only the compared side is given an abbreviation here; the source keeps the one the run starts
// with, printed as UNO in the expected lines.
void Planto(TCorridaPrueba& corrida)
{
    corrida.Origen.Versiculos = Ingles();
    corrida.Comparar.Versiculos = ReinaValera();
    corrida.Comparar.Abreviatura = u"RVA"_qs;
    corrida.Datos.Opciones = TCorridaPrueba::Todas();
    // Has to follow the assignment above, which replaces the whole set of options and would undo
    // it.
    corrida.Datos.Opciones.DetectarDesplazados = true;
    corrida.Marcar({ Salmos, Joel, Malaquias, Romanos });
}

} // namespace

// Qt Test runs the private slots as tests, except init and the ones ending in _data, which supply
// the rows for the slot of the same name.
class TestDesplazados : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. The expected
    // lines are literal, so the program's texts have to be the built-in ones whatever ran earlier.
    void init() { Constantes::RestaurarTextosIncorporados(); }

    // The verses of each tradition where the other numbers them: one line for each run, in
    // both directions; the psalm's title, found nowhere, keeps its line.
    void parPlantado()
    {
        TCorridaPrueba corrida;
        Planto(corrida);
        corrida.Ejecutar();
        QVERIFY(corrida.Ventana.Errores.isEmpty());
        // The abbreviation at the start of a line names the module that was searched, and the
        // place before "está en" belongs to the other one. RVA lines thus give the source's
        // numbers first, and UNO lines those of the compared Bible. The five runs come in book
        // order in each pass, and the title's line stands just before the psalm's run in the
        // second.
        QCOMPARE(corrida.Ventana.Hallazgos(),
            (QStringList { u"RVA: Salmos 3:1-8 está en 3:2-9"_qs,
                u"RVA: Joel 2:28-32 está en 3:1-5"_qs, u"RVA: Joel 3:1-21 está en 4:1-21"_qs,
                u"RVA: Malaquías 4:1-6 está en 3:19-24"_qs,
                u"RVA: Romanos 16:25-27 está en 14:24-26"_qs, u"UNO: Salmos 3:1 es distinto"_qs,
                u"UNO: Salmos 3:2-9 está en 3:1-8"_qs, u"UNO: Joel 3:1-5 está en 2:28-32"_qs,
                u"UNO: Joel 4:1-21 está en 3:1-21"_qs, u"UNO: Malaquías 3:19-24 está en 4:1-6"_qs,
                u"UNO: Romanos 14:24-26 está en 16:25-27"_qs }));

        // without the option, the walk's own lines, as always
        TCorridaPrueba sin;
        Planto(sin);
        sin.Datos.Opciones.DetectarDesplazados = false;
        sin.Ejecutar();
        const QStringList lineas = sin.Ventana.Hallazgos();
        // The first five terms are the pass over the source: 8 verses of Salmos 3, 5 of Joel 2, 21
        // of Joel 3, one line for the absent Malaquías 4 and 3 verses of Romanos 16, or 38. The
        // other five are the pass back: 9 of Salmos 3, 5 of Joel 3, one line for the absent Joel
        // 4, 6 of Malaquías 3 and 3 of Romanos 14, or 24. A missing chapter counts once however
        // many verses it has.
        QCOMPARE(lineas.size(), 8 + 5 + 21 + 1 + 3 + 9 + 5 + 1 + 6 + 3);
        QCOMPARE(lineas.first(), u"RVA: Salmos 3:1 es distinto"_qs);
        QVERIFY(lineas.contains(u"RVA: Malaquías 4 no existe"_qs));
        QVERIFY(lineas.contains(u"UNO: Joel 4 no existe"_qs));
    }

    // The verse view of a run shows its verses where each module has them.
    void vistaDeUnaCorrida_data()
    {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QStringList>("origen");
        QTest::addColumn<QStringList>("comparar");
        QTest::newRow("primera pasada") << u"RVA: Malaquías 4:1-6 está en 3:19-24"_qs
            << QStringList { u"4:1"_qs, u"4:2"_qs, u"4:3"_qs, u"4:4"_qs, u"4:5"_qs, u"4:6"_qs }
            << QStringList { u"3:19"_qs, u"3:20"_qs, u"3:21"_qs, u"3:22"_qs, u"3:23"_qs, u"3:24"_qs };
        // In the pass back the roles turn round: the view's Origen side holds the places of the
        // compared Bible, 14:24-26, and Comparar those of the source, 16:25-27.
        QTest::newRow("pasada inversa") << u"UNO: Romanos 14:24-26 está en 16:25-27"_qs
            << QStringList { u"14:24"_qs, u"14:25"_qs, u"14:26"_qs }
            << QStringList { u"16:25"_qs, u"16:26"_qs, u"16:27"_qs };
    }

    void vistaDeUnaCorrida()
    {
        QFETCH(QString, linea);
        QFETCH(QStringList, origen);
        QFETCH(QStringList, comparar);
        TCorridaPrueba corrida;
        Planto(corrida);
        corrida.Ejecutar();
        const QStringList textos = corrida.Ventana.Textos();
        // The finding is looked up by its printed line, through the index it keeps into the
        // window's texts. The pointer refers to an element of Resultado.Hallazgos, so it is valid
        // only while corrida lives and that list is unchanged.
        const THallazgo* hallazgo = nullptr;
        for (const THallazgo& h : corrida.Resultado.Hallazgos) {
            if (textos.at(h.Linea) == linea)
                hallazgo = &h;
        }
        // QVERIFY returns from the test on failure, so the pointer is not followed below when no
        // finding has the line.
        QVERIFY(hallazgo);
        TLecturaVersiculos lectura(corrida.Biblias);
        const TVistaVersiculo vista = VistaVersiculo(corrida.Biblias, lectura, corrida.Resultado, *hallazgo);
        QVERIFY(!vista.UnVersiculo);
        // Cuts the reference out of the line: the 5 skipped characters are the abbreviation, colon
        // and space. For "RVA: Malaquías 4:1-6 está en 3:19-24" the word "está" is preceded by a
        // space at index 20, so 15 characters remain, "Malaquías 4:1-6".
        QCOMPARE(vista.Referencia, linea.mid(5, linea.indexOf(u" está"_qs) - 5));
        const auto lugares = [](const TLadoVersiculo& lado) {
            QStringList lugares;
            for (const TFilaVersiculo& fila : lado.Filas)
                lugares.append(u"%1:%2"_qs.arg(fila.Capitulo).arg(fila.Versiculo));
            return lugares;
        };
        // These two comparisons also fix the number of rows on each side. Both lists of a data row
        // have the same length, so the loop below can index Comparar with the indexes of Origen.
        QCOMPARE(lugares(vista.Origen), origen);
        QCOMPARE(lugares(vista.Comparar), comparar);
        // both sides read the same text, as the run compared them
        for (qsizetype i = 0; i < vista.Origen.Filas.size(); ++i)
            QCOMPARE(vista.Origen.Filas.at(i).Texto, vista.Comparar.Filas.at(i).Texto);
    }

    void casos_data()
    {
        QTest::addColumn<QVector<TVersiculoPrueba>>("origen");
        QTest::addColumn<QVector<TVersiculoPrueba>>("comparar");
        QTest::addColumn<TOpcionesComparacion>("opciones");
        QTest::addColumn<QStringList>("hallazgos");
        TOpcionesComparacion opciones { true, false, true, false, false, false };
        // Set before the copies are taken, so the three variants below search for moved verses
        // too. Each then adds a single concern of its own.
        opciones.DetectarDesplazados = true;
        TOpcionesComparacion conBlancos = opciones;
        conBlancos.DetectarVersiculosBlanco = true;
        TOpcionesComparacion conReglas = opciones;
        conReglas.Ignorar = { true, true };
        TOpcionesComparacion conPorcentaje = opciones;
        conPorcentaje.PorcentajeLargo = true;
        conPorcentaje.TextoPorcentaje = u"10"_qs;
        const QStringList abcd { u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs };

        // A run needs both places to advance together. Here the source goes from 1:1 to 1:2 while
        // the found place goes back from 1:2 to 1:1, so there are two lines and not one.
        QTest::newRow("intercambiados") << Capitulo(1, 1, { u"a"_qs, u"b"_qs })
                                        << Capitulo(1, 1, { u"b"_qs, u"a"_qs }) << opciones
                                        << QStringList { u"DOS: Génesis 1:1 está en 1:2"_qs,
                                               u"DOS: Génesis 1:2 está en 1:1"_qs };
        // the text stands where the walked module has it too: the book only repeats it
        QTest::newRow("texto repetido en su lugar")
            << Capitulo(1, 1, { u"a"_qs, u"b"_qs, u"x"_qs, u"b"_qs })
            << Capitulo(1, 1, { u"a"_qs, u"c"_qs, u"x"_qs, u"b"_qs }) << opciones
            << QStringList { u"DOS: Génesis 1:2 es distinto"_qs };
        // The chapter's own line stays because 2:3, "z", is found nowhere; the two verses that
        // were found follow it as a run.
        QTest::newRow("capitulo que falta, hallado en parte")
            << Capitulo(1, 1, abcd) + Capitulo(1, 2, { u"x"_qs, u"y"_qs, u"z"_qs })
            << Capitulo(1, 1, abcd + QStringList { u"x"_qs, u"y"_qs }) << opciones
            << QStringList { u"DOS: Génesis 2 no existe"_qs, u"DOS: Génesis 2:1-2 está en 1:5-6"_qs };
        // With both verses of chapter 2 found, the line for the missing chapter goes away. Their
        // places, 1:6 and 1:2, do not follow one another, so each verse has a line of its own,
        // while b, c and d make one run a verse further down.
        QTest::newRow("capitulo que falta, hallado en dos tramos")
            << Capitulo(1, 1, abcd) + Capitulo(1, 2, { u"x"_qs, u"y"_qs })
            << Capitulo(1, 1, { u"a"_qs, u"y"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"x"_qs }) << opciones
            << QStringList { u"DOS: Génesis 1:2-4 está en 1:3-5"_qs,
                   u"DOS: Génesis 2:1 está en 1:6"_qs, u"DOS: Génesis 2:2 está en 1:2"_qs };
        // The search stays within the book: "x" stands in book 2 of the compared side, yet 1:2 is
        // listed as absent.
        QTest::newRow("en otro libro no cuenta")
            << Capitulo(1, 1, { u"a"_qs, u"x"_qs }) << Capitulo(1, 1, { u"a"_qs }) + Capitulo(2, 1, { u"x"_qs })
            << opciones << QStringList { u"DOS: Génesis 1:2 no existe"_qs };
        QTest::newRow("un texto vacio no se busca")
            << Capitulo(1, 1, { u"a"_qs, QString(u""_qs) }) << Capitulo(1, 1, { u"a"_qs, u"b"_qs, QString(u""_qs) })
            << opciones << QStringList { u"DOS: Génesis 1:2 es distinto"_qs };
        // One verse may have two lines: 1:1 is listed for the blank it meets at its own number and
        // is also the start of the moved run.
        QTest::newRow("los demas hallazgos quedan")
            << Capitulo(1, 1, { u"a"_qs, u"b"_qs }) << Capitulo(1, 1, { QString(u""_qs), u"a"_qs, u"b"_qs })
            << conBlancos
            << QStringList { u"DOS: Génesis 1:1 está en blanco"_qs, u"DOS: Génesis 1:1-2 está en 1:2-3"_qs };
        // A place stored twice in the source is not reported as moved, although its text stands at
        // 1:2 on the other side. Each stored copy keeps its ordinary line.
        QTest::newRow("versiculo guardado dos veces en el origen")
            << QVector<TVersiculoPrueba> { V(1, 1, 1, u"a"_qs), V(1, 1, 1, u"a"_qs) }
            << Capitulo(1, 1, { u"c"_qs, u"a"_qs }) << opciones
            << QStringList { u"DOS: Génesis 1:1 es distinto"_qs, u"DOS: Génesis 1:1 es distinto"_qs };
        // The search compares texts as the rules leave them, so a verse that differs only in
        // letter case and signs is still found. "b" is nowhere on the other side and keeps its
        // line.
        QTest::newRow("leido con las reglas de texto")
            << Capitulo(1, 1, { u"Y dijo Dios: «Sea la luz»"_qs, u"b"_qs })
            << Capitulo(1, 1, { u"c"_qs, u"y dijo dios sea la luz"_qs }) << conReglas
            << QStringList { u"DOS: Génesis 1:1 está en 1:2"_qs, u"DOS: Génesis 1:2 es distinto"_qs };
        QTest::newRow("con porcentaje")
            << Capitulo(1, 1, { u"Texto uno"_qs, u"Texto dos largo"_qs })
            << Capitulo(1, 1, { u"Texto dos largo y más largo aún"_qs, u"Texto uno"_qs })
            << conPorcentaje << QStringList { u"DOS: Génesis 1:1 está en 1:2"_qs };
        // of the places a repeated text has, the one that goes on with the run
        QTest::newRow("repetidos siguen el tramo")
            << Capitulo(1, 1, { u"t"_qs, u"r"_qs })
            << Capitulo(1, 1, { u"x"_qs, u"y"_qs, u"r"_qs, u"t"_qs, u"r"_qs }) << opciones
            << QStringList { u"DOS: Génesis 1:1-2 está en 1:4-5"_qs };
    }

    void casos()
    {
        QFETCH(QVector<TVersiculoPrueba>, origen);
        QFETCH(QVector<TVersiculoPrueba>, comparar);
        QFETCH(TOpcionesComparacion, opciones);
        QFETCH(QStringList, hallazgos);
        TCorridaPrueba corrida;
        corrida.Origen.Versiculos = origen;
        corrida.Comparar.Versiculos = comparar;
        corrida.Datos.Opciones = opciones;
        // Only book 1 is compared, so verses in another book can matter only as places where a
        // text might be found.
        corrida.Marcar({ 1 });
        corrida.Ejecutar();
        QVERIFY(corrida.Ventana.Errores.isEmpty());
        QCOMPARE(corrida.Ventana.Hallazgos(), hallazgos);
    }

    // What a chapter held is written before the cancel line, and before a failure's end.
    void canceladaOFallida_data()
    {
        QTest::addColumn<QVector<TVersiculoPrueba>>("comparar");
        // Zero stands for the row that does not cancel but fails; the test also reads it to decide
        // how many errors to expect.
        QTest::addColumn<int>("cancelarEnEvento");
        QTest::addColumn<QStringList>("cola");
        QTest::newRow("cancelada") << Capitulo(1, 1, { u"x"_qs, u"b"_qs }) + Capitulo(1, 2, { u"c"_qs })
                                   << 2
                                   << QStringList { u"DOS: Génesis 1:1 es distinto"_qs, QString(),
                                          u"El usuario canceló el porceso de comparación en el libro: Génesis"_qs };
        // The second verse has no value, which ends the run with an error. The line already owed
        // for 1:1 still has to come out.
        QTest::newRow("fallida") << QVector<TVersiculoPrueba> { V(1, 1, 1, u"x"_qs), V(1, 1, 2, QVariant()) }
                                 << 0 << QStringList { u"DOS: Génesis 1:1 es distinto"_qs };
    }

    void canceladaOFallida()
    {
        QFETCH(QVector<TVersiculoPrueba>, comparar);
        QFETCH(int, cancelarEnEvento);
        QFETCH(QStringList, cola);
        TCorridaPrueba corrida;
        corrida.Origen.Versiculos = Capitulo(1, 1, { u"a"_qs, u"b"_qs }) + Capitulo(1, 2, { u"c"_qs });
        corrida.Comparar.Versiculos = comparar;
        corrida.Datos.Opciones = { false, false, true, false, false, false };
        // Comes after the braced assignment, which replaces the whole options value.
        corrida.Datos.Opciones.DetectarDesplazados = true;
        corrida.Ventana.CancelarEnEvento = cancelarEnEvento;
        corrida.Marcar({ 1 });
        corrida.Ejecutar();
        // A cancelled run is not an error; only the failing row leaves one.
        QCOMPARE(corrida.Ventana.Errores.size(), cancelarEnEvento == 0 ? 1 : 0);
        const QStringList textos = corrida.Ventana.Textos();
        // The findings start two lines below the heading. Only as many lines as the row lists are
        // compared, so what a run writes after them is not checked here.
        const qsizetype desde = textos.indexOf(u"Se encontró:"_qs) + 2;
        QCOMPARE(textos.mid(desde, cola.size()), cola);
    }
};

// Runs the tests without a graphical application. The moc file is included because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDesplazados)
#include "test_desplazados.moc"
