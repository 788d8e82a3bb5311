/*
 * Checks the two book catalogues that LibrosCanonicos and LibrosConApocrifos return: their sizes,
 * the step from an order number to a book number, and the fields DatosLibro gives for a book. A
 * book keeps its number in both catalogues, while its order number depends on the catalogue it is
 * looked up in. The tests share no state and can run in any sequence.
 */
#include "modules/LibrosBiblia.h"

#include <QtTest>

class TestCatalogo : public QObject {
    Q_OBJECT

private slots:
    void tamanos()
    {
        QCOMPARE(LibrosCanonicos().size(), 66);
        QCOMPARE(LibrosConApocrifos().size(), 78);
    }

    void canonicosEnSuOrden()
    {
        for (int k = 1; k <= 66; ++k)
            QCOMPARE(PosicionPorOrden(LibrosCanonicos(), static_cast<quint8>(k)), k);
    }

    // The apocrypha shift the order: Ester is book 17 in both catalogues but comes 21st here, and
    // 1 Esdras, book 74, takes place 17.
    void posicionConApocrifos_data()
    {
        QTest::addColumn<int>("orden");
        QTest::addColumn<int>("libro");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("1 Esdras") << 17 << 74 << QString::fromUtf8("1 Esdras");
        QTest::newRow("Ester") << 21 << 17 << QString::fromUtf8("Ester");
        QTest::newRow("Manasés") << 28 << 78 << QString::fromUtf8("Oración de Manasés");
        QTest::newRow("Apocalipsis") << 78 << 66 << QString::fromUtf8("Apocalipsis");
        QTest::newRow("Tobías") << 19 << 67 << QString::fromUtf8("Tobías");
    }

    void posicionConApocrifos()
    {
        QFETCH(int, orden);
        QFETCH(int, libro);
        QFETCH(QString, nombre);
        QCOMPARE(PosicionPorOrden(LibrosConApocrifos(), static_cast<quint8>(orden)), libro);
        QCOMPARE(DatosLibro(LibrosConApocrifos(), libro).Nombre, nombre);
    }

    void cadaOrdenUnaVez()
    {
        // A set drops repeats, so a size equal to the catalogue's proves that no two books share
        // an order number.
        for (const TCatalogoLibros* catalogo : {&LibrosCanonicos(), &LibrosConApocrifos()}) {
            QSet<int> vistos;
            for (const TDatosLibro& libro : *catalogo)
                vistos.insert(libro.Orden);
            QCOMPARE(vistos.size(), catalogo->size());
            QVERIFY(!vistos.contains(0));
        }
    }

    void diferenciasEntreCatalogos()
    {
        QCOMPARE(DatosLibro(LibrosCanonicos(), 22).Abreviatura, u"Can"_qs);
        QCOMPARE(DatosLibro(LibrosConApocrifos(), 22).Abreviatura, u"Cnt"_qs);
        QCOMPARE(DatosLibro(LibrosCanonicos(), 37).Clave, u"AGEO"_qs);
        QCOMPARE(DatosLibro(LibrosConApocrifos(), 70).Clave, u"ECLESIASTICO"_qs);
        QCOMPARE(DatosLibro(LibrosConApocrifos(), 69).Clave, u"SABIDURIA"_qs);
        QCOMPARE(DatosLibro(LibrosConApocrifos(), 67).Testamento, u"A"_qs);
        QCOMPARE(DatosLibro(LibrosCanonicos(), 40).Testamento, u"N"_qs);
        for (int n = 1; n <= 66; ++n) {
            QCOMPARE(DatosLibro(LibrosCanonicos(), n).Nombre, DatosLibro(LibrosConApocrifos(), n).Nombre);
            QCOMPARE(DatosLibro(LibrosCanonicos(), n).Clave, DatosLibro(LibrosConApocrifos(), n).Clave);
        }
    }

    void nombreCortadoA20()
    {
        // The book is copied into a local, so the cut below does not reach the catalogue.
        TDatosLibro libro = DatosLibro(LibrosCanonicos(), 1);
        FijarNombreLibro(libro, u"Veinticinco caracteres xx"_qs);
        // The text has 25 characters and the first 20 stay, even though that splits the second
        // word.
        QCOMPARE(libro.Nombre, u"Veinticinco caracter"_qs);
    }
};

QTEST_GUILESS_MAIN(TestCatalogo)
#include "test_catalogo.moc"
