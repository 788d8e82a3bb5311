/*
 * Checks the list of book boxes that the window builds when the origin's path changes. Each test
 * has AbrirOrigen write a module with a chosen set of books and put its path in the origin field;
 * then it reads the boxes back through CajasLibros and Caja. A book box has two identities: its
 * object name carries its place in the list, its "Tag" property the book's number. The window is
 * made anew for each test in init, while the file counter runs on through the whole run.
 */
#include "BibliasPrueba.h"
#include "VentanaPrueba.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The book page built from origin modules with chosen books.
class TestLibros : public QObject, private TVentanaPrueba {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listaCompleta_data();
    void listaCompleta();
    void soloNuevoTestamento();
    void antiguoSinMalaquias();
    void apocrifosIncompletos();
    void conmutadorMarcaLosHabilitados();
    void conmutadorVuelveAlAbrirOtraVez();
    void rutaInexistenteQuitaLaLista();
    void datosComparacionEnOrden();

private:
    void AbrirOrigen(const QList<int>& libros, bool apocrifos = false);
    QCheckBox* Caja(const QString& nombre) const
    {
        return Ventana()->findChild<QCheckBox*>(nombre);
    }
    QList<QCheckBox*> CajasLibros() const;

    // Numbers the files, so that two openings in one test get different paths: QLineEdit emits no
    // textChanged when it is set to the text it already holds.
    int Aperturas = 0;
};

void TestLibros::init()
{
    Preparar();
    Crear();
}

void TestLibros::cleanup() { Limpiar(); }

void TestLibros::AbrirOrigen(const QList<int>& libros, bool apocrifos)
{
    const QString ruta = EscribirBiblia(Carpeta().path(),
                                        QStringLiteral("origen%1.bblx").arg(++Aperturas), libros,
                                        apocrifos);
    Ventana()->findChild<QLineEdit*>(QStringLiteral("CmbdtBibiaOrigen"))->setText(ruta);
    QCOMPARE(Cajas().Cajas(), 0);
}

// Only the book boxes carry a "Tag", so this leaves out the two testament toggles and the option
// boxes. The order is that of findChildren; tests that need one certain box ask Caja for it by
// name.
QList<QCheckBox*> TestLibros::CajasLibros() const
{
    QList<QCheckBox*> cajas;
    for (QCheckBox* caja : Ventana()->findChildren<QCheckBox*>())
        if (caja->property("Tag").isValid())
            cajas.append(caja);
    return cajas;
}

// Places follow a grid of 17 rows, 17 pixels apart from y 22, in columns 138 apart. The Old
// Testament starts at x 16, the New at 438. With 66 books Malaquías is the 39th: 38 = 2 * 17 + 4,
// so third column, y = 22 + 4 * 17 = 90.
void TestLibros::listaCompleta_data()
{
    QTest::addColumn<bool>("apocrifos");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("libro");
    QTest::addColumn<QPoint>("lugar");
    // The object names are plain ASCII; the book names have accents and must be read as UTF-8.
    const auto fila = [](const char* nombre, bool apocrifos, const char* caja, const char* texto,
                         int libro, QPoint lugar) {
        QTest::newRow(nombre) << apocrifos << QString::fromLatin1(caja)
                              << QString::fromUtf8(texto) << libro << lugar;
    };
    fila("66 Génesis", false, "ChckBxA1", "Génesis", 1, {16, 22});
    fila("66 Ester", false, "ChckBxA17", "Ester", 17, {16, 294});
    fila("66 Job", false, "ChckBxA18", "Job", 18, {154, 22});
    fila("66 Habacuc", false, "ChckBxA35", "Habacuc", 35, {292, 22});
    fila("66 Malaquías", false, "ChckBxA39", "Malaquías", 39, {292, 90});
    fila("66 Mateo", false, "ChckBxN40", "Mateo", 40, {438, 22});
    fila("66 Tito", false, "ChckBxN56", "Tito", 56, {438, 294});
    fila("66 Filemón", false, "ChckBxN57", "Filemón", 57, {576, 22});
    fila("66 Apocalipsis", false, "ChckBxN66", "Apocalipsis", 66, {576, 175});
    // With the apocrypha the place and the number part ways: the 17th box is book 74, and the New
    // Testament starts at box 52 instead of 40, still as book 40.
    fila("78 1 Esdras", true, "ChckBxA17", "1 Esdras", 74, {16, 294});
    fila("78 2 Esdras", true, "ChckBxA18", "2 Esdras", 75, {154, 22});
    fila("78 Tobías", true, "ChckBxA19", "Tobías", 67, {154, 39});
    fila("78 Ester", true, "ChckBxA21", "Ester", 17, {154, 73});
    fila("78 Isaías", true, "ChckBxA34", "Isaías", 23, {154, 294});
    fila("78 Jeremías", true, "ChckBxA35", "Jeremías", 24, {292, 22});
    fila("78 Malaquías", true, "ChckBxA51", "Malaquías", 39, {292, 294});
    fila("78 Mateo", true, "ChckBxN52", "Mateo", 40, {438, 22});
    fila("78 Filemón", true, "ChckBxN69", "Filemón", 57, {576, 22});
    fila("78 Apocalipsis", true, "ChckBxN78", "Apocalipsis", 66, {576, 175});
}

// An origin with every book of its catalogue: all boxes enabled and checked.
void TestLibros::listaCompleta()
{
    QFETCH(bool, apocrifos);
    AbrirOrigen(Libros(1, apocrifos ? 78 : 66), apocrifos);
    QCOMPARE(Ventana()->ListaLibrosEnUso(), apocrifos ? 1 : 0);
    QCOMPARE(CajasLibros().size(), apocrifos ? 78 : 66);
    QFETCH(QString, nombre);
    QCheckBox* caja = Caja(nombre);
    QVERIFY(caja);
    QTEST(caja->text(), "texto");
    QTEST(caja->property("Tag").toInt(), "libro");
    QFETCH(QPoint, lugar);
    // The size is fixed at one grid cell, so neighbouring boxes touch without overlapping.
    QCOMPARE(caja->geometry(), QRect(lugar, QSize(138, 17)));
    QVERIFY(caja->isEnabled() && caja->isChecked());
    for (const char* conmutador : {"ChckBxAntiguoTestamento", "ChckBxNuevoTestamento"}) {
        QCheckBox* testamento = Caja(QString::fromLatin1(conmutador));
        QVERIFY(testamento->isEnabled() && testamento->isChecked());
        QVERIFY(!testamento->isHidden());
    }
    // isHidden reads the widget's own state, so the answer does not depend on whether the window
    // itself is on screen.
    QVERIFY(Ventana()->findChild<QLabel*>(QStringLiteral("LblSeleccioneBibliaOrigen"))->isHidden());
}

// Boxes of books the origin lacks must be disabled and unchecked, and with no Malaquías the Old
// Testament toggle is disabled too.
void TestLibros::soloNuevoTestamento()
{
    AbrirOrigen(Libros(40, 66));
    for (QCheckBox* caja : CajasLibros()) {
        const bool nuevo = caja->property("Tag").toInt() >= 40;
        QCOMPARE(caja->isEnabled(), nuevo);
        QCOMPARE(caja->isChecked(), nuevo);
    }
    QCheckBox* antiguo = Caja(QStringLiteral("ChckBxAntiguoTestamento"));
    QVERIFY(!antiguo->isEnabled() && !antiguo->isChecked());
    QCheckBox* nuevo = Caja(QStringLiteral("ChckBxNuevoTestamento"));
    QVERIFY(nuevo->isEnabled() && nuevo->isChecked());
}

// One missing book, the last of the testament, is enough: the 38 others can still be chosen one by
// one, but they start unchecked and their toggle is disabled.
void TestLibros::antiguoSinMalaquias()
{
    AbrirOrigen(Libros(1, 38) + Libros(40, 66));
    int habilitados = 0;
    for (QCheckBox* caja : CajasLibros()) {
        if (caja->property("Tag").toInt() > 39)
            continue;
        // Adds 1 for an enabled box and 0 for Malaquías, the one that must be disabled.
        habilitados += caja->isEnabled();
        QVERIFY2(!caja->isChecked(), qPrintable(caja->objectName()));
    }
    QCOMPARE(habilitados, 38);
    QCheckBox* antiguo = Caja(QStringLiteral("ChckBxAntiguoTestamento"));
    QVERIFY(!antiguo->isEnabled() && !antiguo->isChecked());
    QVERIFY(Caja(QStringLiteral("ChckBxNuevoTestamento"))->isChecked());
}

// The toggles follow only Malaquías and Apocalipsis.
void TestLibros::apocrifosIncompletos()
{
    // Holds 68 of the 78 books: ten apocrypha are missing, yet Malaquías is there, so the Old
    // Testament toggle stays checked and the books present start checked.
    AbrirOrigen(Libros(1, 66) + QList<int>{67, 70}, true);
    QCOMPARE(CajasLibros().size(), 78);
    for (QCheckBox* caja : CajasLibros()) {
        const bool presente = caja->property("Tag").toInt() <= 67 ||
                              caja->property("Tag").toInt() == 70;
        QCOMPARE(caja->isEnabled(), presente);
        QCOMPARE(caja->isChecked(), presente);
    }
    QVERIFY(Caja(QStringLiteral("ChckBxAntiguoTestamento"))->isChecked());
}

// A toggle acts on the enabled boxes of its own testament and on no others. Génesis is left out of
// the origin to have a disabled box among them.
void TestLibros::conmutadorMarcaLosHabilitados()
{
    AbrirOrigen(Libros(2, 66));
    QCheckBox* antiguo = Caja(QStringLiteral("ChckBxAntiguoTestamento"));
    antiguo->setChecked(false);
    for (QCheckBox* caja : CajasLibros())
        QCOMPARE(caja->isChecked(), caja->property("Tag").toInt() >= 40);
    // One box is changed by hand in each testament before the toggle goes back on: Mateo must stay
    // unchecked, as it belongs to the other one, and book 5 must end checked like the rest.
    Caja(QStringLiteral("ChckBxN40"))->setChecked(false);
    Caja(QStringLiteral("ChckBxA5"))->setChecked(true);
    antiguo->setChecked(true);
    for (QCheckBox* caja : CajasLibros()) {
        const int libro = caja->property("Tag").toInt();
        QCOMPARE(caja->isChecked(), libro >= 2 && libro != 40);
    }
    QVERIFY(!Caja(QStringLiteral("ChckBxA1"))->isEnabled());
}

// A toggle switched off for one origin must not carry over to the next: the second opening starts
// with all boxes checked.
void TestLibros::conmutadorVuelveAlAbrirOtraVez()
{
    AbrirOrigen(Libros(1, 66));
    Caja(QStringLiteral("ChckBxNuevoTestamento"))->setChecked(false);
    AbrirOrigen(Libros(1, 66));
    QVERIFY(Caja(QStringLiteral("ChckBxNuevoTestamento"))->isChecked());
    for (QCheckBox* caja : CajasLibros())
        QVERIFY(caja->isChecked());
}

void TestLibros::rutaInexistenteQuitaLaLista()
{
    AbrirOrigen(Libros(1, 66));
    Ventana()->findChild<QLineEdit*>(QStringLiteral("CmbdtBibiaOrigen"))
        ->setText(Carpeta().filePath(QStringLiteral("no-existe.bblx")));
    // findChildren finds hidden widgets as well, so a size of 0 means the boxes are gone, while
    // the toggles are only hidden.
    QCOMPARE(CajasLibros().size(), 0);
    QVERIFY(Caja(QStringLiteral("ChckBxAntiguoTestamento"))->isHidden());
    QVERIFY(Caja(QStringLiteral("ChckBxNuevoTestamento"))->isHidden());
    QVERIFY(!Ventana()->findChild<QLabel*>(QStringLiteral("LblSeleccioneBibliaOrigen"))->isHidden());
    QVERIFY(!Ventana()->Biblias()->OrigenConectada());
}

// The books come in the order of the boxes, not of their numbers: index 18 is the 19th box,
// Tobías, book 67, and the last, index 77, is Apocalipsis, book 66. Unchecked books are listed
// too, with Marcado false.
void TestLibros::datosComparacionEnOrden()
{
    AbrirOrigen(Libros(1, 78), true);
    Caja(QStringLiteral("ChckBxA19"))->setChecked(false);
    const TDatosComparacion datos = Ventana()->DatosComparacion();
    QVERIFY(datos.OrigenConApocrifos);
    QCOMPARE(datos.Libros.size(), 78);
    QCOMPARE(datos.Libros.at(18).Libro, 67);
    QCOMPARE(datos.Libros.at(18).Caption, QStringLiteral("Tobías"));
    QVERIFY(!datos.Libros.at(18).Marcado);
    QCOMPARE(datos.Libros.at(77).Libro, 66);
    QVERIFY(datos.Libros.at(77).Marcado);
}

QTEST_MAIN(TestLibros)
#include "test_libros.moc"
