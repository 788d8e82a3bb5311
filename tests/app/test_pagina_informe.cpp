// The report page with a planted pair: the counts of the findings, choosing findings by a
// count, the search, "Ir a", the saved report, which no choice of lines changes, and the
// report exported with the texts.
#include "LecturaExportacion.h"
#include "ModuloPrueba.h"
#include "VentanaPrueba.h"

#include "texts/Constantes.h"
#include "texts/Formato.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Keeps the verse tables below short: book, chapter, verse, text.
TVersiculoPrueba V(int libro, int capitulo, int versiculo, const QString& texto)
{
    return { libro, capitulo, versiculo, texto };
}

} // namespace

// Every test starts from the same finished comparison, run by init: 11 findings, 8 in the pass
// whose lines begin with DOS and 3 in the one of UNO. The tests then work the page through its
// controls and compare what the list shows, Mostradas, with the whole report, Informe.
class TestPaginaInforme : public QObject, private TVentanaPrueba {
    Q_OBJECT

    QListView* Lista() const { return Control<QListView>("MmInforme"); }
    QTreeWidget* Totales() const { return Control<QTreeWidget>("TrvTotales"); }

    // Reads the list's own model, so lines put aside by the search or by a chosen count are
    // missing here, in contrast to Informe.
    QStringList Mostradas() const
    {
        QStringList lineas;
        for (int fila = 0; fila < Lista()->model()->rowCount(); ++fila)
            lineas.append(Lista()->model()->index(fila, 0).data().toString());
        return lineas;
    }

    // The row of the counts named so; a group's rows are looked for under the group.
    QTreeWidgetItem* FilaTotales(const QString& nombre) const
    {
        // Kinds and books stand below their groups, hence the recursive search. The name must fit
        // exactly one row, or a click could land on the wrong one.
        const QList<QTreeWidgetItem*> filas
            = Totales()->findItems(nombre, Qt::MatchExactly | Qt::MatchRecursive, 0);
        Q_ASSERT(filas.size() == 1);
        return filas.first();
    }

    // Each row's counts, "name first second".
    QStringList Cuentas() const
    {
        QStringList cuentas;
        // The iterator goes down the tree with each parent before its children, which fixes the
        // order of the list expected in totales.
        for (QTreeWidgetItemIterator fila(Totales()); *fila; ++fila) {
            // Rows with an empty first count are skipped. A zero is text and is kept, as in
            // "Levítico 1 0".
            if (!(*fila)->text(1).isEmpty())
                cuentas.append((*fila)->text(0) + u' ' + (*fila)->text(1) + u' ' + (*fila)->text(2));
        }
        return cuentas;
    }

    // Clicks a row of the counts with the mouse, since the column matters: 0 is the name, 1 the
    // pass of DOS, 2 that of UNO.
    void Pulsar(const QString& nombre, int columna) const
    {
        QTreeWidgetItem* fila = FilaTotales(nombre);
        // visualItemRect gives a place within the viewport, so the row has to be scrolled into
        // view before it is measured and clicked.
        Totales()->scrollToItem(fila);
        const QRect lugar = Totales()->visualItemRect(fila);
        // The middle of the column: one that starts at 200 and is 60 wide is clicked at 230.
        const int x = Totales()->header()->sectionViewportPosition(columna)
            + Totales()->header()->sectionSize(columna) / 2;
        QTest::mouseClick(Totales()->viewport(), Qt::LeftButton, {}, QPoint(x, lugar.center().y()));
    }

    // With no current line the index is invalid and this gives an empty string.
    QString Actual() const { return Lista()->currentIndex().data().toString(); }

private slots:
    void init()
    {
        Preparar();
        // DOS differs in Génesis 1:2, blanks 1:3, lacks 1:4, holds 1:5 twice, lacks Génesis 2
        // and Levítico, and differs in Éxodo 1:1.
        TModuloPrueba uno;
        uno.Abreviatura = u"UNO"_qs;
        uno.Versiculos = { V(1, 1, 1, u"a"_qs), V(1, 1, 2, u"b"_qs), V(1, 1, 3, u"c"_qs),
            V(1, 1, 4, u"d"_qs), V(1, 1, 5, u"e"_qs), V(1, 2, 1, u"f"_qs), V(2, 1, 1, u"g"_qs),
            V(3, 1, 1, u"h"_qs) };
        TModuloPrueba dos;
        dos.Abreviatura = u"DOS"_qs;
        dos.Versiculos = { V(1, 1, 1, u"a"_qs), V(1, 1, 2, u"B"_qs), V(1, 1, 3, u""_qs),
            V(1, 1, 5, u"e"_qs), V(1, 1, 5, u"e"_qs), V(2, 1, 1, u"G"_qs) };
        EscribirBblx(Carpeta().filePath(u"uno.bblx"_qs), uno);
        EscribirBblx(Carpeta().filePath(u"dos.bblx"_qs), dos);
        Crear();
        // The origin goes in before any book is checked, because opening it is what builds the
        // book boxes.
        Control<QLineEdit>("CmbdtBibiaOrigen")->setText(Carpeta().filePath(u"uno.bblx"_qs));
        Control<QLineEdit>("CmbdtBibliaComparar")->setText(Carpeta().filePath(u"dos.bblx"_qs));
        // without Malaquías the Old Testament's books start unchecked
        for (const char* libro : { "ChckBxA1", "ChckBxA2", "ChckBxA3" })
            Control<QCheckBox>(libro)->setChecked(true);
        // The counts in totales hold for these five options together.
        for (const char* opcion : { "ChckBxExistenciaLibCapVer", "ChckBxVersiculosDuplicados",
                 "ChckBxIgualdadVersiculos", "ChckBxDetectarVersiculosBlanco",
                 "ChckBxInvertirComparacion" })
            Control<QCheckBox>(opcion)->setChecked(true);
        // The window is really shown here: the clicks of Pulsar need rows and columns that are
        // laid out, and the focus checks need a window on screen.
        Ventana()->resize(900, 600);
        Ventana()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Ventana()));
        Control<QPushButton>("BtBtnComparar")->click();
        QCoreApplication::processEvents();
        // No box so far, so the tests can compare the number of boxes with an exact figure of
        // their own.
        QCOMPARE(Cajas().Cajas(), 0);
    }

    void cleanup() { Limpiar(); }

    // Each pass counted apart, per kind and per book, headed by the abbreviation its lines
    // begin with; the counts agree with the lines of the report.
    void totales()
    {
        // The first count belongs to the compared module, the second to the origin, each measured
        // against the other.
        QCOMPARE(Totales()->headerItem()->text(1), u"DOS"_qs);
        QCOMPARE(Totales()->headerItem()->text(2), u"UNO"_qs);
        // The kinds and the books each add up to the total: 1 + 1 + 1 + 1 + 1 + 3 = 8 and 6 + 1 +
        // 1 = 8. Génesis 1:3 counts twice in the pass of DOS, as blank and as different; in that
        // of UNO it is only different, so Génesis has 2 there.
        QCOMPARE(Cuentas(),
            (QStringList { u"Todos 8 3"_qs, u"Libros que no existen 1 0"_qs,
                u"Capítulos que no existen 1 0"_qs, u"Versículos que no existen 1 0"_qs,
                u"Versículos duplicados 1 0"_qs, u"Versículos en blanco 1 0"_qs,
                u"Versículos distintos 3 3"_qs, u"Génesis 6 2"_qs, u"Éxodo 1 1"_qs,
                u"Levítico 1 0"_qs }));
        const QStringList informe = Informe();
        // Anchored at the start, so that the report's other lines, such as the list of books, are
        // not counted.
        QCOMPARE(informe.filter(QRegularExpression(u"^DOS: "_qs)).size(), 8);
        QCOMPARE(informe.filter(QRegularExpression(u"^UNO: "_qs)).size(), 3);
        QCOMPARE(informe.filter(QRegularExpression(u"es distinto$"_qs)).size(), 6);
    }

    // A count shows exactly its findings; on the name, those of both passes; "Mostrar todo"
    // every line again. The report that is saved stays whole.
    void elegirPorCuenta()
    {
        Pulsar(u"Versículos distintos"_qs, 1);
        QCOMPARE(Mostradas(),
            (QStringList { u"DOS: Génesis 1:2 es distinto"_qs, u"DOS: Génesis 1:3 es distinto"_qs,
                u"DOS: Éxodo 1:1 es distinto"_qs }));
        // A new choice takes the place of the last one instead of narrowing it: the lines of DOS
        // are gone.
        Pulsar(u"Génesis"_qs, 2);
        QCOMPARE(Mostradas(),
            (QStringList { u"UNO: Génesis 1:2 es distinto"_qs, u"UNO: Génesis 1:3 es distinto"_qs }));
        // The name asks for both passes, but UNO has nothing in Levítico, so one line is left.
        Pulsar(u"Levítico"_qs, 0);
        QCOMPARE(Mostradas(), QStringList { u"DOS: Levítico no existe"_qs });
        QCOMPARE(Actual(), u"DOS: Levítico no existe"_qs);
        Pulsar(u"Levítico"_qs, 2); // a count of nothing chooses nothing
        QCOMPARE(Mostradas(), QStringList { u"DOS: Levítico no existe"_qs });
        Control<QPushButton>("BttnMostrarTodo")->click();
        QCOMPARE(Mostradas(), Informe());
        QCOMPARE(Actual(), u"DOS: Levítico no existe"_qs); // the line stays current

        // Leaves 3 lines in the list before saving, so a file made from the list instead of the
        // report would come out too short.
        Pulsar(u"Todos"_qs, 2);
        QCOMPARE(Mostradas().size(), 3);
        const QString ruta = Carpeta().filePath(u"informe.txt"_qs);
        // The answer to the file dialog has to be queued before the click that asks for it.
        Cajas().ArchivosGuardados.enqueue(ruta);
        Control<QPushButton>("BttnGuardarInforme")->click();
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        // Each line ends in CRLF, so the split gives one empty piece more at the end: "a\r\nb\r\n"
        // makes three.
        QCOMPARE(QString::fromLatin1(archivo.readAll()).split(u"\r\n"_qs).size(), Informe().size() + 1);
    }

    // The search shows the lines that hold its text, letter case aside, together with a
    // chosen count; Ctrl+F reaches it, F3 and Shift+F3 go through what it found.
    void buscar()
    {
        // The focus starts on the list, so that it is Ctrl+F that has to move it.
        Lista()->setFocus();
        QTest::keyClick(Lista(), Qt::Key_F, Qt::ControlModifier);
        auto* busqueda = Control<QLineEdit>("dtBuscar");
        QCOMPARE(QApplication::focusWidget(), busqueda);
        QTest::keyClicks(busqueda, u"x"_qs);
        busqueda->setText(u"éxodo"_qs); // the test keyboard has no accents
        // The search covers every line of the report, also the list of books, which is no finding
        // and belongs to neither pass.
        QCOMPARE(Mostradas(),
            (QStringList { u"Génesis, Éxodo, Levítico."_qs, u"DOS: Éxodo 1:1 es distinto"_qs,
                u"UNO: Éxodo 1:1 es distinto"_qs }));
        // The first line found becomes the current one, and F3 goes on from there.
        QCOMPARE(Actual(), u"Génesis, Éxodo, Levítico."_qs);
        QTest::keyClick(busqueda, Qt::Key_F3);
        QCOMPARE(Actual(), u"DOS: Éxodo 1:1 es distinto"_qs);
        QTest::keyClick(busqueda, Qt::Key_F3);
        QTest::keyClick(busqueda, Qt::Key_F3); // round to the first
        QCOMPARE(Actual(), u"Génesis, Éxodo, Levítico."_qs);
        // Backwards from the first line the search goes round to the last.
        QTest::keyClick(busqueda, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(Actual(), u"UNO: Éxodo 1:1 es distinto"_qs);

        // Search and count narrow each other: of the three lines of DOS that differ, Éxodo 1:1
        // drops out. Clearing the search brings it back, as the count is still chosen.
        busqueda->setText(u"GÉNESIS 1"_qs);
        Pulsar(u"Versículos distintos"_qs, 1);
        QCOMPARE(Mostradas(),
            (QStringList { u"DOS: Génesis 1:2 es distinto"_qs, u"DOS: Génesis 1:3 es distinto"_qs }));
        busqueda->clear();
        QCOMPARE(Mostradas().size(), 3);
        busqueda->setText(u"no hay tal cosa"_qs);
        QVERIFY(Mostradas().isEmpty());
        // With no line left there is no current finding, and the panel must not go on showing the
        // last one.
        QCOMPARE(ControlDe<QLabel>(Control<QWidget>("PnlVersiculo"), "LblHallazgo")->text(), QString());
        Control<QPushButton>("BttnMostrarTodo")->click();
        QCOMPARE(Mostradas(), Informe());
        QVERIFY(busqueda->text().isEmpty());
        QCOMPARE(Cajas().Cajas(), 0);
    }

    // A reference with no finding of its own goes to the next one, as Génesis 1:1 to 1:2. A verse
    // in a missing chapter or book goes to the line that reports that chapter or book. Names may
    // be shortened, without accents or capitals.
    void irA_data()
    {
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<QString>("actual");
        QTest::newRow("el versiculo") << "Génesis 1:4" << "DOS: Génesis 1:4 no existe";
        QTest::newRow("el siguiente") << "gen 1:1" << "DOS: Génesis 1:2 es distinto";
        QTest::newRow("capitulo que falta") << "Génesis 2:9" << "DOS: Génesis 2 no existe";
        QTest::newRow("libro que falta") << "Lev 4" << "DOS: Levítico no existe";
        QTest::newRow("por abreviatura") << "Exo 1:1" << "DOS: Éxodo 1:1 es distinto";
    }

    // "Ir a" selects the nearest finding of the current line's pass.
    void irA()
    {
        QFETCH(QString, referencia);
        auto* irA = Control<QLineEdit>("dtIrA");
        irA->setText(referencia);
        QTest::keyClick(irA, Qt::Key_Return);
        // No line has been picked since init, and the answers come from the pass of DOS, although
        // UNO too has a finding in Génesis 1:2.
        QTEST(Actual(), "actual");
        QCOMPARE(QApplication::focusWidget(), Lista());
        QCOMPARE(Cajas().Cajas(), 0);
    }

    void irAOtraPasadaYReferenciaDesconocida()
    {
        // The place of a line in the report serves as its row in the list only while the list
        // shows every line, as it does here.
        Lista()->setCurrentIndex(Lista()->model()->index(Informe().indexOf(u"UNO: Génesis 1:2 es distinto"_qs), 0));
        auto* irA = Control<QLineEdit>("dtIrA");
        irA->setText(u"Éxodo"_qs);
        QTest::keyClick(irA, Qt::Key_Return);
        QCOMPARE(Actual(), u"UNO: Éxodo 1:1 es distinto"_qs);
        // A book that is not known gives a warning that repeats the text as typed, and the current
        // line stays where it was.
        irA->setText(u"Evangelio de Tomás 1"_qs);
        QTest::keyClick(irA, Qt::Key_Return);
        QCOMPARE(Actual(), u"UNO: Éxodo 1:1 es distinto"_qs);
        QCOMPARE(Cajas().Advertencias,
            QStringList { Formatear(Constantes::Texto(Constantes::Msj::REFERENCIANOVALIDA),
                { u"Evangelio de Tomás 1"_qs }) });
    }

    // "Exportar…" writes the report with both texts of every finding, in the format its file
    // name ends in, in UTF-8.
    void exportar_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("JSON") << u"json"_qs;
        // In capitals on purpose: the letter case of the ending must not matter.
        QTest::newRow("CSV") << u"CSV"_qs;
        QTest::newRow("HTML") << u"html"_qs;
    }

    void exportar()
    {
        QFETCH(QString, extension);
        const QString ruta = Carpeta().filePath(u"informe."_qs + extension);
        Cajas().ArchivosGuardados.enqueue(ruta);
        Control<QPushButton>("BttnExportarInforme")->click();
        QCOMPARE(Cajas().Cajas(), 0);
        // HTML is the format proposed, whichever one the answer then chooses.
        QVERIFY(Cajas().NombresPropuestos.last().endsWith(u".html"_qs));
        QStringList lineas;
        for (const QString& linea : Informe()) {
            if (linea.startsWith(u"DOS: ") || linea.startsWith(u"UNO: "))
                lineas.append(linea);
        }
        // The 8 findings of DOS and the 3 of UNO; the export must hold these and no other line of
        // the report.
        QCOMPARE(lineas.size(), 11);
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = archivo.readAll();
        // The exports keep the order of the report, so this index finds the same finding in all
        // three formats.
        const qsizetype segundo = lineas.indexOf(u"DOS: Génesis 1:2 es distinto"_qs);
        if (extension == u"json") {
            const QJsonArray hallazgos = QJsonDocument::fromJson(bytes)[u"hallazgos"].toArray();
            QCOMPARE(hallazgos.size(), lineas.size());
            QCOMPARE(hallazgos[segundo][u"texto_origen"].toString(), u"b"_qs);
            QCOMPARE(hallazgos[segundo][u"texto_comparar"].toString(), u"B"_qs);
        } else if (extension == u"CSV") {
            const std::optional<QList<QStringList>> filas = LeerCsv(bytes);
            QVERIFY(filas);
            QCOMPARE(filas->size(), lineas.size() + 1);
            // One row further on because of the header row. The two texts, origin first, are the
            // last fields, from the eighth on.
            QCOMPARE(filas->at(segundo + 1).mid(7), (QStringList { u"b"_qs, u"B"_qs }));
        } else {
            SALTAR_SIN_PYTHON();
            QString error;
            const QJsonArray secciones = LeerHtml(ruta, error)[u"hallazgos"].toArray();
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(secciones.size(), lineas.size());
            for (qsizetype i = 0; i < lineas.size(); ++i)
                QCOMPARE(secciones[i][u"linea"].toString(), lineas.at(i));
            // The change is told from the origin to the compared module: "b" taken out, "B" put
            // in. A difference in letter case alone counts.
            QCOMPARE(secciones[segundo][u"quitado"].toArray(), QJsonArray { u"b"_qs });
            QCOMPARE(secciones[segundo][u"agregado"].toArray(), QJsonArray { u"B"_qs });
        }
        // An export does not stand for saving: the report still counts as unsaved afterwards.
        QVERIFY(!Ventana()->InformeGuardado());
    }

    // Two editions of one Bible, one abbreviation and one file name in two folders: compared,
    // and told apart by their folders wherever the window names them; the lines keep it.
    void mismaAbreviatura()
    {
        TModuloPrueba viejo;
        viejo.Abreviatura = u"RV"_qs;
        viejo.Versiculos = { V(1, 1, 1, u"a"_qs) };
        // A copy, so the abbreviation is the same and only the verse's text differs.
        TModuloPrueba nuevo = viejo;
        nuevo.Versiculos = { V(1, 1, 1, u"b"_qs) };
        for (const char* carpeta : { "viejo", "nuevo" })
            QVERIFY(QDir(Carpeta().path()).mkpath(QString::fromLatin1(carpeta)));
        EscribirBblx(Carpeta().filePath(u"viejo/RV.bblx"_qs), viejo);
        EscribirBblx(Carpeta().filePath(u"nuevo/RV.bblx"_qs), nuevo);
        Control<QLineEdit>("CmbdtBibiaOrigen")->setText(Carpeta().filePath(u"viejo/RV.bblx"_qs));
        Control<QLineEdit>("CmbdtBibliaComparar")->setText(Carpeta().filePath(u"nuevo/RV.bblx"_qs));
        // This origin has no Malaquías either, so Génesis starts unchecked and must be chosen.
        Control<QCheckBox>("ChckBxA1")->setChecked(true);
        Control<QPushButton>("BtBtnComparar")->click(); // "No" to saving the last report
        QCoreApplication::processEvents();
        QCOMPARE(Cajas().Cajas(), 1);
        // Equal abbreviations cannot head the two counts, so folder and file name take their
        // place, with the module's format behind them.
        const QString viejoMostrado = u"viejo/RV.bblx (e-Sword 9)"_qs;
        const QString nuevoMostrado = u"nuevo/RV.bblx (e-Sword 9)"_qs;
        QCOMPARE(Totales()->headerItem()->text(1), nuevoMostrado);
        QCOMPARE(Totales()->headerItem()->text(2), viejoMostrado);
        const qsizetype linea = Mostradas().indexOf(u"RV: Génesis 1:1 es distinto"_qs);
        // indexOf gives -1 for a line that is not there, which must not reach the model as a row.
        QVERIFY(linea >= 0);
        Lista()->setCurrentIndex(Lista()->model()->index(int(linea), 0));
        QVERIFY(Control<QLabel>("LblOrigen")->text().contains(viejoMostrado));
        QVERIFY(Control<QLabel>("LblComparar")->text().contains(nuevoMostrado));
    }

    // A name that tells no format is refused with a warning; a module is never written over,
    // whatever name leads there; a cancelled dialog writes nothing.
    void exportarSinEscribir()
    {
#ifdef Q_OS_WIN
        QSKIP("a link Qt makes on Windows is a shortcut file");
#endif
        const QString texto = Carpeta().filePath(u"informe.txt"_qs);
        // The link's name ends in a format that can be exported, so only a look at where it leads
        // shows that it is a module.
        const QString modulo = Carpeta().filePath(u"enlace.html"_qs);
        QVERIFY(QFile::link(Carpeta().filePath(u"uno.bblx"_qs), modulo));
        QFile archivo(modulo);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = archivo.readAll();
        auto* exportar = Control<QPushButton>("BttnExportarInforme");
        // Two answers for three clicks: the third finds the queue empty and stands for the
        // cancelled dialog.
        Cajas().ArchivosGuardados.enqueue(texto);
        Cajas().ArchivosGuardados.enqueue(modulo);
        exportar->click();
        exportar->click();
        exportar->click();
        // The dialog was opened on each click, so the refusals come after a name is chosen. The
        // third click adds neither a warning nor an error.
        QCOMPARE(Cajas().NombresPropuestos.size(), 3);
        QCOMPARE(Cajas().Advertencias,
            QStringList { Formatear(
                Constantes::Texto(Constantes::Msj::EXTENSIONEXPORTAR), { texto }) });
        QCOMPARE(Cajas().Errores,
            QStringList { Formatear(
                Constantes::Texto(Constantes::Msj::INFORMESOBREBIBLIA), { modulo }) });
        QVERIFY(!QFileInfo::exists(texto));
        // The bytes were read to the end above, so the file is wound back before it is read again
        // and compared.
        QVERIFY(archivo.seek(0));
        QCOMPARE(archivo.readAll(), bytes);
    }
};

// The class is declared in this source file, so what moc makes of it has to be included here,
// after the declaration.
QTEST_MAIN(TestPaginaInforme)
#include "test_pagina_informe.moc"
