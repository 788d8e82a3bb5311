#include "ModuloPrueba.h"
#include "texts/Constantes.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The command line when memory runs out: the address space is capped with `ulimit -v` while
// one verse of the compared module holds 64 MB, so reading it fails at one step or another.
// Whatever step that is, the program ends with status 2 and says so, never with a crash.
class TestMemoria : public QObject {
    Q_OBJECT

    QTemporaryDir Carpeta;
    QString Origen;
    QString Comparar;

private slots:
    void initTestCase()
    {
        QVERIFY(Carpeta.isValid());
        TModuloPrueba origen;
        origen.Versiculos = { { 1, 1, 1, u"En el principio"_s } };
        TModuloPrueba comparar = origen;
        comparar.Abreviatura = u"GRANDE"_s;
        comparar.Versiculos[0].Texto = QString(64 * 1024 * 1024, u'a');
        Origen = Carpeta.filePath(u"origen.bblx"_s);
        Comparar = Carpeta.filePath(u"comparar.bblx"_s);
        EscribirBblx(Origen, origen);
        EscribirBblx(Comparar, comparar);
    }

    void sinMemoria_data()
    {
        QTest::addColumn<int>("kilobytes");
        // Enough to start the program, not enough for the verse in one or two copies.
        QTest::newRow("100 MB") << 100'000;
        QTest::newRow("150 MB") << 150'000;
    }

    void sinMemoria()
    {
        QFETCH(int, kilobytes);
        QProcess cli;
        cli.start(u"/bin/sh"_s,
            { u"-c"_s, u"ulimit -v %1 && exec \"$0\" \"$@\""_s.arg(kilobytes),
                QStringLiteral(QUELVARO_CLI), u"-o"_s, Carpeta.filePath(u"informe.txt"_s), Origen,
                Comparar });
        QVERIFY(cli.waitForFinished(60'000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        const QString errores = QString::fromUtf8(cli.readAllStandardError());
        QCOMPARE(cli.exitCode(), 2);
        QVERIFY2(errores.contains(Constantes::Texto(Constantes::Msj::MEMORIAINSUFICIENTE)), qPrintable(errores));
    }
};

QTEST_GUILESS_MAIN(TestMemoria)
#include "test_memoria.moc"
