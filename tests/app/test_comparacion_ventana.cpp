// Whole comparisons through the window: the report in its list, the page that ends up in
// front, the boxes, a cancel, and a report made with a language file.
#include "BibliasPrueba.h"
#include "VentanaPrueba.h"

#include "texts/ArchivoIdioma.h"
#include "texts/Constantes.h"
#include "texts/Windows1252.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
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
};

QTEST_MAIN(TestComparacionVentana)
#include "test_comparacion_ventana.moc"
