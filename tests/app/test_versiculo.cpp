// The verse view: opened from a finding of the report, what it shows for each kind of
// finding, moving between findings, and a module closed since the run.
#include "ModuloPrueba.h"
#include "VentanaPrueba.h"

#include "app/PanelVersiculo.h"
#include "compare/VistaVersiculo.h"
#include "texts/Constantes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

// What the open verse view shows, in one record.
struct TVistaMostrada {
    QString Titulo;
    QString Hallazgo;
    QString Origen;
    QString TextoOrigen;
    QString Comparar;
    QString TextoComparar;
    bool Anterior = false;
    bool Siguiente = false;
};

// What the view, or the report page's pane, shows; the pane has no buttons.
TVistaMostrada Mostrada(QWidget* vista)
{
    // A button that isn't found counts as disabled, so the same record serves the pane. The labels
    // and memos have no such fallback: each must exist under the given name.
    const auto habilitado = [vista](const char* nombre) {
        const auto* boton = vista->findChild<QPushButton*>(QString::fromLatin1(nombre));
        return boton && boton->isEnabled();
    };
    // The braces fill TVistaMostrada by position, so this order has to follow the order of its
    // fields.
    return { vista->windowTitle(), ControlDe<QLabel>(vista, "LblHallazgo")->text(),
        ControlDe<QLabel>(vista, "LblOrigen")->text(),
        ControlDe<QTextEdit>(vista, "MmOrigen")->toPlainText(),
        ControlDe<QLabel>(vista, "LblComparar")->text(),
        ControlDe<QTextEdit>(vista, "MmComparar")->toPlainText(), habilitado("BttnAnterior"),
        habilitado("BttnSiguiente") };
}

// The text of the memo's pieces drawn with a format: struck out or on a background.
QString Marcado(QWidget* vista, const char* memo, bool tachado)
{
    QString marcado;
    const QTextDocument* documento = ControlDe<QTextEdit>(vista, memo)->document();
    // A fragment is a run of characters with one format, so each marked run comes out in its own
    // brackets: two struck pieces of one verse give "<Y dijo><la >". Line breaks belong to no
    // fragment, so marks on two rows simply follow each other, as in "<dos><cuatro>".
    for (QTextBlock bloque = documento->begin(); bloque.isValid(); bloque = bloque.next()) {
        for (auto trozo = bloque.begin(); !trozo.atEnd(); ++trozo) {
            const QTextCharFormat formato = trozo.fragment().charFormat();
            // Only character formats count here. A background laid on a whole row is a block
            // format and doesn't show up in this result.
            if (tachado ? formato.fontStrikeOut() : formato.hasProperty(QTextFormat::BackgroundBrush))
                marcado += u'<' + trozo.fragment().text() + u'>';
        }
    }
    return marcado;
}

} // namespace

// Tests the verse view in its two forms, the modal dialog and the pane of the report page, against
// a real comparison run. Before each slot, and each data row, init() builds a window and compares
// a standard pair of modules; some slots then compare a pair of their own. The dialog is always
// driven through EnLaVista, because it blocks its caller while open, whereas the pane is read
// directly after the current line changes. What was shown is copied out with Mostrada and Marcado
// and checked afterwards.
class TestVersiculo : public QObject, private TVentanaPrueba {
    Q_OBJECT

    QListView* Lista() const { return Control<QListView>("MmInforme"); }

    // Numbers the module files. One test object serves the whole run, so the count keeps growing,
    // and a slot that compares a second pair after init() never writes over the files of the
    // first.
    int Pares = 0;

    // UNO against DOS, every check but the percentage, both directions.
    void Comparar()
    {
        // Each verse sets up one case: DOS has 1:1 twice, the second time with other words, 1:2
        // blank and 1:3 reworded; it lacks 1:4 and the whole of chapter 2, and has a 1:5 that UNO
        // lacks. The slots below quote the resulting report lines literally, and one counts them,
        // so a change here reaches their expectations.
        CompararPar({ { 1, 1, 1, u"En el principio"_qs }, { 1, 1, 2, u"Y la tierra"_qs },
                     { 1, 1, 3, u"Y dijo Dios: Sea la luz."_qs }, { 1, 1, 4, u"Y vio Dios"_qs },
                     { 1, 2, 1, u"Fueron acabados"_qs }, { 1, 2, 2, u"Y acabó Dios"_qs } },
            { { 1, 1, 1, u"En el principio"_qs }, { 1, 1, 1, u"En un principio"_qs },
                { 1, 1, 2, u""_qs }, { 1, 1, 3, u"Dijo Dios: Sea luz."_qs },
                { 1, 1, 5, u"Y fue la tarde"_qs } });
    }

    // A new window comparing modules of the given verses, in files of their own.
    void CompararPar(const QVector<TVersiculoPrueba>& versiculosUno,
        const QVector<TVersiculoPrueba>& versiculosDos, const QStringList& reglas = {})
    {
        // Raised before the paths are built, so the first pair is uno1.bblx and dos1.bblx.
        ++Pares;
        TModuloPrueba uno;
        uno.Abreviatura = u"UNO"_qs;
        uno.Descripcion = u"Biblia Uno"_qs;
        uno.Versiculos = versiculosUno;
        TModuloPrueba dos;
        dos.Abreviatura = u"DOS"_qs;
        dos.Descripcion = u"Biblia Dos"_qs;
        dos.Versiculos = versiculosDos;
        const QString rutaUno = Carpeta().filePath(QStringLiteral("uno%1.bblx").arg(Pares));
        const QString rutaDos = Carpeta().filePath(QStringLiteral("dos%1.bblx").arg(Pares));
        EscribirBblx(rutaUno, uno);
        EscribirBblx(rutaDos, dos);
        Crear();
        Control<QLineEdit>("CmbdtBibiaOrigen")->setText(rutaUno);
        Control<QLineEdit>("CmbdtBibliaComparar")->setText(rutaDos);
        Control<QCheckBox>("ChckBxA1")->setChecked(true); // Génesis
        // ChckBxInvertirComparacion asks for the second pass, which yields the lines starting with
        // "UNO: ".
        for (const char* opcion : { "ChckBxExistenciaLibCapVer", "ChckBxVersiculosDuplicados",
                 "ChckBxIgualdadVersiculos", "ChckBxDetectarVersiculosBlanco",
                 "ChckBxInvertirComparacion" })
            Control<QCheckBox>(opcion)->setChecked(true);
        // Rules come as control names and are ticked on top of the fixed checks, before the run
        // starts.
        for (const QString& regla : reglas)
            Control<QCheckBox>(qPrintable(regla))->setChecked(true);
        // The window has to be on screen before the tests send mouse clicks and keys to it or ask
        // the list where a row is drawn.
        Ventana()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Ventana()));
        Control<QPushButton>("BtBtnComparar")->click();
        QCoreApplication::processEvents(); // the report's list laid out, as a user finds it
        // A box during the run would mean the setup itself went wrong; the failure message carries
        // the texts of the boxes.
        QVERIFY2(Cajas().Cajas() == 0, qPrintable((Cajas().Advertencias + Cajas().Errores + Cajas().Informaciones).join(u'|')));
    }

    // Relies on the list's rows matching the report's lines one to one. The line must be in the
    // report, and when it occurs more than once this gives the first; later ones are reached by
    // adding to the result.
    int Fila(const QString& linea) const
    {
        const int fila = static_cast<int>(Informe().indexOf(linea));
        Q_ASSERT(fila >= 0);
        return fila;
    }

    // A press, then the double click, as the mouse gives them.
    void DobleClic(int fila) const
    {
        // Scrolling comes first because visualRect answers in viewport coordinates, and the centre
        // of a row out of sight would fall outside the area that can be clicked.
        const QModelIndex indice = Lista()->model()->index(fila, 0);
        Lista()->scrollTo(indice);
        const QPoint centro = Lista()->visualRect(indice).center();
        // Item views take mouse events on their viewport, so the clicks go there and not to the
        // list itself.
        QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(Lista()->viewport(), Qt::LeftButton, {}, centro);
    }

    void Enter(int fila) const
    {
        // The key carries no position, so the row has to be made current first. Unlike mouse
        // events, keys go to the list itself.
        Lista()->setCurrentIndex(Lista()->model()->index(fila, 0));
        QTest::keyClick(Lista(), Qt::Key_Return);
    }

    // Opens the view with `abrir` and runs `accion` in it once its own loop runs; false when
    // no view opened.
    bool EnLaVista(const std::function<void()>& abrir, const std::function<void(QWidget*)>& accion)
    {
        // Stays false unless the timer finds a modal widget, which makes it the answer to whether
        // a view opened.
        bool abierta = false;
        // Queued before `abrir` because that call doesn't return while a modal view is open: the
        // timer then fires inside the view's own event loop. Without this order the action would
        // run only after the view had closed.
        QTimer::singleShot(0, this, [&] {
            QWidget* dialogo = QApplication::activeModalWidget();
            if (!dialogo)
                return;
            abierta = true;
            accion(dialogo);
            // `accion` may already have closed the view. If not, Escape ends its loop here, or
            // `abrir` would never return.
            if (dialogo->isVisible())
                QTest::keyClick(dialogo, Qt::Key_Escape);
        });
        abrir();
        // When nothing opened, the timer is still pending. Running it now, while the locals it
        // captured by reference are alive, keeps it from firing later inside another test.
        QCoreApplication::processEvents();
        return abierta;
    }

private slots:
    void init()
    {
        Preparar();
        Comparar();
    }

    void cleanup() { Limpiar(); }

    // `quitado` is what is struck out in MmOrigen, `agregado` what has a background in MmComparar,
    // both in the bracketed form of Marcado. The values of each row must follow the order of the
    // columns.
    void cadaTipoDeHallazgo_data()
    {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("comparar");
        QTest::addColumn<QString>("quitado");
        QTest::addColumn<QString>("agregado");
        // UNO's single row equals the first DOS row, so nothing is struck out; only the word of
        // the extra DOS row that departs from it is marked.
        QTest::newRow("duplicado: cada fila") << u"DOS: Génesis 1:1 está duplicado"_qs
            << u"Versículo Génesis 1:1"_qs << u"En el principio"_qs
            << u"En el principio\nEn un principio"_qs << QString() << u"<un>"_qs;
        // The notice "(en blanco)" stands in for text and carries no mark, while the whole verse
        // on the other side counts as removed.
        QTest::newRow("en blanco") << u"DOS: Génesis 1:2 está en blanco"_qs
            << u"Versículo Génesis 1:2"_qs << u"Y la tierra"_qs << u"(en blanco)"_qs
            << u"<Y la tierra>"_qs << QString();
        // The blank verse is reported a second time as different; both findings must open the same
        // contents.
        QTest::newRow("en blanco y distinto") << u"DOS: Génesis 1:2 es distinto"_qs
            << u"Versículo Génesis 1:2"_qs << u"Y la tierra"_qs << u"(en blanco)"_qs
            << u"<Y la tierra>"_qs << QString();
        // Marks cover whole words: "Y dijo" against "Dijo" differs by case too, so both words are
        // struck out and "Dijo" is marked as added. The removed "la " takes its space along.
        QTest::newRow("distinto") << u"DOS: Génesis 1:3 es distinto"_qs
            << u"Versículo Génesis 1:3"_qs << u"Y dijo Dios: Sea la luz."_qs
            << u"Dijo Dios: Sea luz."_qs << u"<Y dijo><la >"_qs << u"<Dijo>"_qs;
        // With no verse to compare against, nothing is marked on either side, and the notice names
        // the module that lacks it.
        QTest::newRow("versículo que falta") << u"DOS: Génesis 1:4 no existe"_qs
            << u"Versículo Génesis 1:4"_qs << u"Y vio Dios"_qs << u"(no existe en DOS)"_qs
            << QString() << QString();
        // A finding about a chapter shows its verses one per row, each led by its number; the
        // title then has no verse part.
        QTest::newRow("capítulo que falta") << u"DOS: Génesis 2 no existe"_qs
            << u"Versículo Génesis 2"_qs << u"2:1 Fueron acabados\n2:2 Y acabó Dios"_qs
            << u"(no existe en DOS)"_qs << QString() << QString();
        // In the second pass DOS is the origin, so its two rows stand on the first side and the
        // same "un" is struck out instead of marked as added.
        QTest::newRow("pasada inversa: la fila duplicada") << u"UNO: Génesis 1:1 es distinto"_qs
            << u"Versículo Génesis 1:1"_qs << u"En el principio\nEn un principio"_qs
            << u"En el principio"_qs << u"<un>"_qs << QString();
        QTest::newRow("pasada inversa") << u"UNO: Génesis 1:5 no existe"_qs
            << u"Versículo Génesis 1:5"_qs << u"Y fue la tarde"_qs << u"(no existe en UNO)"_qs
            << QString() << QString();
    }

    void cadaTipoDeHallazgo()
    {
        QFETCH(QString, linea);
        QFETCH(QString, titulo);
        QFETCH(QString, origen);
        QFETCH(QString, comparar);
        QFETCH(QString, quitado);
        QFETCH(QString, agregado);
        // Filled while the dialog is open and compared after it has closed. A failing QCOMPARE
        // returns only from the function it stands in, so outside the lambda it ends the test.
        TVistaMostrada vista;
        QString tachado;
        QString marcado;
        QVERIFY(EnLaVista([&] { DobleClic(Fila(linea)); },
            [&](QWidget* dialogo) {
                vista = Mostrada(dialogo);
                tachado = Marcado(dialogo, "MmOrigen", true);
                marcado = Marcado(dialogo, "MmComparar", false);
            }));
        QCOMPARE(vista.Titulo, titulo);
        QCOMPARE(vista.Hallazgo, linea);
        QCOMPARE(vista.TextoOrigen, origen);
        QCOMPARE(vista.TextoComparar, comparar);
        QCOMPARE(tachado, quitado);
        QCOMPARE(marcado, agregado);
        // The line names the module the finding is about, which is the compared side; the origin
        // is the other one.
        const bool inversa = linea.startsWith(u"UNO"_qs);
        QCOMPARE(vista.Origen, inversa ? u"[DOS] Biblia Dos"_qs : u"[UNO] Biblia Uno"_qs);
        QCOMPARE(vista.Comparar, inversa ? u"[UNO] Biblia Uno"_qs : u"[DOS] Biblia Dos"_qs);
        QVERIFY(Cajas().Cajas() == 0);
    }

    // Anterior and Siguiente, and Page Up and Page Down, walk every finding of the report in
    // its order, across both passes; Enter opens the view too, Escape closes it.
    void recorrerHallazgos()
    {
        const QStringList informe = Informe();
        // The findings begin two rows below "Se encontró:" and run to the next empty line, so the
        // slice is taken from there and its length is the distance between the two.
        const qsizetype primero = informe.indexOf(u"Se encontró:"_qs) + 2;
        const QStringList hallazgos = informe.mid(primero, informe.indexOf(QString(), primero) - primero);
        QCOMPARE(hallazgos.size(), 10);
        QVERIFY(hallazgos.last().startsWith(u"UNO: "_qs));
        QStringList vistos;
        QStringList botones;
        QVERIFY(EnLaVista([&] { Enter(static_cast<int>(primero)); },
            [&](QWidget* dialogo) {
                const auto anotar = [&] {
                    // Button states are noted as two digits, Anterior then Siguiente: "01" means
                    // only Siguiente can be used.
                    const TVistaMostrada vista = Mostrada(dialogo);
                    vistos.append(vista.Hallazgo);
                    botones.append(QStringLiteral("%1%2").arg(vista.Anterior).arg(vista.Siguiente));
                };
                anotar();
                // Starts at 1 because the opening finding is already noted: ten findings take nine
                // steps.
                for (qsizetype i = 1; i < hallazgos.size(); ++i) {
                    QTest::keyClick(ControlDe<QPushButton>(dialogo, "BttnSiguiente"), Qt::Key_Return);
                    anotar();
                }
                // Sent to a memo, which would normally use the key to scroll its own text; the
                // view must move to the previous finding all the same.
                QTest::keyClick(ControlDe<QTextEdit>(dialogo, "MmComparar"), Qt::Key_PageUp);
                anotar();
                QTest::keyClick(dialogo, Qt::Key_PageDown);
                anotar();
                QTest::keyClick(dialogo, Qt::Key_PageDown); // nothing past the last
                anotar();
                ControlDe<QPushButton>(dialogo, "BttnAnterior")->click();
                anotar();
                // Closed here and not by EnLaVista, so that the effect of Escape can be checked.
                QTest::keyClick(dialogo, Qt::Key_Escape);
                QVERIFY(!dialogo->isVisible());
            }));
        const QString& ultimo = hallazgos.last();
        const QString& penultimo = hallazgos.at(hallazgos.size() - 2);
        // After the full walk come four more notes: Page Up to the last but one, Page Down to the
        // last, Page Down again with no move, and Anterior back to the last but one.
        QCOMPARE(vistos, (hallazgos + QStringList { penultimo, ultimo, ultimo, penultimo }));
        // the report then stands on the finding last seen
        QCOMPARE(Lista()->currentIndex().data().toString(), penultimo);
        // For ten findings: "01" on the first, eight times "11" in between, then "10" on the last,
        // followed by the states after the four extra moves. That makes 14, one for each note
        // taken.
        QStringList esperados { u"01"_qs };
        for (qsizetype i = 2; i < hallazgos.size(); ++i)
            esperados.append(u"11"_qs);
        esperados += QStringList { u"10"_qs, u"11"_qs, u"10"_qs, u"10"_qs, u"11"_qs };
        QCOMPARE(botones, esperados);
    }

    void lineasQueNoSonHallazgos_data()
    {
        QTest::addColumn<int>("fila");
        QTest::newRow("título") << 0;
        QTest::newRow("en blanco del encabezado") << 1;
        // Stands for the last row. QtTest calls the data function before init(), so there is no
        // report yet to count; the test turns -1 into a row number.
        QTest::newRow("duración") << -1;
    }

    void lineasQueNoSonHallazgos()
    {
        QFETCH(int, fila);
        if (fila < 0)
            fila = Lista()->model()->rowCount() - 1;
        // Both ways of opening are tried on the same row; the action is empty because no view
        // should appear to run it.
        QVERIFY(!EnLaVista([&] { DobleClic(fila); }, [](QWidget*) {}));
        QVERIFY(!EnLaVista([&] { Enter(fila); }, [](QWidget*) {}));
        QCOMPARE(Cajas().Cajas(), 0);
    }

    // The page's pane shows the finding of the current line as the arrow keys move through
    // the report, with no box; a line that is no finding leaves it empty.
    void panelSigueALaSeleccion()
    {
        QWidget* panel = Control<QWidget>("PnlVersiculo");
        QVERIFY(Control<QWidget>("TbShtInformeResultados")->isAncestorOf(panel));
        Lista()->setFocus();
        // Only the current line changes, with no click or Enter, and that alone must fill the
        // pane.
        Lista()->setCurrentIndex(Lista()->model()->index(Fila(u"DOS: Génesis 1:2 está en blanco"_qs), 0));
        TVistaMostrada vista = Mostrada(panel);
        QCOMPARE(vista.Hallazgo, u"DOS: Génesis 1:2 está en blanco"_qs);
        QCOMPARE(vista.TextoOrigen, u"Y la tierra"_qs);
        QCOMPARE(vista.TextoComparar, u"(en blanco)"_qs);
        // Two steps, because one more line stands between this finding and the one expected next.
        QTest::keyClick(Lista(), Qt::Key_Down);
        QTest::keyClick(Lista(), Qt::Key_Down);
        vista = Mostrada(panel);
        QCOMPARE(vista.Hallazgo, u"DOS: Génesis 1:3 es distinto"_qs);
        QCOMPARE(vista.TextoOrigen, u"Y dijo Dios: Sea la luz."_qs);
        QCOMPARE(Marcado(panel, "MmOrigen", true), u"<Y dijo><la >"_qs);
        QCOMPARE(vista.Comparar, u"[DOS] Biblia Dos"_qs);
        // Ctrl+Home goes to the report's title, which is no finding, so what the pane showed
        // before has to disappear.
        QTest::keyClick(Lista(), Qt::Key_Home, Qt::ControlModifier);
        vista = Mostrada(panel);
        QCOMPARE(vista.Hallazgo, QString());
        QCOMPARE(vista.TextoOrigen, QString());
        QCOMPARE(Cajas().Cajas(), 0);
    }

    // A verse stored twice on both sides is seen row against row, in stored order, as the run
    // compared them; the row each finding is about stands out, with its partner.
    void filasRepetidasFilaContraFila()
    {
        // Replaces the comparison made by init(); the window and report used from here on belong
        // to this pair.
        CompararPar({ { 1, 1, 1, u"uno dos"_qs }, { 1, 1, 1, u"tres cuatro"_qs } },
            { { 1, 1, 1, u"uno DOS"_qs }, { 1, 1, 1, u"tres CUATRO"_qs } });
        const QString linea = u"DOS: Génesis 1:1 es distinto"_qs;
        const int primera = Fila(linea);
        QCOMPARE(Informe().at(primera + 2), linea); // the duplicate line stands between
        QWidget* panel = Control<QWidget>("PnlVersiculo");
        // Collects the rows whose block format has a background, counted from 0. This is the
        // highlight of the finding's row, separate from the word marks that Marcado reads.
        const auto filaMarcada = [panel](const char* memo) {
            const QTextDocument* documento = ControlDe<QTextEdit>(panel, memo)->document();
            QList<int> marcadas;
            for (QTextBlock bloque = documento->begin(); bloque.isValid(); bloque = bloque.next()) {
                if (bloque.blockFormat().hasProperty(QTextFormat::BackgroundBrush))
                    marcadas.append(bloque.blockNumber());
            }
            return marcadas;
        };
        for (const int fila : { 0, 1 }) {
            // The two identical lines are two rows apart, so `fila` 0 selects the first and 1 the
            // second. Texts and word marks stay the same for both; only the highlighted row moves.
            Lista()->setCurrentIndex(Lista()->model()->index(primera + 2 * fila, 0));
            QCOMPARE(Mostrada(panel).TextoOrigen, u"uno dos\ntres cuatro"_qs);
            QCOMPARE(Mostrada(panel).TextoComparar, u"uno DOS\ntres CUATRO"_qs);
            QCOMPARE(Marcado(panel, "MmOrigen", true), u"<dos><cuatro>"_qs);
            QCOMPARE(Marcado(panel, "MmComparar", false), u"<DOS><CUATRO>"_qs);
            QCOMPARE(filaMarcada("MmOrigen"), QList<int> { fila });
            QCOMPARE(filaMarcada("MmComparar"), QList<int> { fila });
        }
    }

    // A verse numbered 0 (a psalm's title in some modules) is shown as one verse: its text
    // alone, its words marked.
    void versiculoCero()
    {
        // Only 1:0 differs; 1:1 is equal on both sides. The text expected below has no "1:0 "
        // before it, unlike the rows of a chapter.
        CompararPar({ { 1, 1, 0, u"Título de David"_qs }, { 1, 1, 1, u"a"_qs } },
            { { 1, 1, 0, u"Título de Asaf"_qs }, { 1, 1, 1, u"a"_qs } });
        QWidget* panel = Control<QWidget>("PnlVersiculo");
        Lista()->setCurrentIndex(Lista()->model()->index(Fila(u"DOS: Génesis 1:0 es distinto"_qs), 0));
        QCOMPARE(Mostrada(panel).TextoOrigen, u"Título de David"_qs);
        QCOMPARE(Marcado(panel, "MmOrigen", true), u"<David>"_qs);
        QCOMPARE(Marcado(panel, "MmComparar", false), u"<Asaf>"_qs);
    }

    // With rules on, the pane shows each text as written and marks only the words that differ
    // as compared; a byte-order mark (after the text: SQLite drops one that starts it when the
    // fixture is written) shows as its mark, set apart in italics.
    void textosComoSeEscriben()
    {
        // With case and punctuation ignored, "SEÑOR:" and "Señor," are equal although they look
        // different, which leaves "la luz." against "LUMBRE". The second verse differs only by an
        // invisible character that neither rule removes.
        CompararPar({ { 1, 1, 1, u"Dijo el SEÑOR: Sea la luz."_qs }, { 1, 1, 2, u"Y\ufeff"_qs } },
            { { 1, 1, 1, u"dijo el Señor, sea LUMBRE"_qs }, { 1, 1, 2, u"Y"_qs } },
            { u"ChckBxIgnorarMayusculas"_qs, u"ChckBxIgnorarPuntuacion"_qs });
        QWidget* panel = Control<QWidget>("PnlVersiculo");
        Lista()->setCurrentIndex(
            Lista()->model()->index(Fila(u"DOS: Génesis 1:1 es distinto"_qs), 0));
        QCOMPARE(Mostrada(panel).TextoOrigen, u"Dijo el SEÑOR: Sea la luz."_qs);
        QCOMPARE(Mostrada(panel).TextoComparar, u"dijo el Señor, sea LUMBRE"_qs);
        // The full stop is ignored when comparing but belongs to the word as written, so it is
        // struck out with it.
        QCOMPARE(Marcado(panel, "MmOrigen", true), u"<la luz.>"_qs);
        QCOMPARE(Marcado(panel, "MmComparar", false), u"<LUMBRE>"_qs);
        Lista()->setCurrentIndex(
            Lista()->model()->index(Fila(u"DOS: Génesis 1:2 es distinto"_qs), 0));
        QCOMPARE(Mostrada(panel).TextoOrigen, u"Y⟨FEFF⟩"_qs);
        QCOMPARE(Mostrada(panel).TextoComparar, u"Y"_qs);
        QCOMPARE(Marcado(panel, "MmOrigen", true), u"<⟨FEFF⟩>"_qs);
        const QTextBlock bloque = ControlDe<QTextEdit>(panel, "MmOrigen")->document()->begin();
        // The visible mark must be a fragment of its own: the first holds the plain "Y", the next
        // one the italics.
        auto trozo = bloque.begin();
        QVERIFY(!trozo.fragment().charFormat().fontItalic()); // "Y"
        QVERIFY((++trozo).fragment().charFormat().fontItalic());
    }

    // A huge verse without a space is shown cut, with its length, on both sides; the words
    // that differ are still marked in what is shown.
    void versiculoEnorme()
    {
        // With "uno " or "dos " in front, each text is 300004 characters long, the figure the
        // notice must give: the full length, not that of the part shown.
        const QString cola(300000, u'x');
        TVistaVersiculo vista;
        vista.UnVersiculo = true;
        vista.Origen.Filas = { { 1, 1, u"uno "_qs + cola } };
        vista.Comparar.Filas = { { 1, 1, u"dos "_qs + cola } };
        // The panel is filled directly, with no window or report involved, and its contents can be
        // read without showing it.
        TPanelVersiculo panel(Qt::Vertical);
        panel.Mostrar(u"UNO: Génesis 1:1 es distinto"_qs, vista, THallazgo {});
        const QString aviso = u" (texto truncado: 300004 caracteres)"_qs;
        for (const char* memo : { "MmOrigen", "MmComparar" }) {
            const QString texto = ControlDe<QTextEdit>(&panel, memo)->toPlainText();
            // The notice is added on top of the limit, not taken out of it. The exact size also
            // shows that no verse number was put before the text.
            QCOMPARE(texto.size(), MaximoCaracteresFila + aviso.size());
            QVERIFY(texto.endsWith(u"xxx"_qs + aviso));
        }
        // The differing words open the texts, so they survive the cut; the long run of x is equal
        // on both sides and stays unmarked.
        QCOMPARE(Marcado(&panel, "MmOrigen", true), u"<uno>"_qs);
        QCOMPARE(Marcado(&panel, "MmComparar", false), u"<dos>"_qs);
    }

    // A module closed since the run: the pane says so, and no box stands in the way.
    void panelConModuloCerrado()
    {
        // Emptying the path closes the module while the report stays listed, so its lines can
        // still be chosen. It has to come before the selection, which is what fills the pane.
        Control<QLineEdit>("CmbdtBibliaComparar")->setText(QString());
        Lista()->setCurrentIndex(Lista()->model()->index(Fila(u"DOS: Génesis 1:3 es distinto"_qs), 0));
        const TVistaMostrada vista = Mostrada(Control<QWidget>("PnlVersiculo"));
        QCOMPARE(vista.Hallazgo, Constantes::Texto(Constantes::Msj::BIBLIASCAMBIARON));
        QCOMPARE(vista.TextoOrigen, QString());
        QCOMPARE(Cajas().Cajas(), 0);
    }

    // The view grows with its window, and opens again at the size it was left.
    void vistaRedimensionable()
    {
        QSize tamano;
        int anchoTexto = 0;
        QVERIFY(EnLaVista([&] { Enter(Fila(u"DOS: Génesis 2 no existe"_qs)); },
            [&](QWidget* dialogo) {
                // The first opening must use the default size; the width gained further down is
                // measured from these 600 pixels.
                QCOMPARE(dialogo->size(), QSize(600, 398));
                const int antes = ControlDe<QTextEdit>(dialogo, "MmOrigen")->width();
                dialogo->resize(760, 520);
                // Lets the layout follow the new size before the memo is measured again.
                QCoreApplication::processEvents();
                anchoTexto = ControlDe<QTextEdit>(dialogo, "MmOrigen")->width() - antes;
            }));
        // From 600 to 760 pixels the window gains 160, and the memo must take the whole of it.
        QCOMPARE(anchoTexto, 160);
        // EnLaVista closed the first view with Escape, so the size has to outlast that kind of
        // closing too.
        QVERIFY(EnLaVista([&] { Enter(Fila(u"DOS: Génesis 2 no existe"_qs)); },
            [&](QWidget* dialogo) { tamano = dialogo->size(); }));
        QCOMPARE(tamano, QSize(760, 520));
    }

    void moduloCerradoDesdeLaComparacion()
    {
        Control<QLineEdit>("CmbdtBibliaComparar")->setText(QString());
        // The double click also selects the row, and the pane then reports the closed module
        // without a box. The single warning expected below therefore comes from the attempt to
        // open the view.
        QVERIFY(!EnLaVista([&] { DobleClic(Fila(u"DOS: Génesis 1:3 es distinto"_qs)); },
            [](QWidget*) {}));
        QCOMPARE(Cajas().Advertencias,
            QStringList { Constantes::Texto(Constantes::Msj::BIBLIASCAMBIARON) });
    }
};

// Supplies main(). The .moc include has to come after the class, since it holds the meta-object
// code for the Q_OBJECT declared in this source file.
QTEST_MAIN(TestVersiculo)
#include "test_versiculo.moc"
