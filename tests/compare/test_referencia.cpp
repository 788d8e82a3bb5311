// "Ir a": a reference typed as the report writes it, and the finding nearest it.
#include "compare/ReferenciaBiblica.h"
#include "modules/LibrosBiblia.h"

#include <QtTest>

// QtTest pairs the slots by name: a function ending in _data fills a table, and the slot without
// the suffix runs once for each row.
class TestReferencia : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() before each row, so book names altered by an earlier row cannot change
    // what LeerReferencia() recognises in the next.
    void init() { RestaurarNombresLibros(); }

    void leer_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("apocrifos");
        // A part that was not typed reads as 0, so "Juan 3" gives "43 3 0" and "Juan" gives "43 0
        // 0".
        QTest::addColumn<QString>("leida"); // "libro capitulo versiculo", empty when none
        QTest::newRow("como el informe") << "Juan 3:16" << false << "43 3 16";
        QTest::newRow("capitulo") << "Juan 3" << false << "43 3 0";
        QTest::newRow("libro") << "Juan" << false << "43 0 0";
        QTest::newRow("numero en el nombre") << "1 Juan 2:1" << false << "62 2 1";
        // The leading 1 belongs to the name and the 2 starts the chapter, although no blank
        // separates them.
        QTest::newRow("sin blancos ni acentos") << "  1juan2:1 " << false << "62 2 1";
        QTest::newRow("abreviatura") << "1Ju 5" << false << "62 5 0";
        QTest::newRow("minusculas y acentos") << "genesis 1.1" << false << "1 1 1";
        QTest::newRow("comienzo que solo uno tiene") << "Apoc 22:21" << false << "66 22 21";
        // A beginning shared by several books is refused, not settled by taking the first match;
        // "Apoc" passes because one book alone starts so.
        QTest::newRow("comienzo de varios") << "Jo 1" << false << "";
        QTest::newRow("libro desconocido") << "Hechos de Pilato 1" << false << "";
        QTest::newRow("vacio") << "" << false << "";
        QTest::newRow("apocrifo en su catalogo") << "Tobías 1:1" << true << "67 1 1";
        // The text is the same as in the row above: the flag alone decides whether book 67 can be
        // found.
        QTest::newRow("apocrifo fuera de el") << "Tobías 1:1" << false << "";
    }

    void leer()
    {
        QFETCH(QString, texto);
        QFETCH(bool, apocrifos);
        const std::optional<TReferencia> referencia = LeerReferencia(texto, apocrifos);
        // A failed reading becomes an empty string, so rows that expect no reference compare
        // against "".
        const QString leida = referencia ? QStringLiteral("%1 %2 %3")
                                               .arg(referencia->Libro)
                                               .arg(referencia->Capitulo)
                                               .arg(referencia->Versiculo)
                                         : QString();
        QTEST(leida, "leida");
    }

    void masCercano_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("hallazgo");
        QTest::newRow("el mismo versiculo") << "Génesis 1:3" << 1;
        // Verse 2 has no finding; it lies between index 0 (1:1) and index 1 (1:3), and the later
        // one is taken.
        QTest::newRow("el siguiente") << "Génesis 1:2" << 1;
        // The finding {1, 2, 0} sorts before 2:7, yet it is the answer because its verse 0 stands
        // for the whole chapter. Plain "next in order" would give index 3.
        QTest::newRow("capitulo que falta cubre sus versiculos") << "Génesis 2:7" << 2;
        QTest::newRow("libro que falta cubre los suyos") << "Éxodo 40:38" << 3;
        QTest::newRow("un libro entero, desde su comienzo") << "Levítico" << 4;
        // Past the end the last index comes back; -1 is kept for an empty list.
        QTest::newRow("pasado el ultimo, el ultimo") << "Apocalipsis 1:1" << 4;
    }

    void masCercano()
    {
        const QVector<THallazgo> hallazgos { { TTipoHallazgo::VersiculoDistinto, 1, 1, 1 },
            { TTipoHallazgo::VersiculoDistinto, 1, 1, 3 },
            { TTipoHallazgo::CapituloInexistente, 1, 2, 0 },
            { TTipoHallazgo::LibroInexistente, 2, 0, 0 },
            { TTipoHallazgo::VersiculoEnBlanco, 3, 4, 5 } };
        // The pointers refer to elements of hallazgos, which is const and outlives them, so they
        // stay valid.
        QVector<const THallazgo*> punteros;
        for (const THallazgo& hallazgo : hallazgos)
            punteros.append(&hallazgo);
        QFETCH(QString, texto);
        const std::optional<TReferencia> referencia = LeerReferencia(texto, false);
        // QVERIFY leaves the function on failure, which keeps the dereferences below from reaching
        // an empty optional.
        QVERIFY(referencia);
        QTEST(int(HallazgoMasCercano(punteros, *referencia)), "hallazgo");
        QCOMPARE(HallazgoMasCercano({}, *referencia), -1);
    }
};

QTEST_GUILESS_MAIN(TestReferencia)
#include "test_referencia.moc"
