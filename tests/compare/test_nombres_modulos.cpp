// What the window and the exports call each of two modules.
#include "compare/NombresModulos.h"

#include <QtTest>

// Each row gives two modules and the name expected for the first, which grows only as far as
// needed to tell it from the second: abbreviation, then file name, then folders taken from the end
// of the path.
class TestNombresModulos : public QObject {
    Q_OBJECT

private slots:
    void nombre_data()
    {
        QTest::addColumn<QString>("abreviatura");
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("abreviaturaOtro");
        QTest::addColumn<QString>("rutaOtro");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("abreviaturas distintas") << "RV60"
                                                << "/m/a.bblx"
                                                << "RV09"
                                                << "/m/b.bblx"
                                                << "RV60";
        QTest::newRow("una abreviatura") << "RV"
                                         << "/m/a.bblx"
                                         << "RV"
                                         << "/m/b.bblx"
                                         << "a.bblx (e-Sword 9)";
        // Abbreviation and file name are both equal here, so the parent folder joins the name:
        // viejo against nuevo.
        QTest::newRow("un nombre de archivo") << "RV"
                                              << "/m/viejo/RV.bblx"
                                              << "RV"
                                              << "/m/nuevo/RV.bblx"
                                              << "viejo/RV.bblx (e-Sword 9)";
        // One folder is not enough, since both paths end in c/RV.bblx; the next one up, b against
        // d, settles it.
        QTest::newRow("carpetas de un nombre") << "RV"
                                               << "/a/b/c/RV.bblx"
                                               << "RV"
                                               << "/a/d/c/RV.bblx"
                                               << "b/c/RV.bblx (e-Sword 9)";
        // The first path runs out of folders while it still matches the end of the other, so the
        // name stops at m/RV.bblx.
        QTest::newRow("una ruta dentro de la otra") << "RV"
                                                    << "/m/RV.bblx"
                                                    << "RV"
                                                    << "/n/m/RV.bblx"
                                                    << "m/RV.bblx (e-Sword 9)";
    }

    void nombre()
    {
        QFETCH(QString, abreviatura);
        QFETCH(QString, ruta);
        QFETCH(QString, abreviaturaOtro);
        QFETCH(QString, rutaOtro);
        const TModuloNombrado modulo { abreviatura, ruta, TFormatoBiblia::fbESword9 };
        // The two formats differ so that the "(e-Sword 9)" of the expected names can be seen to
        // come from the module being named.
        const TModuloNombrado otro { abreviaturaOtro, rutaOtro, TFormatoBiblia::fbMySword };
        QTEST(NombreModulo(modulo, otro), "nombre");
    }
};

QTEST_GUILESS_MAIN(TestNombresModulos)
#include "test_nombres_modulos.moc"
