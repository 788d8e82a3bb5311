/*
 * Checks the pieces a comparison report is made of: numbers, dates and durations written with
 * regional separators, the percentage by which one text is longer than another, the wording of
 * each kind of finding, and the saved file. The tests of wording hand an informe a TVentanaFalsa
 * in place of a window and then read back the lines and the difference flag that window kept. Most
 * expected texts are the built-in Spanish ones, so a change of wording there shows up here.
 */
#include "VentanaFalsa.h"
#include "compare/ArchivoInforme.h"
#include "compare/FormatoRegional.h"
#include "compare/InformeComparacion.h"
#include "compare/PorcentajeLargo.h"
#include "modules/Dato.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Windows1252.h"

#include <QTemporaryDir>
#include <QtTest>

using Constantes::Msj;

// Regional is shared by the tests and not reset between them: porcentaje() and
// formasDeLosHallazgos() set its decimal separator themselves before relying on it, while the
// dates and durations expected elsewhere hold no decimal.
class TestInforme : public QObject {
    Q_OBJECT

    TFormatoRegional Regional;

private slots:
    // Qt Test runs this before each test function and each data row, so a text replaced with
    // FijarTexto does not reach the next test.
    void init() { Constantes::RestaurarTextosIncorporados(); }

    void porcentaje_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("texto");
        QTest::newRow("25") << 25.0 << u"."_qs << u"25.00"_qs;
        QTest::newRow("1500 sin separador de miles") << 1500.0 << u","_qs << u"1500,00"_qs;
        QTest::newRow("redondeo") << 100.0 / 3 << u"."_qs << u"33.33"_qs;
        // 3.125 is exact in binary, a true tie: rounding half to even would give 3.12.
        QTest::newRow("mitad hacia arriba") << 3.125 << u"."_qs << u"3.13"_qs;
        QTest::newRow("menos de uno") << 0.5 << u","_qs << u"0,50"_qs;
    }

    void porcentaje()
    {
        QFETCH(double, valor);
        QFETCH(QString, decimal);
        QFETCH(QString, texto);
        Regional.SeparadorDecimal = decimal.at(0);
        QCOMPARE(FormatoRegional::Porcentaje(valor, Regional), texto);
    }

    void fechaYDuracion()
    {
        TFormatoRegional puntos { u',', u'.', u'.' };
        const QDateTime momento(QDate(2027, 3, 5), QTime(9, 7, 59));
        // The 59 seconds are cut, not rounded up to 09:08.
        QCOMPARE(FormatoRegional::FechaHora(momento, Regional), u"05/03/2027 09:07"_qs);
        QCOMPARE(FormatoRegional::FechaHora(momento, puntos), u"05.03.2027 09.07"_qs);
        // 67,999 ms is 1 minute and 7.999 seconds; the part of a second is dropped.
        QCOMPARE(FormatoRegional::Duracion(67'999, Regional), u"00:01:07"_qs);
        // 25 h 1 min 7 s is written as 01.01.07: the hours start again from zero after 24.
        const qint64 veinticincoHoras = ((25 * 60 + 1) * 60 + 7) * 1000LL;
        QCOMPARE(FormatoRegional::Duracion(veinticincoHoras, puntos), u"01.01.07"_qs);
    }

    void separadoresDelLugar_data()
    {
        QTest::addColumn<QLocale>("lugar");
        QTest::addColumn<QString>("fechaHora");
        // "d MMM yyyy" names no separator for a numeric date: the C locale's own "/" stands
        QTest::newRow("C") << QLocale::c() << u"05/03/2027 09:07"_qs;
        QTest::newRow("es_AR") << QLocale(u"es_AR"_qs) << u"05/03/2027 09:07"_qs;
        QTest::newRow("de_DE") << QLocale(u"de_DE"_qs) << u"05.03.2027 09:07"_qs;
        QTest::newRow("fi_FI") << QLocale(u"fi_FI"_qs) << u"05.03.2027 09.07"_qs;
    }

    void separadoresDelLugar()
    {
        QFETCH(QLocale, lugar);
        const QDateTime momento(QDate(2027, 3, 5), QTime(9, 7, 59));
        // The separators come from the locale, but the order stays day, month, year with two-digit
        // day and month.
        QTEST(FormatoRegional::FechaHora(momento, TFormatoRegional::DelLugar(lugar)), "fechaHora");
    }

    void largo_data()
    {
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("comparar");
        QTest::addColumn<double>("porcentaje");
        // One character more over the origin's four: 1 / 4 = 25 %. A shorter text gives 0, not a
        // negative number, and so does an empty origin, which could not be divided by.
        QTest::newRow("mas largo") << u"abcd"_qs << u"abcde"_qs << 25.0;
        QTest::newRow("mas corto") << u"abcd"_qs << u"abc"_qs << 0.0;
        QTest::newRow("igual de largo") << u"abcd"_qs << u"dcba"_qs << 0.0;
        QTest::newRow("origen vacio") << QString() << u"abc"_qs << 0.0;
        // Nine characters against seven, 2 / 7 of the origin: the accented letter counts as one,
        // not as its two UTF-8 bytes.
        QTest::newRow("acentos") << u"canción"_qs << u"canciónes"_qs << 200.0 / 7;
        // one character outside the basic plane is two UTF-16 units
        QTest::newRow("fuera del plano basico") << u"ab"_qs << u"ab\U0001D11E"_qs << 50.0;
    }

    void largo()
    {
        QFETCH(QString, origen);
        QFETCH(QString, comparar);
        QFETCH(double, porcentaje);
        QCOMPARE(PorcentajeDiferenciaLargo(CantidadCaracteres(origen), CantidadCaracteres(comparar)),
            porcentaje);
    }

    void formasDeLosHallazgos()
    {
        TVentanaFalsa ventana;
        TDatosComparacion datos;
        Regional.SeparadorDecimal = u',';
        TInformeComparacion informe(ventana, datos, Regional);
        const QString a = u"RV"_qs;
        // The values are kind, book, chapter, verse and percentage, with 0 for those the kind does
        // not use.
        informe.EscribirHallazgo({ TTipoHallazgo::LibroInexistente, 8, 0, 0, 0 }, a);
        informe.EscribirHallazgo({ TTipoHallazgo::CapituloInexistente, 1, 50, 0, 0 }, a);
        informe.EscribirHallazgo({ TTipoHallazgo::VersiculoInexistente, 1, 2, 25, 0 }, a);
        informe.EscribirHallazgo({ TTipoHallazgo::VersiculoDuplicado, 1, 1, 1, 0 }, a);
        informe.EscribirHallazgo({ TTipoHallazgo::VersiculoEnBlanco, 1, 1, 2, 0 }, a);
        informe.EscribirHallazgo({ TTipoHallazgo::VersiculoDistinto, 1, 1, 3, 0 }, a);
        informe.EscribirHallazgo({ TTipoHallazgo::DistintoEnPorcentaje, 66, 22, 21, 12.5 }, a);
        QCOMPARE(ventana.Textos(),
            (QStringList { u"RV: Rut no existe"_qs, u"RV: Génesis 50 no existe"_qs,
                u"RV: Génesis 2:25 no existe"_qs, u"RV: Génesis 1:1 está duplicado"_qs,
                u"RV: Génesis 1:2 está en blanco"_qs, u"RV: Génesis 1:3 es distinto"_qs,
                u"RV: Apocalipsis 22:21 es distinto en un 12,50%"_qs }));
        // The line keeps the finding's place beside its text, and 0 marks a chapter or verse it
        // does not name.
        QCOMPARE(ventana.Lineas.at(0).Capitulo, 0);
        QCOMPARE(ventana.Lineas.at(1).Versiculo, 0);
        QCOMPARE(ventana.Lineas.at(2).Versiculo, 25);
        QVERIFY(ventana.Diferencias.HayDiferencias());
    }

    void cancelacionYDuracionNoSonHallazgos()
    {
        TVentanaFalsa ventana;
        TDatosComparacion datos;
        datos.OrigenConApocrifos = true;
        TInformeComparacion informe(ventana, datos, Regional);
        informe.EscribirCancelacion(74);
        informe.EscribirDuracion(1000);
        // Each of the two notices comes after an empty line, and neither sets the difference flag.
        QCOMPARE(ventana.Textos(),
            (QStringList { QString(),
                u"El usuario canceló el porceso de comparación en el libro: 1 Esdras"_qs, QString(),
                u"El proceso de comparación tardó: 00:00:01"_qs }));
        QVERIFY(!ventana.Diferencias.HayDiferencias());
    }

    void textoDelIdiomaSinMarcador()
    {
        // With no marker for the book's name, the text is written as it stands instead of failing.
        Constantes::FijarTexto(Msj::USUARIOCANCELOCOMPARACION, u"Cancelled."_qs);
        TVentanaFalsa ventana;
        TDatosComparacion datos;
        TInformeComparacion informe(ventana, datos, Regional);
        informe.EscribirCancelacion(1);
        QCOMPARE(ventana.Textos().last(), u"Cancelled."_qs);
    }

    void textoDelIdiomaInvalidoFalla()
    {
        Constantes::FijarTexto(Msj::PROCESOCOMPARACIONTARDO, u"Took %d"_qs);
        TVentanaFalsa ventana;
        TDatosComparacion datos;
        TInformeComparacion informe(ventana, datos, Regional);
        // FijarTexto takes the text without complaint; the error is raised only when the line is
        // written.
        QVERIFY_THROWS_EXCEPTION(ErrorFormato, informe.EscribirDuracion(0));
    }

    // A report far longer than one write: every line whole, in order, CR LF after each, and a
    // character Windows-1252 lacks as "?".
    void guardarInformeLargo()
    {
        TLineasInforme lineas;
        QByteArray esperado;
        for (int i = 0; i < 20000; ++i) {
            // Every seventh line is empty and must still leave its own CR LF. The dash and € exist
            // in Windows-1252, the three Cyrillic letters do not.
            const QString linea = i % 7 == 0 ? QString() : u"Génesis %1:1 es distinto — Мир €"_qs.arg(i);
            lineas.Agregar(linea);
            esperado += Windows1252::Codificar(linea) + "\r\n";
        }
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(u"informe.txt"_qs);
        GuardarLineasInforme(ruta, lineas, {});
        QFile archivo(ruta);
        // Opened without QIODevice::Text, which would turn CR LF into LF on reading.
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        QVERIFY(esperado.size() > 256 * 1024);
        QCOMPARE(archivo.readAll(), esperado);
    }
};

// No GUI application is created, so the tests run without a display.
QTEST_GUILESS_MAIN(TestInforme)
#include "test_informe.moc"
