/*
 * Drives the application's main window through its widgets, found by object name, and checks what
 * a user would see: geometry, options, opened modules, report and messages. A fresh window is made
 * before each test row, and the tests write their module files into the test's own folder. Dialogs
 * are answered by Cajas(), which takes replies queued beforehand and records the messages,
 * questions and start folders it was given, so a reply must be queued before the action that asks
 * for it. Setting a path field's text opens the module at once, while typed keys wait for a pause,
 * Enter or leaving the field. Tests that need a report or a running state call the window's own
 * methods instead of running a comparison.
 */
#include "BibliasPrueba.h"
#include "LimiteArchivos.h"
#include "VentanaPrueba.h"

#include "app/Aplicacion.h"
#include "app/Funciones.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Windows1252.h"
#include "texts/Formato.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

using Constantes::Msj;
using Constantes::Texto;

// QObject must stay the first base for moc, and the helper base is private because only the tests
// use it: Ventana(), Control(), Cajas() and Carpeta() come from there unqualified. Qt Test runs
// the private slots in the order they are declared, and a slot ending in _data feeds the slot of
// the same name without that ending.
class TestVentana : public QObject, private TVentanaPrueba {
    Q_OBJECT
private slots:
    // Qt Test calls this before each row of a data-driven test, not just once per function, so no
    // row sees the window, messages or files' state left in the window by the row before it.
    void init();
    void cleanup();

    void aspectoInicial_data();
    void aspectoInicial();
    void tamanoInicial();
    void crecerConLaVentana_data();
    void crecerConLaVentana();
    void listaCreceConLaVentana();
    void recuerdaElTamano();
    void recuerdaLaDivision();
    void porcentajeSigueAlTexto();

    void rutasVaciasAntesQueOpciones();
    void mismaBiblia_data();
    void mismaBiblia();
    void opcionSeleccionada_data();
    void opcionSeleccionada();
    void porcentaje_data();
    void porcentaje();
    void origenNoAbierto();
    void informeSinGuardarAntesDeComparar();
    void opcionesAcopladas();
    void largoSeleccionaElPorcentaje();
    void enterPulsaElBoton_data();
    void enterPulsaElBoton();
    void teclasAbrenBuscarBiblia_data();
    void teclasAbrenBuscarBiblia();
    void teclasRecorrenElInforme();
    void informeLargoEnLaLista();
    void copiarLineas();

    void mostrarBibliaOrigen();
    void mostrarBibliaOrigenSinApocrifosLegible();
    void mostrarBibliaComparar();
    void buscarBiblia();
    void rutasDeLineaDeOrdenes_data();
    void rutasDeLineaDeOrdenes();

    void rutasRecientes();
    void buscarDesdeLaUltimaCarpeta();
    void escapeCancelaLaComparacion();
    void enterEnUnaRutaCompara();
    void tecleoAbreAlDetenerse_data();
    void tecleoAbreAlDetenerse();

    void guardarInforme();
    void guardarInformeUtf8_data();
    void guardarInformeUtf8();
    void guardarInformeFallido();
    void guardarInformeConserva();
    void guardarInformeSobreBiblia_data();
    void guardarInformeSobreBiblia();
    void estadoComparando();
    void cerrarDuranteComparacion();

    void mensajeConPunto_data();
    void mensajeConPunto();
    void errorEnManejador();
    void esNumero_data();
    void esNumero();

private:
    // click() runs the connected handler before it returns, so the callers check messages and
    // pages on the next line. It does nothing on a disabled button, which is the state of this one
    // during a run.
    void Comparar() { Control<QPushButton>("BtBtnComparar")->click(); }
    // Both modules open, different file names.
    void AbrirAmbas();
    // Every check off, which a first start does not give.
    void QuitarOpciones()
    {
        // These four are the option boxes that a first start leaves checked. The others, such as
        // ChckBxIgualdadVersiculos, start off and need no clearing here; a box that later starts
        // checked has to be added to this list.
        for (const char* nombre : {"ChckBxExistenciaLibCapVer", "ChckBxVersiculosDuplicados",
                                   "ChckBxDetectarVersiculosBlanco", "ChckBxInvertirComparacion"})
            Control<QCheckBox>(nombre)->setChecked(false);
    }
};

void TestVentana::init()
{
    Preparar();
    Crear();
}

void TestVentana::cleanup() { Limpiar(); }

void TestVentana::AbrirAmbas()
{
    // setText opens the module before it returns, which is why the connection can be checked below
    // without waiting for events.
    Control<QLineEdit>("CmbdtBibiaOrigen")
        ->setText(EscribirBiblia(Carpeta().path(), QStringLiteral("rv.bblx"), Libros(1, 66)));
    // The same 66 books go into both files, so a check for missing books finds nothing. The
    // abbreviation NVI tells this module from the first one, which keeps the helper's default of
    // RV.
    Control<QLineEdit>("CmbdtBibliaComparar")
        ->setText(EscribirBiblia(Carpeta().path(), QStringLiteral("nvi.bblx"), Libros(1, 66),
                                 false, QStringLiteral("NVI")));
    // A failed QVERIFY marks the test as failed but returns from this helper alone, so the calling
    // test still runs its remaining lines.
    QVERIFY(Ventana()->Biblias()->OrigenConectada() && Ventana()->Biblias()->CompararConectada());
}

void TestVentana::aspectoInicial_data()
{
    // The expected rectangle is relative to the control's parent, since geometry() is. That is why
    // the boxes inside a group or a page have small coordinates although they sit far down the
    // window.
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QRect>("lugar");
    QTest::newRow("origen") << "LblBibliaOrigen" << "Comparar la Biblia" << QRect(8, 5, 732, 15);
    QTest::newRow("comparar") << "LblBibliaComparar" << "Contra la Biblia"
                              << QRect(8, 46, 732, 15);
    QTest::newRow("ruta origen") << "CmbdtBibiaOrigen" << "" << QRect(8, 22, 732, 21);
    QTest::newRow("ruta comparar") << "CmbdtBibliaComparar" << "" << QRect(8, 64, 732, 21);
    QTest::newRow("páginas") << "PgCntrlPrincipal" << "" << QRect(8, 88, 731, 349);
    QTest::newRow("comparar botón") << "BtBtnComparar" << "Comparar" << QRect(8, 443, 75, 25);
    // The null QString means that the text is not checked, because a progress bar has a text
    // property of its own. An empty literal in the other rows is not null and demands an empty
    // text.
    QTest::newRow("progreso") << "GgProgreso" << QString() << QRect(87, 459, 630, 9);
    QTest::newRow("cancelar") << "BtBtnCancelarComparacion" << "" << QRect(722, 452, 18, 18);
    QTest::newRow("aviso") << "LblSeleccioneBibliaOrigen"
                           << "Seleccione una biblia para comparar por favor"
                           << QRect(-1, 113, 724, 29);
    QTest::newRow("antiguo") << "ChckBxAntiguoTestamento" << "Antiguo testamento"
                             << QRect(4, 4, 129, 17);
    QTest::newRow("nuevo") << "ChckBxNuevoTestamento" << "Nuevo testamento"
                           << QRect(426, 4, 129, 17);
    QTest::newRow("grupo") << "GrpBxVerificar" << " Verificar " << QRect(2, 0, 717, 147);
    QTest::newRow("existencia") << "ChckBxExistenciaLibCapVer"
                                << "Existencia de libros, capítulos y versículos"
                                << QRect(8, 15, 692, 17);
    QTest::newRow("duplicados") << "ChckBxVersiculosDuplicados" << "Versículos duplicados"
                                << QRect(8, 33, 692, 17);
    QTest::newRow("igualdad") << "ChckBxIgualdadVersiculos" << "Igualdad contenido versículo"
                              << QRect(8, 51, 692, 17);
    QTest::newRow("largo") << "ChckBxPorcentajeLargo"
                           << "Versículos que sean distintos en su largo en un "
                           << QRect(20, 70, 680, 17);
    // The position follows the width of the caption before it, so it depends on the font: 301
    // stands for a caption 266 pixels wide, plus 20 and 15. The next label then starts 28 further
    // on, at 329. A new caption or font changes both rows.
    QTest::newRow("porcentaje") << "dtPorcentaje" << "100" << QRect(301, 67, 25, 22);
    QTest::newRow("o más") << "LblOmas" << "% o más" << QRect(329, 70, 120, 17);
    QTest::newRow("blanco") << "ChckBxDetectarVersiculosBlanco" << "Detectar versículos en blanco"
                            << QRect(8, 89, 692, 17);
    QTest::newRow("ambos sentidos") << "ChckBxInvertirComparacion"
                                    << "Comparar en ambos sentidos las biblias seleccionadas"
                                    << QRect(8, 107, 692, 17);
    QTest::newRow("ignorar formato") << "ChckBxIgnorarFormato"
                                     << "Ignorar formato del texto (códigos RTF, notas)"
                                     << QRect(8, 125, 692, 17);
    QTest::newRow("guardar configuración") << "TrnsprntBttnGuardarConfiguracion"
                                           << "Guardar configuración  " << QRect(2, 150, 159, 24);
    QTest::newRow("grupo ignorar") << "GrpBxIgnorar" << " Al comparar, ignorar "
                                   << QRect(2, 180, 717, 57);
    QTest::newRow("mayúsculas") << "ChckBxIgnorarMayusculas" << "Mayúsculas y minúsculas"
                                << QRect(8, 15, 340, 17);
    QTest::newRow("puntuación") << "ChckBxIgnorarPuntuacion" << "Puntuación" << QRect(8, 33, 340, 17);
    QTest::newRow("acentos") << "ChckBxIgnorarAcentos" << "Acentos" << QRect(360, 15, 340, 17);
    QTest::newRow("tipografía") << "ChckBxIgnorarTipografia"
                                << "Tipografía (comillas, guiones, espacios)" << QRect(360, 33, 340, 17);
    QTest::newRow("desplazados") << "ChckBxDetectarDesplazados" << "Detectar versículos desplazados"
                                 << QRect(10, 243, 692, 17);
    QTest::newRow("guardar informe") << "BttnGuardarInforme" << "Guardar informe"
                                     << QRect(596, 3, 123, 22);
}

void TestVentana::aspectoInicial()
{
    QFETCH(QString, nombre);
    // The name comes from the data row and the type differs from row to row, so the search is for
    // a plain QWidget. It yields null for an unknown name, hence the check before the pointer is
    // used.
    QWidget* control = Ventana()->findChild<QWidget*>(nombre);
    QVERIFY(control);
    QTEST(control->geometry(), "lugar");
    // Reading the text as a property serves labels, buttons and line edits alike. A control
    // without that property gives an empty string, which matches the rows that expect an empty
    // text; a group box keeps its caption in its title and is read separately.
    QString textoControl = control->property("text").toString();
    if (const auto* grupo = qobject_cast<QGroupBox*>(control))
        textoControl = grupo->title();
    QFETCH(QString, texto);
    if (!texto.isNull())
        QCOMPARE(textoControl, texto);
    // a first start: the checks of an empty language file, and both testaments
    const QStringList marcadas { u"ChckBxAntiguoTestamento"_qs, u"ChckBxNuevoTestamento"_qs,
        u"ChckBxExistenciaLibCapVer"_qs, u"ChckBxVersiculosDuplicados"_qs,
        u"ChckBxDetectarVersiculosBlanco"_qs, u"ChckBxInvertirComparacion"_qs };
    // The comparison works in both directions: a box named in the list must be checked, and a box
    // left out of it must be off. Rows for controls that are no check box skip this.
    if (const auto* caja = qobject_cast<QCheckBox*>(control))
        QCOMPARE(caja->isChecked(), marcadas.contains(nombre));
}

void TestVentana::tamanoInicial()
{
    // The default size is also the minimum, so the window can grow from here but not shrink; the
    // two maximum checks make sure that growing is not blocked.
    QCOMPARE(Ventana()->size(), QSize(745, 475));
    QCOMPARE(Ventana()->minimumSize(), QSize(745, 475));
    QVERIFY(Ventana()->maximumSize().width() > 745 && Ventana()->maximumSize().height() > 475);
    QCOMPARE(Ventana()->windowTitle(), QStringLiteral("Quelvaro"));
    QCOMPARE(Ventana()->font().family(), QStringLiteral("Carlito"));
    QCOMPARE(Ventana()->font().pixelSize(), 12);
    QCOMPARE(Control<QWidget>("PnlGeneral")->geometry(), QRect(0, 0, 745, 475));
    // isHidden() is used because the window has not been shown yet: isVisible() would be false for
    // any child at this point, while isHidden() tells which ones were hidden on purpose.
    QVERIFY(Control<QProgressBar>("GgProgreso")->isHidden());
    QVERIFY(!Control<QProgressBar>("GgProgreso")->isTextVisible());
    QVERIFY(Control<QPushButton>("BtBtnCancelarComparacion")->isHidden());
    // Without a run the cancel button takes no focus, which keeps it out of the Tab order checked
    // below. The policy changes while a run is going on.
    QCOMPARE(Control<QPushButton>("BtBtnCancelarComparacion")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Control<QTabWidget>("PgCntrlPrincipal")->currentIndex(), 0);
    const auto* paginas = Control<QTabWidget>("PgCntrlPrincipal");
    QCOMPARE(paginas->tabText(0), QStringLiteral("Selección de libros"));
    QCOMPARE(paginas->tabText(1), QStringLiteral("Opciones"));
    QCOMPARE(paginas->tabText(2), QStringLiteral("Informe de resultados"));
    QCOMPARE(Control<QListView>("MmInforme")->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(Ventana()->MaxPorcentajeLargo(), 100);
    QVERIFY(!Ventana()->InformeGuardado());
    // the options below the save button fit the page at the default size
    Ventana()->show();
    // The options page has to be the current one, and the pending layout events handled, before
    // its size can be trusted for the containment check.
    Control<QTabWidget>("PgCntrlPrincipal")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const QWidget* opciones = Control<QWidget>("TbShtOpciones");
    for (const char* nombre : {"GrpBxIgnorar", "ChckBxDetectarDesplazados"})
        QVERIFY2(opciones->rect().contains(Control<QWidget>(nombre)->geometry()),
            qPrintable(QStringLiteral("%1 x %2").arg(opciones->width()).arg(opciones->height())));
    Control<QTabWidget>("PgCntrlPrincipal")->setCurrentIndex(0);
    // Follows the focus chain to the next widget that accepts Tab. The do-while steps off the
    // starting widget first, and as the chain is circular the walk ends there at the latest when
    // that widget accepts Tab. It does not look at visibility or enabled state, so it checks the
    // order that was set, not a real key press.
    const auto conTab = [](QWidget* control) {
        do
            control = control->nextInFocusChain();
        while (!(control->focusPolicy() & Qt::TabFocus));
        return control;
    };
    QWidget* control = Control<QWidget>("CmbdtBibiaOrigen");
    for (const char* siguiente : {"CmbdtBibliaComparar", "BtBtnComparar", "PgCntrlPrincipal"}) {
        control = conTab(control);
        QCOMPARE(control->objectName(), QString::fromLatin1(siguiente));
    }
    // The order is not the one on screen: ChckBxInvertirComparacion comes before
    // ChckBxDetectarVersiculosBlanco although it lies lower, at 107 against 89. Sorting the chain
    // by position would break this list.
    control = Control<QWidget>("ChckBxExistenciaLibCapVer");
    for (const char* siguiente :
         {"ChckBxVersiculosDuplicados", "ChckBxIgualdadVersiculos", "ChckBxPorcentajeLargo",
          "dtPorcentaje", "ChckBxInvertirComparacion", "ChckBxDetectarVersiculosBlanco"}) {
        control = conTab(control);
        QCOMPARE(control->objectName(), QString::fromLatin1(siguiente));
    }
}

void TestVentana::crecerConLaVentana_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QRect>("lugar");
    // 255 pixels wider and 225 higher than the default
    QTest::newRow("panel") << "PnlGeneral" << QRect(0, 0, 1000, 700);
    // Fields that stretch gain the full extra width and keep their height: 732 + 255 = 987.
    QTest::newRow("origen") << "LblBibliaOrigen" << QRect(8, 5, 987, 15);
    QTest::newRow("ruta origen") << "CmbdtBibiaOrigen" << QRect(8, 22, 987, 21);
    QTest::newRow("ruta comparar") << "CmbdtBibliaComparar" << QRect(8, 64, 987, 21);
    // The pages stretch both ways, 731 + 255 = 986 wide and 349 + 225 = 574 high. They take all
    // the extra height, so what lies below them only moves down.
    QTest::newRow("páginas") << "PgCntrlPrincipal" << QRect(8, 88, 986, 574);
    // Tied to the bottom left: the size stays and only the top moves, 443 + 225 = 668.
    QTest::newRow("comparar botón") << "BtBtnComparar" << QRect(8, 668, 75, 25);
    QTest::newRow("libro") << "LblLibroProcesando" << QRect(88, 670, 885, 14);
    QTest::newRow("progreso") << "GgProgreso" << QRect(87, 684, 885, 9);
    // Tied to the bottom right corner, so both coordinates move by the full growth: 722 + 255 =
    // 977 and 452 + 225 = 677.
    QTest::newRow("cancelar") << "BtBtnCancelarComparacion" << QRect(977, 677, 18, 18);
    QTest::newRow("aviso") << "LblSeleccioneBibliaOrigen" << QRect(-1, 113, 979, 29);
    // Left edge and width grow in proportion to the default width of 745. Integer division drops
    // the fraction: 255 * 426 / 745 gives 145, so the left is 571, and 255 * 129 / 745 gives 44,
    // so the width is 173. The multiplication has to come first, or the division would give 0.
    QTest::newRow("nuevo") << "ChckBxNuevoTestamento" << QRect(426 + 255 * 426 / 745, 4, 129 + 255 * 129 / 745, 17);
    QTest::newRow("grupo") << "GrpBxVerificar" << QRect(2, 0, 972, 147);
    QTest::newRow("existencia") << "ChckBxExistenciaLibCapVer" << QRect(8, 15, 947, 17);
    QTest::newRow("guardar configuración") << "TrnsprntBttnGuardarConfiguracion" << QRect(2, 150, 159, 24);
    // The button keeps its width and follows the right edge: 596 + 255 = 851.
    QTest::newRow("guardar informe") << "BttnGuardarInforme" << QRect(851, 3, 123, 22);
}

// A larger window widens the paths and gives the pages its room; back at the default size
// every control stands where it started.
void TestVentana::crecerConLaVentana()
{
    QFETCH(QString, nombre);
    QWidget* control = Ventana()->findChild<QWidget*>(nombre);
    QVERIFY(control);
    // Taken before the window is shown or resized, so the last comparison is against the starting
    // layout and not against one that a resize has already touched.
    const QRect inicial = control->geometry();
    Ventana()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Ventana()));
    Ventana()->resize(1000, 700);
    QCoreApplication::processEvents();
    QTEST(control->geometry(), "lugar");
    // Going back tests that positions are worked out from the starting layout. If each resize
    // built on the last one, the dropped fractions would add up and the control would end a pixel
    // or more away.
    Ventana()->resize(745, 475);
    QCoreApplication::processEvents();
    QCOMPARE(control->geometry(), inicial);
}

// The report's list takes the room a larger window gives; the book columns spread.
void TestVentana::listaCreceConLaVentana()
{
    // The book boxes looked up below exist only once an origin module has been opened and shown,
    // so this has to come before them.
    Control<QLineEdit>("CmbdtBibiaOrigen")
        ->setText(EscribirBiblia(Carpeta().path(), QStringLiteral("rv.bblx"), Libros(1, 66)));
    Ventana()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Ventana()));
    auto* paginas = Control<QTabWidget>("PgCntrlPrincipal");
    // The report's page is made current and laid out before the list is measured; a page not yet
    // shown could still have a provisional size.
    paginas->setCurrentIndex(2);
    QCoreApplication::processEvents();
    auto* lista = Control<QListView>("MmInforme");
    const QSize antes = lista->size();
    QCOMPARE(Control<QCheckBox>("ChckBxN57")->pos(), QPoint(576, 22));
    // The window grows by 300 and 200 pixels. The list is asked for at least half of each, 150 and
    // 100, since the counts beside it may take a share.
    Ventana()->resize(1045, 675);
    QCoreApplication::processEvents();
    QVERIFY2(lista->width() >= antes.width() + 150 && lista->height() >= antes.height() + 100,
        qPrintable(QStringLiteral("%1x%2").arg(lista->width()).arg(lista->height())));
    // Book boxes spread sideways in proportion and keep their row: 300 * 576 / 745 gives 231, so
    // this one moves from 576 to 807, and the one at 16 moves by 6 to 22.
    QCOMPARE(Control<QCheckBox>("ChckBxN57")->pos(), QPoint(576 + 300 * 576 / 745, 22));
    QCOMPARE(Control<QCheckBox>("ChckBxA1")->pos(), QPoint(16 + 300 * 16 / 745, 22));
}

// Size and maximized state are the user's, kept from one window to the next, and never in
// the language file.
void TestVentana::recuerdaElTamano()
{
    Ventana()->show();
    Ventana()->resize(780, 560); // within the offscreen screen, 800 x 600
    Cajas().Respuestas.enqueue(false);
    // The window has to be closed before the next one is created, as closing is the step after
    // which the new window is expected to find the size.
    QVERIFY(Ventana()->close());
    Crear();
    QCOMPARE(Ventana()->size(), QSize(780, 560));
    QVERIFY(!Ventana()->isMaximized());
    Ventana()->showMaximized();
    QVERIFY(Ventana()->close());
    Crear();
    QVERIFY(Ventana()->windowState() & Qt::WindowMaximized);
    QVERIFY(!QFile::exists(RutaArchivoIdioma()));
}

// The width the user gives the counts beside the report is kept for the next window.
void TestVentana::recuerdaLaDivision()
{
    // Both windows are brought to the same size and page first, since a splitter shares out the
    // width it has; at different widths the two pane sizes could not be compared.
    const auto mostrarInforme = [this] {
        Ventana()->resize(780, 560);
        Ventana()->show();
        Control<QTabWidget>("PgCntrlPrincipal")->setCurrentIndex(2);
        return Control<QSplitter>("SpltInforme");
    };
    QSplitter* division = mostrarInforme();
    const int antes = division->sizes().at(0);
    // Handle 0 of a QSplitter is hidden and of no use; handle 1 lies between the first pane and
    // the second.
    QSplitterHandle* asa = division->handle(1);
    const QPoint desde = asa->rect().center();
    const QPoint hasta = desde + QPoint(60, 0);
    QTest::mousePress(asa, Qt::LeftButton, {}, desde);
    // A splitter handle follows a move only while the event says that the left button is held, and
    // it works from the global position. The event is therefore built by hand with both, rather
    // than left to a plain simulated move.
    QMouseEvent arrastre(QEvent::MouseMove, hasta, asa->mapToGlobal(hasta), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(asa, &arrastre);
    QTest::mouseRelease(asa, Qt::LeftButton, {}, hasta);
    // The width reached is read back instead of assumed to be 60 more, because the panes' minimum
    // sizes may limit the drag. The new window must then match it exactly.
    const int movida = division->sizes().at(0);
    QVERIFY(movida > antes);
    QVERIFY(Ventana()->close());
    Crear();
    QCOMPARE(mostrarInforme()->sizes().at(0), movida);
}

void TestVentana::porcentajeSigueAlTexto()
{
    auto* largo = Control<QCheckBox>("ChckBxPorcentajeLargo");
    // The first pass uses the caption as it stands and the second a longer one, so a position that
    // was simply fixed would pass the first and fail the second.
    for (const QString& texto : {largo->text(), QStringLiteral("Un texto bastante más largo en un ")}) {
        largo->setText(texto);
        // The position is brought up to date when the window is activated. sendEvent delivers the
        // event at once, so the result can be read on the next lines without an event loop or a
        // real activation.
        QEvent activacion(QEvent::WindowActivate);
        QCoreApplication::sendEvent(Ventana(), &activacion);
        // The 20 matches the left edge of the check box in the layout table. The label stands 28
        // after the field, which is the field's width of 25 and a gap of 3.
        const int izquierda = AnchoTexto(largo->font(), texto) + 20 + 15;
        QCOMPARE(Control<QLineEdit>("dtPorcentaje")->pos(), QPoint(izquierda, 67));
        QCOMPARE(Control<QLabel>("LblOmas")->pos(), QPoint(izquierda + 28, 70));
    }
}

void TestVentana::rutasVaciasAntesQueOpciones()
{
    Comparar();
    QCOMPARE(Cajas().Errores, QStringList{Texto(Msj::ALGUNARUTAESINEXISTENTE)});
    // The total across all kinds of boxes shows that the run stopped at the paths: no later check
    // added a message of its own.
    QCOMPARE(Cajas().Cajas(), 1);
}

void TestVentana::mismaBiblia_data()
{
    QTest::addColumn<QString>("origen");
    QTest::addColumn<QString>("comparar");
    QTest::addColumn<bool>("rechazada");
    QTest::newRow("misma ruta") << "a/x.bblx" << "a/x.bblx" << true;
    // Two spellings of one file. Comparing the path strings would let this pair through, so the
    // refusal has to rest on the file they lead to.
    QTest::newRow("otro camino") << "a/x.bblx"
                                 << "a/../a/x.bblx" << true;
    // The same file name in two folders makes two different modules, which is accepted: the name
    // alone must not decide.
    QTest::newRow("mismo nombre") << "a/x.bblx"
                                  << "b/x.bblx" << false;
    QTest::newRow("distinta letra") << "a/x.bblx" << "b/X.bblx" << false;
}

void TestVentana::mismaBiblia()
{
    QFETCH(QString, origen);
    QFETCH(QString, comparar);
    for (const QString& ruta : {origen, comparar}) {
        // Splits at the first slash only, and the rest goes in as the file name. For
        // "a/../a/x.bblx" the folder is "a" and the name "../a/x.bblx", which ends up at a/x.bblx,
        // so the rows with one module write the same file twice.
        const qsizetype barra = ruta.indexOf(u'/');
        EscribirBiblia(Carpeta().filePath(ruta.left(barra)), ruta.mid(barra + 1), Libros(1, 2));
    }
    Control<QLineEdit>("CmbdtBibiaOrigen")->setText(Carpeta().filePath(origen));
    Control<QLineEdit>("CmbdtBibliaComparar")->setText(Carpeta().filePath(comparar));
    // With no option chosen, an accepted pair is stopped by the next check, the options warning.
    // That warning is the proof that the paths passed, and no comparison has to run.
    QuitarOpciones();
    Comparar();
    QFETCH(bool, rechazada);
    if (rechazada) {
        QCOMPARE(Cajas().Errores, QStringList{Texto(Msj::NOPUEDENSERLAMISMABIBLIA)});
        QVERIFY(Cajas().Advertencias.isEmpty());
    } else {
        QVERIFY(Cajas().Errores.isEmpty());
        QCOMPARE(Cajas().Advertencias, QStringList{Texto(Msj::DEBESELECCIONARALGUNAOPCION)});
    }
}

void TestVentana::opcionSeleccionada_data()
{
    QTest::addColumn<QString>("opcion");
    QTest::addColumn<bool>("aceptada");
    QTest::newRow("ninguna") << "" << false;
    QTest::newRow("solo largo no cuenta") << "ChckBxPorcentajeLargo" << true;
    QTest::newRow("existencia") << "ChckBxExistenciaLibCapVer" << true;
    QTest::newRow("duplicados") << "ChckBxVersiculosDuplicados" << true;
    QTest::newRow("blanco") << "ChckBxDetectarVersiculosBlanco" << true;
    // alone it compares nothing: a run that checked nothing must not read as no differences
    QTest::newRow("ambos sentidos solo") << "ChckBxInvertirComparacion" << false;
}

// The length option alone passes only because it checks equal content.
void TestVentana::opcionSeleccionada()
{
    AbrirAmbas();
    QuitarOpciones();
    QFETCH(QString, opcion);
    // An empty name stands for no option at all, so nothing is switched on. The pointer is used
    // unchecked, so the names in the table must exist in the window.
    if (!opcion.isEmpty())
        Ventana()->findChild<QCheckBox*>(opcion)->setChecked(true);
    Comparar();
    QFETCH(bool, aceptada);
    QCOMPARE(Cajas().Advertencias.contains(Texto(Msj::DEBESELECCIONARALGUNAOPCION)), !aceptada);
    // A refusal turns to page 1, the options, so the user lands where the choice is missing; an
    // accepted run must end on some other page.
    QCOMPARE(Control<QTabWidget>("PgCntrlPrincipal")->currentIndex() == 1, !aceptada);
    QVERIFY(Cajas().Errores.isEmpty());
}

void TestVentana::porcentaje_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::newRow("100") << "100" << true;
    QTest::newRow("1") << "1" << true;
    // Leading blanks and a plus sign are accepted, as long as the value that remains is a whole
    // number from 1 to 100.
    QTest::newRow("blanco delante") << " 50" << true;
    QTest::newRow("signo") << "+50" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("101") << "101" << false;
    QTest::newRow("vacío") << "" << false;
    QTest::newRow("abc") << "abc" << false;
    // Fractions and exponents are refused here although EsNumero accepts both, so the percentage
    // needs a whole-number check and cannot lean on that function alone.
    QTest::newRow("fracción") << "50.5" << false;
    QTest::newRow("exponente") << "5e1" << false;
    QTest::newRow("negativo") << "-5" << false;
    // Too large for a 32-bit int, whose limit is 2147483647. It must be refused as invalid and not
    // wrap round to some number that might fall within 1 to 100.
    QTest::newRow("fuera del entero") << "99999999999" << false;
}

void TestVentana::porcentaje()
{
    AbrirAmbas();
    // The percentage matters only with this box checked. Both modules are open as well, so the
    // earlier checks pass and the value is what decides the outcome.
    Control<QCheckBox>("ChckBxPorcentajeLargo")->setChecked(true);
    QFETCH(QString, texto);
    Control<QLineEdit>("dtPorcentaje")->setText(texto);
    Comparar();
    // The text is compared character for character with what the window shows, so a change to the
    // program's message has to be made here too.
    const QString mensaje =
        QStringLiteral("El valor del porcentaje es errono. Por favor coloque un valor entre 1-100");
    QFETCH(bool, valido);
    QCOMPARE(Cajas().Advertencias.contains(mensaje), !valido);
    QCOMPARE(Control<QTabWidget>("PgCntrlPrincipal")->currentIndex() == 1, !valido);
}

// The origin file exists but its module did not open.
void TestVentana::origenNoAbierto()
{
    const QString basura = Carpeta().filePath(QStringLiteral("basura.bblx"));
    QFile archivo(basura);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    archivo.write("esto no es una base de datos SQLite, aunque lo parezca por su nombre");
    archivo.close();
    // The other module is a valid one, so the warning below can be due to the origin alone.
    Control<QLineEdit>("CmbdtBibliaComparar")
        ->setText(EscribirBiblia(Carpeta().path(), QStringLiteral("nvi.bblx"), Libros(1, 2)));
    Control<QLineEdit>("CmbdtBibiaOrigen")->setText(basura);
    QCOMPARE(Cajas().Errores.size(), 1); // the open failure, shown by the error guard
    // Emptied so that the check after Comparar() sees just what the run itself reports.
    Cajas().Errores.clear();
    Control<QCheckBox>("ChckBxExistenciaLibCapVer")->setChecked(true);
    Ventana()->show();
    Comparar();
    QCOMPARE(Cajas().Advertencias, QStringList{Texto(Msj::SELECCIONEBIBLIAVALIDAORIGEN)});
    QVERIFY(Cajas().Errores.isEmpty());
    // The focus goes to the field that has to be corrected, not merely back to the window.
    QCOMPARE(Ventana()->focusWidget(), Control<QWidget>("CmbdtBibiaOrigen"));
}

void TestVentana::informeSinGuardarAntesDeComparar()
{
    // One line is enough to make an unsaved report, which is what triggers the question when a
    // comparison is started.
    Ventana()->AgregarLineaInforme(0, 0, QStringLiteral("informe anterior"), 0);
    // The answer no means that the report is not to be saved, so no file name may be proposed and
    // the run goes on.
    Cajas().Respuestas.enqueue(false);
    Comparar();
    QCOMPARE(Cajas().Preguntas, QStringList{Texto(Msj::NOGUARDOINFORMECOMPARAR)});
    QVERIFY(Cajas().NombresPropuestos.isEmpty());
    // The old report is cleared before the paths are checked: both paths are empty here and the
    // run is refused, yet the list has already been emptied.
    QCOMPARE(Control<QListView>("MmInforme")->model()->rowCount(), 0);
    QCOMPARE(Cajas().Errores, QStringList{Texto(Msj::ALGUNARUTAESINEXISTENTE)});
}

void TestVentana::opcionesAcopladas()
{
    Ventana()->show();
    auto* igualdad = Control<QCheckBox>("ChckBxIgualdadVersiculos");
    auto* largo = Control<QCheckBox>("ChckBxPorcentajeLargo");
    // The length option needs the content check, so switching it on switches that one on too and
    // sends the focus to the percentage.
    largo->setChecked(true);
    QVERIFY(igualdad->isChecked());
    QCOMPARE(Ventana()->focusWidget(), Control<QWidget>("dtPorcentaje"));
    // The link does not work backwards: dropping the length option leaves the content check as it
    // is.
    largo->setChecked(false);
    QVERIFY(igualdad->isChecked());
    largo->setChecked(true);
    // Without the content check the length option has nothing to work on and goes off with it.
    // Switching the content check on again does not bring it back.
    igualdad->setChecked(false);
    QVERIFY(!largo->isChecked());
    igualdad->setChecked(true);
    QVERIFY(!largo->isChecked());
}

// The box moves the focus to the value, selected, so typing replaces it.
void TestVentana::largoSeleccionaElPorcentaje()
{
    Ventana()->show();
    // Focus and selection depend on the window being active, which the window system grants some
    // time after show().
    QVERIFY(QTest::qWaitForWindowActive(Ventana()));
    // The field can take the focus only while its page is the one on display.
    Control<QTabWidget>("PgCntrlPrincipal")->setCurrentIndex(1);
    Control<QCheckBox>("ChckBxPorcentajeLargo")->setChecked(true);
    auto* porcentaje = Control<QLineEdit>("dtPorcentaje");
    QCOMPARE(porcentaje->selectedText(), QStringLiteral("100"));
    // If the old value were not selected, the key would be added to it, giving something like
    // "1005" instead of "5".
    QTest::keyClicks(porcentaje, QStringLiteral("5"));
    QCOMPARE(porcentaje->text(), QStringLiteral("5"));
}

void TestVentana::enterPulsaElBoton_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("tecla");
    for (const char* boton :
         {"BtBtnComparar", "TrnsprntBttnGuardarConfiguracion", "BttnGuardarInforme"}) {
        // Key_Enter is the one on the number pad and Key_Return the main one. Qt reports them as
        // different keys, so each button is tried with both.
        QTest::addRow("%s Enter", boton) << QString::fromLatin1(boton) << int(Qt::Key_Enter);
        QTest::addRow("%s Return", boton) << QString::fromLatin1(boton) << int(Qt::Key_Return);
    }
}

void TestVentana::enterPulsaElBoton()
{
    QFETCH(QString, boton);
    QFETCH(int, tecla);
    auto* control = Ventana()->findChild<QPushButton*>(boton);
    // The spy must exist before the key is sent. The exact count of one also catches a button that
    // both Qt and the window's own handling would press.
    QSignalSpy pulsado(control, &QPushButton::clicked);
    QTest::keyClick(control, Qt::Key(tecla));
    QCOMPARE(pulsado.count(), 1);
}

void TestVentana::teclasAbrenBuscarBiblia_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QKeySequence>("teclas");
    for (const char* campo : {"CmbdtBibiaOrigen", "CmbdtBibliaComparar"}) {
        QTest::addRow("%s F4", campo) << QString::fromLatin1(campo) << QKeySequence(Qt::Key_F4);
        QTest::addRow("%s Alt+Abajo", campo)
            << QString::fromLatin1(campo) << QKeySequence(Qt::ALT | Qt::Key_Down);
    }
}

// The keys of a Windows combo box open the browse dialog of the focused path field.
void TestVentana::teclasAbrenBuscarBiblia()
{
    QFETCH(QString, campo);
    QFETCH(QKeySequence, teclas);
    Ventana()->show();
    QVERIFY(QTest::qWaitForWindowActive(Ventana()));
    auto* control = Ventana()->findChild<QLineEdit*>(campo);
    // A path that leads to no module serves as a marker: it comes back as the start folder of the
    // dialog, which shows which field was asked. No reply is queued, so the dialog counts as
    // cancelled.
    control->setText(QStringLiteral("/inicio"));
    control->setFocus();
    QTest::keySequence(control, teclas);
    QCOMPARE(Cajas().Inicios, QStringList{QStringLiteral("/inicio")});
}

void TestVentana::teclasRecorrenElInforme()
{
    // Far more lines than fit in the window, so the list has to scroll and moving to either end is
    // visible.
    for (int linea = 1; linea <= 200; ++linea)
        Ventana()->AgregarLineaInforme(0, 0, QStringLiteral("línea %1").arg(linea), 0);
    Control<QTabWidget>("PgCntrlPrincipal")->setCurrentIndex(2);
    Ventana()->show();
    QVERIFY(QTest::qWaitForWindowActive(Ventana()));
    auto* lista = Control<QListView>("MmInforme");
    lista->setFocus();
    QScrollBar* barra = lista->verticalScrollBar();
    // A row counts as in view only when its whole rectangle lies inside the viewport; a row cut
    // off at the edge does not.
    const auto aLaVista = [lista](int fila) {
        return lista->viewport()->rect().contains(lista->visualRect(lista->model()->index(fila, 0)));
    };
    QTest::keyClick(lista, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(barra->value(), 0);
    QCOMPARE(lista->currentIndex().row(), 0);
    // Makes sure that the last row is out of sight from the top. Otherwise the check after
    // Ctrl+End would pass without any scrolling.
    QVERIFY(!aLaVista(199));
    QTest::keyClick(lista, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(aLaVista(199));
    QCOMPARE(lista->currentIndex().row(), 199);
    QTest::keyClick(lista, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(barra->value(), 0);
}

// A run's lines reach the list when the run ends, each line a row of its own however many
// there are, blank ones included, the last one current and in view.
void TestVentana::informeLargoEnLaLista()
{
    Ventana()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Ventana()));
    QStringList lineas;
    // Each seventh line is blank, and the others carry their number, so a row that was dropped,
    // merged or put out of order changes the comparison of the two lists.
    for (int linea = 1; linea <= 10000; ++linea)
        lineas.append(linea % 7 == 0 ? QString() : QStringLiteral("Génesis 1:%1 es distinto").arg(linea));
    // The lines are added between the start and the end of a run, as a comparison does it. Ending
    // the run is what brings them to the list and turns to the report page.
    Ventana()->EstablecerComparando(true);
    for (const QString& linea : lineas)
        Ventana()->AgregarLineaInforme(1, 1, linea, 1);
    Ventana()->EstablecerComparando(false);
    auto* lista = Control<QListView>("MmInforme");
    QCOMPARE(Control<QTabWidget>("PgCntrlPrincipal")->currentIndex(), 2);
    QCOMPARE(lista->model()->rowCount(), lineas.size());
    QStringList mostradas;
    for (int fila = 0; fila < lista->model()->rowCount(); ++fila)
        mostradas.append(lista->model()->index(fila, 0).data().toString());
    QCOMPARE(mostradas, lineas);
    QCOMPARE(lista->currentIndex().row(), lineas.size() - 1);
    QVERIFY(lista->viewport()->rect().contains(lista->visualRect(lista->currentIndex())));
}

// Ctrl+C copies the selected lines as they stand, in report order, whatever order they were
// selected in; a line with a break of its own shows on one row.
void TestVentana::copiarLineas()
{
    const QStringList lineas { u"uno"_qs, u"dos\ntres"_qs, u"cuatro"_qs, u"cinco"_qs };
    for (const QString& linea : lineas)
        Ventana()->AgregarLineaInforme(0, 0, linea, 0);
    auto* lista = Control<QListView>("MmInforme");
    // A break inside a line is shown as a blank, so one line stays one row. The stored text keeps
    // the break, as the copied text below shows.
    QCOMPARE(lista->model()->index(1, 0).data().toString(), u"dos tres"_qs);
    QItemSelectionModel* seleccion = lista->selectionModel();
    // Adding lines may leave a row current and selected; that row would be copied along with the
    // ones chosen here.
    seleccion->clearSelection();
    // Selected from the bottom up and with row 2 left out. The copy must give rows 0, 1 and 3 in
    // that order, and row 1 adds two lines of text because it keeps its own break.
    for (int fila : { 3, 1, 0 })
        seleccion->select(lista->model()->index(fila, 0), QItemSelectionModel::Select);
    // Emptied so that text left by an earlier copy cannot make the check pass.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(lista, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"uno\ndos\ntres\ncinco"_qs);
}

void TestVentana::mostrarBibliaOrigen()
{
    const QString ruta = EscribirBiblia(Carpeta().path(), QStringLiteral("a.bblx"), Libros(1, 78),
                                        true, QStringLiteral("KJVA"));
    Control<QLineEdit>("CmbdtBibiaOrigen")->setText(ruta);
    QCOMPARE(Control<QLabel>("LblBibliaOrigen")->text(),
             QStringLiteral("Comparar la Biblia [KJVA] que contiene los apócrifos"));
    QCOMPARE(Control<QLineEdit>("CmbdtBibiaOrigen")->toolTip(), QStringLiteral("Biblia KJVA"));
    QVERIFY(Ventana()->OrigenConApocrifos());
    QVERIFY(Control<QLabel>("LblSeleccioneBibliaOrigen")->isHidden());

    // A second module in the same field must replace what the first one showed: the label loses
    // the words about the apocrypha, keeping a blank after the bracket, and the flag goes back to
    // false.
    Control<QLineEdit>("CmbdtBibiaOrigen")
        ->setText(EscribirBiblia(Carpeta().path(), QStringLiteral("b.bblx"), Libros(1, 66)));
    QCOMPARE(Control<QLabel>("LblBibliaOrigen")->text(), QStringLiteral("Comparar la Biblia [RV] "));
    QVERIFY(!Ventana()->OrigenConApocrifos());
    QCOMPARE(Cajas().Cajas(), 0);
}

// A null Apocrypha cannot be read as a Boolean: the origin stays open but is not shown.
void TestVentana::mostrarBibliaOrigenSinApocrifosLegible()
{
    // A readable module goes first, so that its label, tool tip and book boxes are there to be
    // removed. Starting from an empty window, the checks below would pass without anything having
    // been cleared.
    Control<QLineEdit>("CmbdtBibiaOrigen")
        ->setText(EscribirBiblia(Carpeta().path(), QStringLiteral("a.bblx"), Libros(1, 66)));
    Control<QLineEdit>("CmbdtBibiaOrigen")
        ->setText(EscribirBiblia(Carpeta().path(), QStringLiteral("n.bblx"), Libros(1, 66),
                                 QVariant()));
    QCOMPARE(Control<QLabel>("LblBibliaOrigen")->text(), QStringLiteral("Comparar la Biblia"));
    QCOMPARE(Control<QLineEdit>("CmbdtBibiaOrigen")->toolTip(), QString());
    QVERIFY(!Control<QLabel>("LblSeleccioneBibliaOrigen")->isHidden());
    QVERIFY(Control<QCheckBox>("ChckBxAntiguoTestamento")->isHidden());
    // The book boxes are gone from the window, not just hidden, since findChild would still find a
    // hidden one.
    QVERIFY(!Ventana()->findChild<QCheckBox*>(QStringLiteral("ChckBxA1")));
    QVERIFY(Ventana()->Biblias()->OrigenConectada());
    QCOMPARE(Cajas().Cajas(), 0);
}

void TestVentana::mostrarBibliaComparar()
{
    auto* campo = Control<QLineEdit>("CmbdtBibliaComparar");
    campo->setText(EscribirBiblia(Carpeta().path(), QStringLiteral("c.bblx"), Libros(1, 2), true,
                                  QStringLiteral("VUL")));
    QCOMPARE(Control<QLabel>("LblBibliaComparar")->text(),
             QStringLiteral("Contra la Biblia [VUL] que contiene los apócrifos"));
    QCOMPARE(campo->toolTip(), QStringLiteral("Biblia VUL"));
    // The null value takes away the label's details and the tool tip that the first module set,
    // and no message is shown for it.
    campo->setText(EscribirBiblia(Carpeta().path(), QStringLiteral("n.bblx"), Libros(1, 2),
                                  QVariant()));
    QCOMPARE(Control<QLabel>("LblBibliaComparar")->text(), QStringLiteral("Contra la Biblia"));
    QCOMPARE(campo->toolTip(), QString());
    // Only an origin module brings the book boxes, so opening one to compare against must not
    // create any.
    QVERIFY(!Ventana()->findChild<QCheckBox*>(QStringLiteral("ChckBxA1")));
    // Emptying the field closes the module quietly: an empty path is not an error at this point.
    campo->setText(QString());
    QVERIFY(!Ventana()->Biblias()->CompararConectada());
    QCOMPARE(Cajas().Cajas(), 0);
}

void TestVentana::rutasDeLineaDeOrdenes_data()
{
    QTest::addColumn<QString>("origen");
    QTest::addColumn<QString>("comparar");
    QTest::addColumn<bool>("origenAbierta");
    QTest::addColumn<bool>("compararAbierta");
    QTest::newRow("ambas") << "rv.bblx" << "nvi.bblx" << true << true;
    QTest::newRow("solo origen") << "rv.bblx" << "" << true << false;
    // A missing file leaves its own side closed and does not stop the other from opening. No
    // message is shown, though the path stays in the field.
    QTest::newRow("origen inexistente") << "falta.bblx" << "nvi.bblx" << false << true;
}

// The program's arguments open the modules as typed paths do, the book page included.
void TestVentana::rutasDeLineaDeOrdenes()
{
    EscribirBiblia(Carpeta().path(), QStringLiteral("rv.bblx"), Libros(1, 66));
    EscribirBiblia(Carpeta().path(), QStringLiteral("nvi.bblx"), Libros(1, 66), false,
                   QStringLiteral("NVI"));
    QFETCH(QString, origen);
    QFETCH(QString, comparar);
    // An empty name has to stay an empty path: filePath("") would return the folder itself, which
    // is not the same as giving no argument.
    const auto ruta = [this](const QString& nombre) {
        return nombre.isEmpty() ? QString() : Carpeta().filePath(nombre);
    };
    Ventana()->FijarRutasBiblias(ruta(origen), ruta(comparar));
    QCOMPARE(Control<QLineEdit>("CmbdtBibiaOrigen")->text(), ruta(origen));
    QCOMPARE(Control<QLineEdit>("CmbdtBibliaComparar")->text(), ruta(comparar));
    QFETCH(bool, origenAbierta);
    QFETCH(bool, compararAbierta);
    QCOMPARE(Ventana()->Biblias()->OrigenConectada(), origenAbierta);
    QCOMPARE(Ventana()->Biblias()->CompararConectada(), compararAbierta);
    QCOMPARE(Ventana()->findChild<QCheckBox*>(QStringLiteral("ChckBxA1")) != nullptr, origenAbierta);
    QCOMPARE(Cajas().Cajas(), 0);
}

void TestVentana::buscarBiblia()
{
    const QString ruta = EscribirBiblia(Carpeta().path(), QStringLiteral("a.bblx"), Libros(1, 2));
    auto* campo = Control<QLineEdit>("CmbdtBibiaOrigen");
    campo->setText(QStringLiteral("/inicio"));
    auto* buscar = campo->findChild<QAction*>(QStringLiteral("BotonBuscar"));
    // Nothing is queued yet, so the dialog returns no file and the field must keep its text.
    buscar->trigger(); // cancelled
    QCOMPARE(campo->text(), QStringLiteral("/inicio"));
    Cajas().ArchivosAbiertos.enqueue(ruta);
    buscar->trigger();
    // The dialog starts from the field's text both times, which also shows that the cancelled call
    // changed nothing.
    QCOMPARE(Cajas().Inicios, (QStringList{QStringLiteral("/inicio"), QStringLiteral("/inicio")}));
    QCOMPARE(campo->text(), QDir::toNativeSeparators(ruta)); // as the user writes a path
    QVERIFY(Ventana()->Biblias()->OrigenConectada());
}

// Each path field lists the modules opened last, newest first, ten at most; one chosen opens
// at once.
void TestVentana::rutasRecientes()
{
    QStringList rutas;
    // Eleven modules, one more than the menu holds. Each is put in front, so the list ends with
    // m11 first and m1 last.
    for (int modulo = 1; modulo <= 11; ++modulo) {
        rutas.prepend(EscribirBiblia(Carpeta().path(), QStringLiteral("m%1.bblx").arg(modulo),
            Libros(1, 2), false, QStringLiteral("M%1").arg(modulo)));
        // Odd modules go to one field and even ones to the other. The expected list mixes both, so
        // the two fields must share one history.
        Control<QLineEdit>(modulo % 2 ? "CmbdtBibiaOrigen" : "CmbdtBibliaComparar")->setText(rutas.first());
    }
    // At this point index 3 is m8. Opening it again must move it to the front and not list it
    // twice.
    Control<QLineEdit>("CmbdtBibiaOrigen")->setText(rutas.at(3)); // again: first once more
    // The expected order becomes m8, m11, m10, m9, m7 and so on down to m1; the first ten leave
    // out m1.
    rutas.move(3, 0);
    // A new window has no history of its own, so the menu can be filled only from what the old one
    // stored.
    Crear();
    auto* campo = Control<QLineEdit>("CmbdtBibliaComparar");
    campo->findChild<QAction*>(QStringLiteral("BotonRecientes"))->trigger();
    auto* menu = campo->findChild<QMenu*>(QStringLiteral("MnRecientes"));
    QVERIFY(menu && menu->isVisible());
    QStringList ofrecidas;
    for (const QAction* entrada : menu->actions())
        ofrecidas.append(entrada->data().toString());
    QCOMPARE(ofrecidas, rutas.mid(0, 10));
    // The third entry is m10. Choosing it sets the field's text, and that opens the module at
    // once, as with any other text set there.
    menu->actions().at(2)->trigger();
    menu->close();
    QCOMPARE(campo->text(), rutas.at(2));
    QVERIFY(Ventana()->Biblias()->CompararConectada());
    QCOMPARE(Cajas().Cajas(), 0);
}

void TestVentana::buscarDesdeLaUltimaCarpeta()
{
    const QString carpeta = Carpeta().filePath(QStringLiteral("biblias"));
    // Opening a module is enough for its folder to be remembered; the browse dialog has not been
    // used.
    Control<QLineEdit>("CmbdtBibiaOrigen")
        ->setText(EscribirBiblia(carpeta, QStringLiteral("a.bblx"), Libros(1, 2)));
    Crear();
    // Asked from the other field in a new window. That field is empty, so the dialog has no path
    // of its own to start from and takes the last folder.
    Control<QLineEdit>("CmbdtBibliaComparar")->findChild<QAction*>(QStringLiteral("BotonBuscar"))->trigger();
    QCOMPARE(Cajas().Inicios, QStringList { carpeta });
}

// Escape cancels a run as the cancel button does, and the Tab key reaches that button while
// the run goes on, and only then.
void TestVentana::escapeCancelaLaComparacion()
{
    Ventana()->show();
    QVERIFY(QTest::qWaitForWindowActive(Ventana()));
    auto* cancelar = Control<QPushButton>("BtBtnCancelarComparacion");
    // Pressed with no run going on. It must not leave a cancellation waiting, or the run started
    // on the next line would be cancelled from the outset.
    QTest::keyClick(Ventana(), Qt::Key_Escape);
    Ventana()->EstablecerComparando(true);
    QVERIFY(!Ventana()->CancelarComparacion());
    QVERIFY(cancelar->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(Ventana(), Qt::Key_Escape);
    QVERIFY(Ventana()->CancelarComparacion());
    Ventana()->EstablecerComparando(false);
    QCOMPARE(cancelar->focusPolicy(), Qt::NoFocus);
}

// Enter in a path field compares once both paths are given.
void TestVentana::enterEnUnaRutaCompara()
{
    Ventana()->show();
    QVERIFY(QTest::qWaitForWindowActive(Ventana()));
    auto* origen = Control<QLineEdit>("CmbdtBibiaOrigen");
    origen->setText(EscribirBiblia(Carpeta().path(), QStringLiteral("rv.bblx"), Libros(1, 66)));
    Control<QCheckBox>("ChckBxExistenciaLibCapVer")->setChecked(true);
    origen->setFocus();
    // With one path still missing, Enter does nothing at all, not even the path error that the
    // compare button would show.
    QTest::keyClick(origen, Qt::Key_Return);
    QVERIFY(Informe().isEmpty());
    QCOMPARE(Cajas().Cajas(), 0);
    auto* comparar = Control<QLineEdit>("CmbdtBibliaComparar");
    comparar->setText(EscribirBiblia(Carpeta().path(), QStringLiteral("nvi.bblx"), Libros(1, 66),
        false, QStringLiteral("NVI")));
    comparar->setFocus();
    QTest::keyClick(comparar, Qt::Key_Enter);
    // The comparison has finished by the time the key press returns, so the result can be read
    // straight away from both the report and the message.
    QVERIFY(Informe().contains(Texto(Msj::BIBLIASIGUALES)));
    QCOMPARE(Cajas().Informaciones, QStringList { Texto(Msj::BIBLIASIGUALES) });
}

void TestVentana::tecleoAbreAlDetenerse_data()
{
    QTest::addColumn<QString>("despues"); // what the user does after typing
    QTest::newRow("espera") << "";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("sale del campo") << "Tab";
}

// Typing "x.bblx" passes over "x.bbl", which exists and is no module: only the whole path
// opens, once the typing stops, on Enter, or on leaving the field.
void TestVentana::tecleoAbreAlDetenerse()
{
    // This file matches the path as it stands one key before the end. Opening at each key would
    // try it and show an error, which the count of boxes at the end would reveal.
    QFile basura(Carpeta().filePath(QStringLiteral("x.bbl")));
    QVERIFY(basura.open(QIODevice::WriteOnly));
    basura.write("esto no es una biblia");
    basura.close();
    const QString ruta = EscribirBiblia(Carpeta().path(), QStringLiteral("x.bblx"), Libros(1, 66));
    Ventana()->show();
    QVERIFY(QTest::qWaitForWindowActive(Ventana()));
    auto* campo = Control<QLineEdit>("CmbdtBibiaOrigen");
    campo->setFocus();
    // Sends one key at a time, unlike setText, so the field takes it as typing and puts off the
    // opening.
    QTest::keyClicks(campo, ruta);
    QVERIFY(!Ventana()->Biblias()->OrigenConectada());
    QFETCH(QString, despues);
    if (despues == u"Enter"_qs)
        QTest::keyClick(campo, Qt::Key_Return);
    else if (despues == u"Tab"_qs)
        QTest::keyClick(campo, Qt::Key_Tab);
    // Only the row that waits needs QTRY_VERIFY, which lets events and timers run until the
    // condition holds or its time is up. Enter and Tab must open the module at once, so those rows
    // check without waiting.
    if (despues.isEmpty())
        QTRY_VERIFY(Ventana()->Biblias()->OrigenConectada());
    else
        QVERIFY(Ventana()->Biblias()->OrigenConectada());
    QVERIFY(Ventana()->findChild<QCheckBox*>(QStringLiteral("ChckBxA1")));
    QCOMPARE(Cajas().Cajas(), 0);
}

void TestVentana::guardarInforme()
{
    // The proposed file name holds the date and time, so the clock is fixed before saving: 5 March
    // 2027 at 9:07 becomes 05-03-2027_09-07, with a zero in front of single digits.
    Ventana()->FijarReloj([] { return QDateTime(QDate(2027, 3, 5), QTime(9, 7)); });
    Ventana()->AgregarLineaInforme(0, 0, QStringLiteral("Informe"), 0);
    Ventana()->AgregarLineaInforme(1, 1, QStringLiteral("Génesis 1:1 está en blanco €"), 1);
    Ventana()->AgregarLineaInforme(0, 0, QString(), 0);
    const QString ruta = Carpeta().filePath(QStringLiteral("informe.txt"));
    Cajas().ArchivosGuardados.enqueue(ruta);
    Control<QPushButton>("BttnGuardarInforme")->click();
    QCOMPARE(Cajas().NombresPropuestos,
             QStringList{QStringLiteral(
                 "Informe de comparación de biblias e-Sword [05-03-2027_09-07].txt")});
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    // One byte per character in Windows-1252: é is E9, á is E1 and the euro sign is 80. Each line
    // ends in CR LF, the last one too, so the empty third line adds a second pair. A hex escape in
    // C++ runs on over following hex digits, so take care when changing the letter after one.
    QCOMPARE(archivo.readAll(),
             QByteArray("Informe\r\nG\xe9nesis 1:1 est\xe1 en blanco \x80\r\n\r\n"));
    QVERIFY(Ventana()->InformeGuardado());
    QCOMPARE(Cajas().Errores, QStringList());
    QVERIFY(Cajas().Preguntas.isEmpty()); // every character has its byte
}

void TestVentana::guardarInformeUtf8_data()
{
    QTest::addColumn<bool>("utf8");
    QTest::newRow("UTF-8") << true;
    QTest::newRow("Windows-1252") << false;
}

// A report holding a character Windows-1252 lacks asks how to save it: as UTF-8 after a
// byte-order mark, which reads back equal, or as Windows-1252 with "?" in its place.
void TestVentana::guardarInformeUtf8()
{
    // Only Ω lacks a place in Windows-1252; the euro sign and ñ have one, so the question must
    // name Ω and not the others.
    const QStringList lineas { QStringLiteral("Se comparó la biblia: \"Biblia Ω griega\""),
        QStringLiteral("€ ñ"), QString() };
    for (const QString& linea : lineas)
        Ventana()->AgregarLineaInforme(0, 0, linea, 0);
    const QString ruta = Carpeta().filePath(QStringLiteral("informe.txt"));
    Cajas().ArchivosGuardados.enqueue(ruta);
    QFETCH(bool, utf8);
    // Yes chooses UTF-8 and no chooses Windows-1252; either way the file is written and the report
    // counts as saved.
    Cajas().Respuestas.enqueue(utf8);
    Control<QPushButton>("BttnGuardarInforme")->click();
    QCOMPARE(Cajas().Preguntas.size(), 1);
    QVERIFY(Cajas().Preguntas.first().contains(QStringLiteral("\"Ω\"")));
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    // Joining puts a break between the lines, and one more is added because the file also ends its
    // last line with one.
    const QString texto = lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (utf8) {
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // The byte-order mark takes three bytes and is skipped before decoding, as it is not part
        // of the report.
        QCOMPARE(QString::fromUtf8(bytes.mid(3)), texto);
    } else {
        QCOMPARE(bytes, Windows1252::Codificar(texto));
        // The line above uses the program's own encoder to build the expected bytes, so this fixed
        // text is what shows that the missing character became a question mark.
        QVERIFY(bytes.contains("Biblia ? griega"));
    }
    QVERIFY(Ventana()->InformeGuardado());
}

// The reasons of a failed save are told in Spanish.
void TestVentana::guardarInformeFallido()
{
    Ventana()->AgregarLineaInforme(0, 0, QStringLiteral("Informe"), 0);
    const QString ruta = Carpeta().filePath(QStringLiteral("falta/informe.txt"));
    // Replies are taken in the order they are queued: the first click gets a file in a folder that
    // does not exist, the second the test's folder itself.
    Cajas().ArchivosGuardados.enqueue(ruta);
    Cajas().ArchivosGuardados.enqueue(Carpeta().path());
    Control<QPushButton>("BttnGuardarInforme")->click();
    Control<QPushButton>("BttnGuardarInforme")->click();
    QCOMPARE(Cajas().Errores,
        (QStringList { QStringLiteral("No se pudo guardar el informe en \"%1\": la carpeta no existe.").arg(ruta),
            QStringLiteral("No se pudo guardar el informe en \"%1\": es una carpeta.").arg(Carpeta().path()) }));
    QVERIFY(!Ventana()->InformeGuardado());
    // A failed save must not create the missing folder on the way.
    QVERIFY(!QFile::exists(Carpeta().filePath(QStringLiteral("falta"))));
}

// A save whose write fails (here the file size limit, which binds root too, stands for a full
// disk) leaves the old report as it was.
void TestVentana::guardarInformeConserva()
{
    const QString ruta = Carpeta().filePath(QStringLiteral("informe.txt"));
    QFile viejo(ruta);
    QVERIFY(viejo.open(QIODevice::WriteOnly));
    viejo.write("viejo");
    viejo.close();
    // The new text is longer than the limit set below, so writing it cannot finish, while the old
    // content of five bytes lies well under it.
    Ventana()->AgregarLineaInforme(0, 0, QStringLiteral("un informe nuevo, más largo que el límite"), 0);
    Cajas().ArchivosGuardados.enqueue(ruta);
    {
        const TLimiteArchivos limite(16);
        if (!limite.Activo())
            QSKIP("this system cannot limit the size of files");
        Control<QPushButton>("BttnGuardarInforme")->click();
    }
    QCOMPARE(Cajas().Errores.size(), 1);
    QVERIFY(!Ventana()->InformeGuardado());
    QVERIFY(viejo.open(QIODevice::ReadOnly));
    QCOMPARE(viejo.readAll(), QByteArray("viejo"));
    // The old report must be the only file in the folder, so a partly written helper file may not
    // be left behind either.
    QCOMPARE(QDir(Carpeta().path()).entryList(QDir::Files), QStringList{QStringLiteral("informe.txt")});
}

void TestVentana::guardarInformeSobreBiblia_data()
{
    QTest::addColumn<bool>("origen");  // the module the chosen file leads to
    QTest::addColumn<bool>("enlace"); // chosen through a symbolic link
    QTest::newRow("origen") << true << false;
    QTest::newRow("comparar") << false << false;
    QTest::newRow("enlace al origen") << true << true;
    QTest::newRow("enlace a comparar") << false << true;
}

// Saving the report onto one of the open modules, even after the dialog's "replace?", is
// refused with a message naming the file, and the module stays as it was.
void TestVentana::guardarInformeSobreBiblia()
{
    QFETCH(bool, origen);
    QFETCH(bool, enlace);
    const QString rutaOrigen = EscribirBiblia(Carpeta().path(), QStringLiteral("rv.bblx"), Libros(1, 2));
    const QString rutaComparar =
        EscribirBiblia(Carpeta().path(), QStringLiteral("nvi.bblx"), Libros(1, 2), false, QStringLiteral("NVI"));
    Control<QLineEdit>("CmbdtBibiaOrigen")->setText(rutaOrigen);
    Control<QLineEdit>("CmbdtBibliaComparar")->setText(rutaComparar);
    QVERIFY(Ventana()->Biblias()->OrigenConectada() && Ventana()->Biblias()->CompararConectada());
    const QString modulo = origen ? rutaOrigen : rutaComparar;
    QString elegido = modulo;
    if (enlace) {
#ifdef Q_OS_WIN
        QSKIP("a link Qt makes on Windows is a shortcut file");
#endif
        // The link has another name and ending than the module, so comparing the paths as written
        // would not reveal that both lead to the same file. The refusal has to follow the link.
        elegido = Carpeta().filePath(QStringLiteral("informe.txt"));
        if (!QFile::link(modulo, elegido))
            QSKIP("this system cannot make symbolic links");
    }
    QFile archivo(modulo);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    // The full content is kept, so that any change to the module shows, even one that leaves its
    // size the same.
    const QByteArray antes = archivo.readAll();
    archivo.close();

    Ventana()->AgregarLineaInforme(0, 0, QStringLiteral("Informe"), 0);
    Cajas().ArchivosGuardados.enqueue(elegido);
    Control<QPushButton>("BttnGuardarInforme")->click();
    QCOMPARE(Cajas().Errores.size(), 1);
    // The message names the path the user chose, which for a link is the link and not the module
    // behind it. Only the start is compared, since more text may follow.
    QVERIFY2(Cajas().Errores.first().startsWith(
                 Formatear(Texto(Msj::INFORMESOBREBIBLIA), {elegido})),
             qPrintable(Cajas().Errores.first()));
    QVERIFY(!Ventana()->InformeGuardado());
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    QCOMPARE(archivo.readAll(), antes);
    QVERIFY(Ventana()->Biblias()->OrigenConectada() && Ventana()->Biblias()->CompararConectada());
}

void TestVentana::estadoComparando()
{
    auto* paginas = Control<QTabWidget>("PgCntrlPrincipal");
    // Starts on the report page so that the move to page 0 during the run, and the return
    // afterwards, can both be seen.
    paginas->setCurrentIndex(2);
    Ventana()->EstablecerComparando(true);
    QVERIFY(!Control<QProgressBar>("GgProgreso")->isHidden());
    QVERIFY(!Control<QPushButton>("BtBtnCancelarComparacion")->isHidden());
    // The fields, pages and buttons that could change the input or the report are disabled during
    // a run; the cancel button is not among them.
    for (const char* nombre : {"CmbdtBibiaOrigen", "CmbdtBibliaComparar", "BtBtnComparar",
                               "PgCntrlPrincipal", "BttnGuardarInforme"})
        QVERIFY2(!Control<QWidget>(nombre)->isEnabled(), nombre);
    QCOMPARE(paginas->currentIndex(), 0);
    QVERIFY(Ventana()->ComparandoBiblias());
    QVERIFY(!Ventana()->CancelarComparacion());
    // The click only raises a flag that the running comparison has to look at. The window stays in
    // its comparing state until EstablecerComparando(false) is called.
    Control<QPushButton>("BtBtnCancelarComparacion")->click();
    QVERIFY(Ventana()->CancelarComparacion());

    // A difference added during the run makes the window turn to the report when it ends, and no
    // message box is shown.
    Ventana()->AgregarLineaInforme(3, 1, QStringLiteral("Levítico 1:1 no existe"), 1);
    Ventana()->EstablecerComparando(false);
    QCOMPARE(paginas->currentIndex(), 2);
    QCOMPARE(Cajas().Cajas(), 0);
    QVERIFY(Control<QProgressBar>("GgProgreso")->isHidden());
    QVERIFY(Control<QWidget>("PgCntrlPrincipal")->isEnabled());
    QVERIFY(!Ventana()->ComparandoBiblias());

    // The second run adds no line, so it counts as a run without differences: it stays on page 0,
    // tells so in a box and writes the same sentence as the report's last line.
    Control<QTabWidget>("PgCntrlPrincipal")->setCurrentIndex(1);
    Ventana()->EstablecerComparando(true);
    Ventana()->EstablecerComparando(false);
    QCOMPARE(paginas->currentIndex(), 0);
    QCOMPARE(Cajas().Informaciones, QStringList{Texto(Msj::BIBLIASIGUALES)});
    QCOMPARE(Informe().last(), Texto(Msj::BIBLIASIGUALES));
}

void TestVentana::cerrarDuranteComparacion()
{
    Ventana()->show();
    Ventana()->EstablecerComparando(true);
    // close() returns false when the window refuses. The modules must still be there afterwards,
    // since the comparison is using them.
    QVERIFY(!Ventana()->close());
    QCOMPARE(Cajas().Advertencias, QStringList{Texto(Msj::COMPARANDOBIBLIASCANCELE)});
    QVERIFY(Ventana()->Biblias());
    Ventana()->EstablecerComparando(false); // no finding: the no-difference line
    // The sentence added by the run makes an unsaved report, so closing asks about it. The answer
    // no lets the window close without saving.
    Cajas().Respuestas.enqueue(false);
    QVERIFY(Ventana()->close());
    QCOMPARE(Cajas().Preguntas, QStringList{Texto(Msj::NOGUARDOINFORMECERRAR)});
    // Once the window has closed, the object holding both modules is gone and the accessor returns
    // null, so nothing may use it after a close.
    QVERIFY(!Ventana()->Biblias());
}

void TestVentana::mensajeConPunto_data()
{
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("mostrado");
    // A full stop is added after a letter, a bracket or a slash. A message that already ends in a
    // full stop or a hyphen stays as it is, and so does an empty one, which must not turn into a
    // lone full stop.
    QTest::newRow("letra") << "La contraseña es incorrecta" << "La contraseña es incorrecta.";
    QTest::newRow("punto") << "Hecho." << "Hecho.";
    QTest::newRow("corchete") << "Error: [x]" << "Error: [x].";
    QTest::newRow("guion") << "Error -" << "Error -";
    QTest::newRow("barra") << "a/" << "a/.";
    QTest::newRow("vacío") << "" << "";
}

void TestVentana::mensajeConPunto()
{
    QFETCH(QString, mensaje);
    QTEST(MensajeConPunto(mensaje), "mostrado");
}

// An error that escapes a handler is shown once and the window goes on working.
void TestVentana::errorEnManejador()
{
    bool siguio = false;
    // Protegido catches what the function throws and shows it, so the exception never reaches Qt's
    // event loop. The text appears with the full stop that the message lacked.
    Protegido([] { throw ErrorPassword(Texto(Msj::PASSWORDINCORRECTO)); });
    // Shows that the guard works again after an error and still runs the function it is given.
    Protegido([&] { siguio = true; });
    QCOMPARE(Cajas().Errores, QStringList{QStringLiteral("La contraseña es incorrecta.")});
    QVERIFY(siguio);

    Cajas().Errores.clear();
    QFile archivo(Carpeta().filePath(QStringLiteral("x.txt")));
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    archivo.write("no es una biblia");
    archivo.close();
    // The format is asked for while the module is being opened, which happens inside setText, so
    // the reply has to be waiting by then.
    Preguntas().Formatos.enqueue(TFormatoBiblia::fbESword9);
    Control<QLineEdit>("CmbdtBibiaOrigen")->setText(Carpeta().filePath(QStringLiteral("x.txt")));
    QCOMPARE(Cajas().Errores.size(), 1);
    QVERIFY(Cajas().Errores.first().startsWith(
        QStringLiteral("Ocurrió un error abriendo la biblia origen")));
    // The reason stands in brackets at the end and the full stop comes after them, as in the
    // bracket row of mensajeConPunto.
    QVERIFY(Cajas().Errores.first().endsWith(QStringLiteral("].")));
    // The path still leads to a file that is no module, so the run is refused with one more error.
    // The window has kept working after the first.
    Comparar();
    QCOMPARE(Cajas().Errores.size(), 2);
}

void TestVentana::esNumero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("numero");
    QTest::newRow("entero") << "12" << true;
    // Blanks are accepted in front of the number but not behind it, as the row "5 " shows. Signs,
    // decimals and exponents count as numbers, and an empty text does not.
    QTest::newRow("blancos y signo") << "  -3" << true;
    QTest::newRow("decimal") << "2.5" << true;
    QTest::newRow("exponente") << "5e1" << true;
    QTest::newRow("vacío") << "" << false;
    QTest::newRow("blanco detrás") << "5 " << false;
    QTest::newRow("letras") << "5a" << false;
}

void TestVentana::esNumero()
{
    QFETCH(QString, texto);
    QTEST(EsNumero(texto), "numero");
}

// Supplies main() with a QApplication, which the widgets need before any is created. The class is
// declared in this source file and not in a header, so the code that moc generates for Q_OBJECT
// has to be included after it, or the program will not link.
QTEST_MAIN(TestVentana)
#include "test_ventana.moc"
