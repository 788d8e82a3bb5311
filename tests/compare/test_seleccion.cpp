/*
 * Builds lists of book boxes, passes them to ObtenerLibrosSeleccionados() and checks what it fills
 * in: the count, the ascending lists for each testament, the groups and one SQL condition per
 * group. The helpers make the input and reduce the groups to their sizes, so a table row needs
 * just book numbers and expected sizes. OrdenarLibros() is tested on its own at the end.
 */
#include "compare/SeleccionLibros.h"

#include <QtTest>

namespace {

// Each box is ticked and has an empty name, so results here depend on the book numbers alone.
QVector<TLibroLista> Marcados(const QVector<int>& libros)
{
    QVector<TLibroLista> cajas;
    for (const int libro : libros)
        cajas.append({ libro, true, QString() });
    return cajas;
}

// Both ends are included: Rango(40, 41) gives two books. It is empty when hasta is below desde.
QVector<int> Rango(int desde, int hasta)
{
    QVector<int> libros;
    for (int libro = desde; libro <= hasta; ++libro)
        libros.append(libro);
    return libros;
}

// Comparing this list checks the number of groups, their order and their sizes at once.
QVector<int> Tamanos(const TLibrosSeleccionados& seleccion)
{
    QVector<int> tamanos;
    for (const TIndices& grupo : seleccion.Grupos)
        tamanos.append(static_cast<int>(grupo.Libros.size()));
    return tamanos;
}

} // namespace

class TestSeleccion : public QObject {
    Q_OBJECT

private slots:
    void grupos_data()
    {
        QTest::addColumn<QVector<int>>("libros");
        QTest::addColumn<QVector<int>>("tamanos");

        QTest::newRow("17 en un grupo") << Rango(1, 17) << QVector<int> { 17 };
        // From 18 Old Testament books on, the list is cut in three; 17 still make a single group.
        QTest::newRow("18") << Rango(1, 18) << QVector<int> { 6, 6, 6 };
        // The remainder goes to the last group: 20 / 3 is 6, so 6 and 6 leave 8.
        QTest::newRow("20") << Rango(1, 20) << QVector<int> { 6, 6, 8 };
        QTest::newRow("39") << Rango(1, 39) << QVector<int> { 13, 13, 13 };
        // The 39 Old Testament books give 13 three times, while the 27 of the New Testament stay
        // together although they exceed 17.
        QTest::newRow("todos") << Rango(1, 66) << QVector<int> { 13, 13, 13, 27 };
        // Books 67 to 78 count with the Old Testament: 39 + 12 = 51, hence three groups of 17.
        QTest::newRow("con apocrifos") << Rango(1, 78) << QVector<int> { 17, 17, 17, 27 };
        // A testament without ticked books adds no empty group.
        QTest::newRow("solo el nuevo") << Rango(40, 41) << QVector<int> { 2 };
    }

    void grupos()
    {
        QFETCH(QVector<int>, libros);
        QFETCH(QVector<int>, tamanos);
        TLibrosSeleccionados seleccion;
        ObtenerLibrosSeleccionados(Marcados(libros), seleccion);
        QCOMPARE(seleccion.Cantidad, libros.size());
        QCOMPARE(Tamanos(seleccion), tamanos);
        QCOMPARE(seleccion.Condiciones.size(), seleccion.Grupos.size());
        // the groups split the ascending lists without gaps or overlaps
        TNumerosLibro unidos;
        for (const TIndices& grupo : seleccion.Grupos)
            unidos += grupo.Libros;
        // The joined order is by testament, not by number: with apocrypha, 67 to 78 come before 40
        // to 66.
        QCOMPARE(unidos, seleccion.LibrosAntiguoTestamento + seleccion.LibrosNuevoTestamento);
    }

    void condicionesYOrden()
    {
        // 1 Esdras (74) is shown before Ester (17), Tobías (67) before Nehemías (16)
        QVector<TLibroLista> cajas = Marcados({ 1, 74, 17, 67, 16, 40, 41 });
        // An unticked box in the middle must leave no trace, so the count below is 7 with eight
        // boxes.
        cajas.insert(1, { 2, false, QString() });
        TLibrosSeleccionados seleccion;
        ObtenerLibrosSeleccionados(cajas, seleccion);
        QCOMPARE(seleccion.Cantidad, 7);
        // Libros is ordered by number across both testaments, so 67 and 74 come last here but
        // follow 17 in the Old Testament list.
        QCOMPARE(seleccion.Libros, (TNumerosLibro { 1, 16, 17, 40, 41, 67, 74 }));
        QCOMPARE(seleccion.LibrosAntiguoTestamento, (TNumerosLibro { 1, 16, 17, 67, 74 }));
        QCOMPARE(seleccion.LibrosNuevoTestamento, (TNumerosLibro { 40, 41 }));
        // The texts are compared literally, including the two blanks after "where". Five and two
        // books are too few to split, so each testament gives one condition.
        QCOMPARE(seleccion.Condiciones,
            (QStringList {
                u"where  [Book ID] in (1,16,17,67,74)"_qs, u"where  [Book ID] in (40,41)"_qs }));
    }

    void ningunoMarcado()
    {
        QVector<TLibroLista> cajas { { 1, false, QString() } };
        TLibrosSeleccionados seleccion;
        ObtenerLibrosSeleccionados(cajas, seleccion);
        QCOMPARE(seleccion.Cantidad, 0);
        // With nothing ticked there is no group, and so no condition with an empty "in ()" list.
        QVERIFY(seleccion.Grupos.isEmpty());
    }

    void ordenar()
    {
        // The repeated 3 must survive: sorting does not remove duplicates.
        TNumerosLibro libros { 9, 3, 3, 1, 78 };
        OrdenarLibros(libros);
        QCOMPARE(libros, (TNumerosLibro { 1, 3, 3, 9, 78 }));
        TNumerosLibro vacia;
        OrdenarLibros(vacia);
        QVERIFY(vacia.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSeleccion)
#include "test_seleccion.moc"
