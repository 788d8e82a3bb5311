// A module replaced on disk after a run: the next run reads the file as it is now, whichever
// way it was replaced, and a protected one asks for its password again only when the old one
// no longer opens it.
#include "ModuloPrueba.h"
#include "VentanaPrueba.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>

class TestModuloCambiado : public QObject, private TVentanaPrueba {
    Q_OBJECT

    // When every module is written: a file written over it later differs in time only if the
    // test says so.
    const QDateTime Escrito = QDateTime(QDate(2025, 3, 1), QTime(12, 0));

    // A module in the format its name ends in, Génesis and Éxodo one verse each.
    void Escribir(const QString& ruta, const QString& texto, const QString& clave) const
    {
        TModuloPrueba modulo;
        modulo.Versiculos = { { 1, 1, 1, texto }, { 2, 1, 1, texto } };
        if (ruta.endsWith(u".bbl"_qs))
            EscribirBbl(ruta, modulo, clave);
        else
            EscribirBblx(ruta, modulo);
        FijarFecha(ruta, Escrito);
    }

    static void FijarFecha(const QString& ruta, const QDateTime& fecha)
    {
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::ReadWrite));
        QVERIFY(archivo.setFileTime(fecha, QFileDevice::FileModificationTime));
    }

    // Another module where `ruta` is: its bytes written into the same file (a later time), or
    // a new file renamed over it (the same time: only which file it is tells them apart).
    void Reemplazar(
        const QString& ruta, const QString& texto, const QString& clave, bool renombrar) const
    {
        const QFileInfo info(ruta);
        const QString nuevo = info.dir().filePath(u"nuevo."_qs + info.suffix());
        Escribir(nuevo, texto, clave);
        if (renombrar) {
            std::filesystem::rename(
                QFile::encodeName(nuevo).toStdString(), QFile::encodeName(ruta).toStdString());
            return;
        }
        QFile origen(nuevo);
        QVERIFY(origen.open(QIODevice::ReadOnly));
        QFile destino(ruta);
        QVERIFY(destino.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(destino.write(origen.readAll()), origen.size());
        destino.close();
        FijarFecha(ruta, Escrito.addSecs(2));
    }

private slots:
    void init() { Preparar(); }
    void cleanup() { Limpiar(); }

    void comparaElArchivoDeAhora_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("renombrar");
        QTest::addColumn<bool>("cambiaOrigen");
        QTest::addColumn<QString>("claveAntes");
        QTest::addColumn<QString>("claveDespues");
        QTest::addColumn<int>("clavesPedidas");
        QTest::newRow("bblx reescrito, origen")
            << u"bblx"_qs << false << true << QString() << QString() << 0;
        QTest::newRow("bblx reescrito, comparar")
            << u"bblx"_qs << false << false << QString() << QString() << 0;
        QTest::newRow("bblx renombrado, origen")
            << u"bblx"_qs << true << true << QString() << QString() << 0;
        QTest::newRow("bblx renombrado, comparar")
            << u"bblx"_qs << true << false << QString() << QString() << 0;
        QTest::newRow("bbl reescrito, origen")
            << u"bbl"_qs << false << true << QString() << QString() << 0;
        QTest::newRow("bbl renombrado, comparar")
            << u"bbl"_qs << true << false << QString() << QString() << 0;
        QTest::newRow("bbl con clave, la misma")
            << u"bbl"_qs << true << false << u"clave"_qs << u"clave"_qs << 1;
        QTest::newRow("bbl con clave, otra, origen")
            << u"bbl"_qs << false << true << u"clave"_qs << u"otra"_qs << 2;
        QTest::newRow("bbl con clave, otra, comparar")
            << u"bbl"_qs << true << false << u"clave"_qs << u"otra"_qs << 2;
    }

    void comparaElArchivoDeAhora()
    {
        QFETCH(QString, extension);
        QFETCH(bool, renombrar);
        QFETCH(bool, cambiaOrigen);
        QFETCH(QString, claveAntes);
        QFETCH(QString, claveDespues);
        QFETCH(int, clavesPedidas);
#ifdef Q_OS_WIN
        if (!renombrar)
            QSKIP("Windows lets no program write a file that another one has open");
#endif
        const qsizetype erroresAntes = Preguntas().Errores.size();
        const int clavesAntes = Preguntas().ClavesPedidas; // the prompts live on between tests
        const QDir carpeta(Carpeta().path());
        const QString origen = carpeta.filePath(u"origen."_qs + extension);
        const QString comparar = carpeta.filePath(u"comparar."_qs + extension);
        const QString cambiada = cambiaOrigen ? origen : comparar;
        const QString texto = u"En el principio"_qs;
        Escribir(origen, texto, cambiaOrigen ? claveAntes : QString());
        Escribir(comparar, texto, cambiaOrigen ? QString() : claveAntes);
        if (!claveAntes.isEmpty())
            Preguntas().Claves.enqueue(TPreguntasFalsas::Aceptar(claveAntes));
        Crear();
        Control<QLineEdit>("CmbdtBibiaOrigen")->setText(origen);
        Control<QLineEdit>("CmbdtBibliaComparar")->setText(comparar);
        Control<QCheckBox>("ChckBxIgualdadVersiculos")->setChecked(true);
        // Éxodo left out stays out, also when the origin is opened again
        Control<QCheckBox>("ChckBxA1")->setChecked(true);
        Control<QCheckBox>("ChckBxA2")->setChecked(false);
        Control<QPushButton>("BtBtnComparar")->click();
        QVERIFY2(Cajas().Informaciones.size() == 1,
            qPrintable((Cajas().Advertencias + Cajas().Errores + Informe()).join(u'\n')));

        Reemplazar(cambiada, u"Al principio"_qs, claveDespues, renombrar);
        if (claveDespues != claveAntes)
            Preguntas().Claves.enqueue(TPreguntasFalsas::Aceptar(claveDespues));
        Control<QPushButton>("BtBtnComparar")->click();
        const QString informe = Informe().join(u'\n');
        QVERIFY2(
            informe.contains(QString::fromUtf8("Génesis 1:1 es distinto")), qPrintable(informe));
        QVERIFY2(!informe.contains(QString::fromUtf8("Éxodo")), qPrintable(informe));
        QCOMPARE(Cajas().Informaciones.size(), 1);
        QCOMPARE(Preguntas().Errores.size(), erroresAntes);
        QCOMPARE(Preguntas().ClavesPedidas - clavesAntes, clavesPedidas);
        QCOMPARE(Cajas().Errores, QStringList());
    }
};

QTEST_MAIN(TestModuloCambiado)
#include "test_modulo_cambiado.moc"
