// Whole comparisons through the window: the report in its list, the page that ends up in
// front, the boxes, a cancel, and a report made with a language file.
#include "BibliasPrueba.h"
#include "VentanaPrueba.h"
#include "ModuloPrueba.h"

#include "texts/ArchivoIdioma.h"
#include "texts/Constantes.h"
#include "texts/Windows1252.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

class TestComparacionVentana : public QObject, private TVentanaPrueba {
    Q_OBJECT

    // Origin with Génesis to Rut and Malaquías (so the Old Testament toggle checks them all);
    // the other module lacks Rut.
    void Abrir()
    {
        Control<QLineEdit>("CmbdtBibiaOrigen")
            ->setText(EscribirBiblia(Carpeta().path(), u"origen.bblx"_qs, Libros(1, 8) << 39));
        Control<QLineEdit>("CmbdtBibliaComparar")
            ->setText(EscribirBiblia(Carpeta().path(), u"otra.bblx"_qs, Libros(1, 7) << 39, false, u"OT"_qs));
        Control<QCheckBox>("ChckBxExistenciaLibCapVer")->setChecked(true);
    }

    // The lines the report's list shows.
    QStringList Lista() const
    {
        const QAbstractItemModel* modelo = Control<QListView>("MmInforme")->model();
        QStringList lineas;
        for (int fila = 0; fila < modelo->rowCount(); ++fila)
            lineas.append(modelo->index(fila, 0).data().toString());
        return lineas;
    }

    int Pagina() const { return Control<QTabWidget>("PgCntrlPrincipal")->currentIndex(); }

private slots:
    void init() { Preparar(); }
    void cleanup() { Limpiar(); }

    void conDiferencias()
    {
        Crear();
        Abrir();
        Control<QPushButton>("BtBtnComparar")->click();
        QVERIFY2(Cajas().Cajas() == 0, qPrintable((Cajas().Advertencias + Cajas().Errores).join(u"|"_qs)));
        QCOMPARE(Lista(), Informe());
        QVERIFY(Informe().contains(u"OT: Rut no existe"_qs));
        QVERIFY(Informe().last().startsWith(QString::fromUtf8("El proceso de comparación tardó: ")));
        QCOMPARE(Pagina(), 2);
        QVERIFY(!Ventana()->ComparandoBiblias());
        QVERIFY(Control<QLineEdit>("CmbdtBibiaOrigen")->isEnabled());
    }

    void sinDiferencias()
    {
        Crear();
        Control<QLineEdit>("CmbdtBibiaOrigen")
            ->setText(EscribirBiblia(Carpeta().path(), u"a.bblx"_qs, Libros(38, 41)));
        Control<QLineEdit>("CmbdtBibliaComparar")
            ->setText(EscribirBiblia(Carpeta().path(), u"b.bblx"_qs, Libros(38, 41)));
        Control<QCheckBox>("ChckBxIgualdadVersiculos")->setChecked(true);
        Control<QPushButton>("BtBtnComparar")->click();
        const QString iguales = QString::fromUtf8("No hubo diferencias en la comparación.");
        QCOMPARE(Cajas().Informaciones, QStringList{iguales});
        QCOMPARE(Lista(), Informe());
        QCOMPARE(Lista().at(Lista().size() - 3), iguales);
        QCOMPARE(Pagina(), 0);
    }

    // A report longer than the list shows its last line after the run, elapsed time included.
    void informeMuestraSuUltimaLinea()
    {
        Crear();
        Ventana()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Ventana()));
        Control<QLineEdit>("CmbdtBibiaOrigen")
            ->setText(EscribirBiblia(Carpeta().path(), u"todos.bblx"_qs, Libros(1, 66)));
        Control<QLineEdit>("CmbdtBibliaComparar")
            ->setText(EscribirBiblia(Carpeta().path(), u"pocos.bblx"_qs, Libros(1, 2), false, u"OT"_qs));
        Control<QCheckBox>("ChckBxExistenciaLibCapVer")->setChecked(true);
        Control<QPushButton>("BtBtnComparar")->click();
        QCOMPARE(Pagina(), 2);
        auto* lista = Control<QListView>("MmInforme");
        QScrollBar* barra = lista->verticalScrollBar();
        QVERIFY(barra->maximum() > 0);
        QCOMPARE(barra->value(), barra->maximum());
        const QModelIndex ultima = lista->model()->index(lista->model()->rowCount() - 1, 0);
        QVERIFY(ultima.data().toString().startsWith(QString::fromUtf8("El proceso de comparación tardó")));
        QVERIFY(lista->viewport()->rect().contains(lista->visualRect(ultima)));
        QCOMPARE(lista->currentIndex(), ultima);
    }

    // Cancelled before any finding: the report ends with the cancel and the elapsed time, and
    // neither it nor a box says that nothing differs, since Rut was never looked at.
    void cancelada()
    {
        Crear();
        Abrir();
        // pressed while the run lets the window handle its events, at the first chapter
        QTimer::singleShot(0, Control<QPushButton>("BtBtnCancelarComparacion"), &QPushButton::click);
        Control<QPushButton>("BtBtnComparar")->click();
        const QStringList informe = Informe();
        QCOMPARE(informe.mid(informe.size() - 4, 3),
            (QStringList { QString(),
                QString::fromUtf8("El usuario canceló el porceso de comparación en el libro: Génesis"),
                QString() }));
        QVERIFY(informe.last().startsWith(QString::fromUtf8("El proceso de comparación tardó: ")));
        QVERIFY(!informe.contains(QString::fromUtf8("No hubo diferencias en la comparación.")));
        QCOMPARE(Cajas().Cajas(), 0);
        QCOMPARE(Lista(), Informe());
        QVERIFY(!Ventana()->ComparandoBiblias());
    }

    // The window hears a run at its first chapter, also when the run starts right after another.
    void canceladaDosVecesSeguidas()
    {
        Crear();
        Abrir();
        const QString cancelacion
            = QString::fromUtf8("El usuario canceló el porceso de comparación en el libro: Génesis");
        for (int corrida = 1; corrida <= 2; ++corrida) {
            QTimer::singleShot(0, Control<QPushButton>("BtBtnCancelarComparacion"), &QPushButton::click);
            Control<QPushButton>("BtBtnComparar")->click();
            QVERIFY2(Informe().contains(cancelacion), qPrintable(QString::number(corrida)));
        }
    }

    // A saved report is only that run's: the next run's report is offered for saving before
    // another comparison and at closing, as the first one was.
    void guardadoEsDeUnaCorrida()
    {
        Crear();
        Abrir();
        Control<QPushButton>("BtBtnComparar")->click();
        Cajas().ArchivosGuardados.enqueue(Carpeta().filePath(u"informe.txt"_qs));
        Control<QPushButton>("BttnGuardarInforme")->click();
        QVERIFY(Ventana()->InformeGuardado());
        Control<QPushButton>("BtBtnComparar")->click();
        QVERIFY(Cajas().Preguntas.isEmpty());
        QVERIFY(!Ventana()->InformeGuardado());
        Control<QPushButton>("BtBtnComparar")->click();
        QCOMPARE(Cajas().Preguntas,
            QStringList { Constantes::Texto(Constantes::Msj::NOGUARDOINFORMECOMPARAR) });
        Cajas().Preguntas.clear();
        QVERIFY(Ventana()->close());
        QCOMPARE(Cajas().Preguntas,
            QStringList { Constantes::Texto(Constantes::Msj::NOGUARDOINFORMECERRAR) });
    }

    // A run that fails before its end (here a header text whose marker does not fit) shows
    // only the error box: no line or box saying there were no differences.
    void fallaSinLineaDeIguales()
    {
        Constantes::FijarTexto(Constantes::Msj::CONTRALABIBLIA, u"Contra %d"_qs);
        Crear();
        Abrir();
        Control<QPushButton>("BtBtnComparar")->click();
        QCOMPARE(Cajas().Errores.size(), 1);
        QVERIFY(Cajas().Informaciones.isEmpty());
        const QString iguales = QString::fromUtf8("No hubo diferencias en la comparación.");
        QVERIFY(!Informe().contains(iguales));
        QCOMPARE(Lista(), Informe());
        QVERIFY(!Ventana()->ComparandoBiblias());
        QVERIFY(Control<QPushButton>("BtBtnComparar")->isEnabled());
    }

    void informeTraducido()
    {
        QFile archivo(RutaArchivoIdioma());
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(Windows1252::Codificar(QString::fromUtf8(
            "[COMPONENTES FORMULARIO]\nCHECKVERIFICAREXISTENCIA=Existence of books\n"
            "[MENSAJES]\nNOEXISTE=is missing\nTITULOINFORME=Comparison report\n"
            "SEENCONTRO=Found:\n[NOMBRES LIBROS]\nRUT=Ruth\n"
            "[CONFIGURACION GUARDADA]\nVESICULOSDUPLICADOS=0\nVERSICULOSBLANCO=0\nINVERTIRCOMPARACION=0\n")));
        archivo.close();
        Crear();
        Abrir();
        Control<QPushButton>("BtBtnComparar")->click();
        const QStringList informe = Informe();
        QCOMPARE(informe.first(), u"Comparison report"_qs);
        QVERIFY(informe.contains(u"* Existence of books"_qs));
        QVERIFY(informe.contains(u"Found:"_qs));
        QVERIFY(informe.contains(u"OT: Ruth is missing"_qs));
        QVERIFY(informe.contains(QString::fromUtf8("Génesis, Éxodo, Levítico, Números, Deuteronomio, "
                                                   "Josué, Jueces, Ruth, Malaquías.")));
    }

    // Each rule of what a comparison may ignore, and the search for verses that moved, on the
    // Opciones page gives the report the command line gives with its flag (date and elapsed
    // time aside); with none of them the report is that of the command line without them.
    void opcionesComoLaLineaDeOrdenes_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("bandera");
        QTest::addColumn<QStringList>("quitadas"); // the findings the option leaves out
        QTest::addColumn<QString>("nueva"); // and the one it adds
        const QString distinto = u"OT: Génesis 1:%1 es distinto"_qs;
        QTest::newRow("ninguna") << QString() << QString() << QStringList() << QString();
        QTest::newRow("mayusculas") << u"ChckBxIgnorarMayusculas"_qs << u"--ignorar-mayusculas"_qs
                                    << QStringList { distinto.arg(1) } << QString();
        QTest::newRow("puntuacion") << u"ChckBxIgnorarPuntuacion"_qs << u"--ignorar-puntuacion"_qs
                                    << QStringList { distinto.arg(2), distinto.arg(4) } << QString();
        QTest::newRow("acentos") << u"ChckBxIgnorarAcentos"_qs << u"--ignorar-acentos"_qs
                                 << QStringList { distinto.arg(3) } << QString();
        QTest::newRow("tipografia") << u"ChckBxIgnorarTipografia"_qs << u"--ignorar-tipografia"_qs
                                    << QStringList { distinto.arg(4) } << QString();
        QTest::newRow("desplazados") << u"ChckBxDetectarDesplazados"_qs << u"--desplazados"_qs
                                     << QStringList { u"OT: Malaquías 4 no existe"_qs }
                                     << u"OT: Malaquías 4:1-2 está en 3:19-20"_qs;
    }

    void opcionesComoLaLineaDeOrdenes()
    {
        QFETCH(QString, caja);
        QFETCH(QString, bandera);
        const auto distinto = [](int versiculo) { return u"OT: Génesis 1:%1 es distinto"_qs.arg(versiculo); };
        // one verse for each rule, and Malachi 4:1-2 standing at 3:19-20 in the other module
        TModuloPrueba origen;
        origen.Abreviatura = u"RV"_qs;
        TModuloPrueba otra;
        otra.Abreviatura = u"OT"_qs;
        const auto par = [&](int capitulo, int versiculo, const char* uno, const char* dos) {
            origen.Versiculos.append({ 1, capitulo, versiculo, QString::fromUtf8(uno) });
            otra.Versiculos.append({ 1, capitulo, versiculo, QString::fromUtf8(dos) });
        };
        par(1, 1, "En el principio creó Dios", "EN EL PRINCIPIO CREÓ DIOS");
        par(1, 2, "Y la tierra, estaba desordenada.", "Y la tierra estaba desordenada");
        par(1, 3, "Y dijo Dios: Sea la luz", "Y dijó Dios: Séa la luz");
        // quotes are punctuation too
        par(1, 4, "Y vio Dios que la “luz” era buena", "Y vio Dios que la \"luz\"  era buena");
        par(1, 5, "Y llamó Dios a la luz Día", "Y llamó Dios a la luz Día");
        origen.Versiculos.append({ 39, 3, 18, u"Entonces os volveréis"_qs });
        origen.Versiculos.append({ 39, 4, 1, u"Porque he aquí viene el día ardiente"_qs });
        origen.Versiculos.append({ 39, 4, 2, u"Mas a vosotros los que teméis mi nombre"_qs });
        otra.Versiculos.append({ 39, 3, 18, u"Entonces os volveréis"_qs });
        otra.Versiculos.append({ 39, 3, 19, u"Porque he aquí viene el día ardiente"_qs });
        otra.Versiculos.append({ 39, 3, 20, u"Mas a vosotros los que teméis mi nombre"_qs });
        const QString rutaOrigen = Carpeta().filePath(u"origen.bblx"_qs);
        const QString rutaOtra = Carpeta().filePath(u"otra.bblx"_qs);
        EscribirBblx(rutaOrigen, origen);
        EscribirBblx(rutaOtra, otra);

        Crear();
        Control<QLineEdit>("CmbdtBibiaOrigen")->setText(rutaOrigen);
        Control<QLineEdit>("CmbdtBibliaComparar")->setText(rutaOtra);
        for (const char* nombre : { "ChckBxVersiculosDuplicados", "ChckBxDetectarVersiculosBlanco",
                 "ChckBxInvertirComparacion" })
            Control<QCheckBox>(nombre)->setChecked(false);
        Control<QCheckBox>("ChckBxExistenciaLibCapVer")->setChecked(true);
        Control<QCheckBox>("ChckBxIgualdadVersiculos")->setChecked(true);
        if (!caja.isEmpty())
            Ventana()->findChild<QCheckBox*>(caja)->setChecked(true);
        Control<QPushButton>("BtBtnComparar")->click();
        QCOMPARE(Cajas().Cajas(), 0);

        QProcess cli;
        QStringList argumentos { u"-e"_qs, u"-i"_qs, rutaOrigen, rutaOtra };
        if (!bandera.isEmpty())
            argumentos.prepend(bandera);
        cli.start(QStringLiteral(QUELVARO_CLI), argumentos);
        QVERIFY(cli.waitForFinished(60'000));
        QCOMPARE(cli.exitCode(), 1);
        QStringList linea = QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n');
        if (linea.last().isEmpty())
            linea.removeLast();
        QStringList ventana = Informe();
        for (QStringList* informe : { &linea, &ventana }) {
            for (QString& texto : *informe) {
                if (texto.endsWith(u'\r'))
                    texto.chop(1);
                if (texto.startsWith(u"Fecha y hora: "_qs)
                    || texto.startsWith(QString::fromUtf8("El proceso de comparación tardó: ")))
                    texto.clear();
            }
        }
        QCOMPARE(ventana, linea);
        QFETCH(QStringList, quitadas);
        QFETCH(QString, nueva);
        for (const QString& linea : { distinto(1), distinto(2), distinto(3), distinto(4),
                 u"OT: Malaquías 4 no existe"_qs })
            QCOMPARE(ventana.contains(linea), !quitadas.contains(linea));
        if (!nueva.isEmpty())
            QVERIFY(ventana.contains(nueva));
    }
};

QTEST_MAIN(TestComparacionVentana)
#include "test_comparacion_ventana.moc"
