/*
 * Drives the format dialog, the password dialog and the message boxes as a user would, and checks
 * what the calls hand back. The modal calls block in their own event loop, so a test first queues
 * an action with AlMostrarse and only then makes the call. The action finds widgets by object
 * name, presses something and closes the dialog, which lets the call return for the comparison.
 * Tests of sizes and captions build the form directly, with no modal loop.
 */
#include "app/DefinirFormatoBiblia.h"
#include "app/DialogosQt.h"
#include "app/IngresoPassword.h"
#include "texts/TraduccionQt.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

// QVariant must know the type before addColumn and QFETCH can carry it through a data table.
Q_DECLARE_METATYPE(TFormatoBiblia)

namespace {

// Acts on the modal dialog once its own event loop runs.
void AlMostrarse(const std::function<void(QWidget*)>& accion)
{
    // The zero timer fires in the next event loop to run, the dialog's own, so this must come
    // before the blocking call. The lambda keeps a copy of the action, but what the action
    // captured by reference must outlive the dialog.
    QTimer::singleShot(0, [accion] { accion(QApplication::activeModalWidget()); });
}

template <typename T>
T* Control(QWidget* dialogo, const char* nombre)
{
    // The search covers all descendants, and both the object name and the type T must match;
    // otherwise the result is null. Renaming a widget in a dialog means changing its name here
    // too.
    return dialogo->findChild<T*>(QString::fromLatin1(nombre));
}

} // namespace

class TestDialogos : public QObject {
    Q_OBJECT
private slots:
    void formatoRespuestas_data();
    void formatoRespuestas();
    void formatoAspecto();
    void passwordRespuestas_data();
    void passwordRespuestas();
    void passwordMuestraAsteriscos();
    void passwordNuevoEnCadaLlamada();
    void enterSinBotonPredeterminadoPasaAlSiguiente();
    void cajaMuestraTextoLlano();
    void botonesDeQtEnCastellano();
};

void TestDialogos::formatoRespuestas_data()
{
    QTest::addColumn<QString>("elegido"); // the item clicked, none when empty
    QTest::addColumn<QString>("cierre");
    QTest::addColumn<TFormatoBiblia>("esperado");
    const QString nueve = QStringLiteral("ItemESword9");
    const QString mySword = QStringLiteral("ItemMySword");
    QTest::newRow("e-Sword 8 + Aceptar") << QString() << "aceptar" << TFormatoBiblia::fbESword8;
    QTest::newRow("e-Sword 9 + Aceptar") << nueve << "aceptar" << TFormatoBiblia::fbESword9;
    QTest::newRow("e-Sword 9 + Enter") << nueve << "enter" << TFormatoBiblia::fbESword9;
    // Escape and closing the window drop the clicked item: e-Sword 9 was chosen, yet the answer is
    // e-Sword 8, the same as with no choice.
    QTest::newRow("e-Sword 9 + Escape") << nueve << "escape" << TFormatoBiblia::fbESword8;
    QTest::newRow("e-Sword 9 + cerrar") << nueve << "cerrar" << TFormatoBiblia::fbESword8;
    QTest::newRow("MySword + Aceptar") << mySword << "aceptar" << TFormatoBiblia::fbMySword;
    QTest::newRow("MySword + Enter") << mySword << "enter" << TFormatoBiblia::fbMySword;
    QTest::newRow("MySword + Escape") << mySword << "escape" << TFormatoBiblia::fbESword8;
    QTest::newRow("theWord + Aceptar")
        << QStringLiteral("ItemTheWord") << "aceptar" << TFormatoBiblia::fbTheWord;
}

void TestDialogos::formatoRespuestas()
{
    QFETCH(QString, elegido);
    QFETCH(QString, cierre);
    QFETCH(TFormatoBiblia, esperado);
    AlMostrarse([&](QWidget* dialogo) {
        QVERIFY(Control<QRadioButton>(dialogo, "ItemESword8")->isChecked());
        // With no item to click, e-Sword 9 still gets the focus, so the first row also shows that
        // focus alone leaves e-Sword 8 chosen. The bytes from qPrintable last until the end of
        // this statement, long enough for the lookup.
        auto* item = Control<QRadioButton>(
            dialogo, elegido.isEmpty() ? "ItemESword9" : qPrintable(elegido));
        if (!elegido.isEmpty())
            item->click();
        item->setFocus();
        if (cierre == QStringLiteral("aceptar"))
            Control<QPushButton>(dialogo, "BttnAceptar")->click();
        else if (cierre == QStringLiteral("enter"))
            QTest::keyClick(item, Qt::Key_Return);
        else if (cierre == QStringLiteral("escape"))
            QTest::keyClick(item, Qt::Key_Escape);
        else
            dialogo->close();
    });
    QCOMPARE(PreguntarFormatoBiblia(), esperado);
}

void TestDialogos::formatoAspecto()
{
    TFormDefinirFormatoBiblia dialogo;
    QCOMPARE(dialogo.size(), QSize(321, 138));
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Definir formato de biblia"));
    QCOMPARE(Control<QLabel>(&dialogo, "LblDescripcionPrincipal")->geometry(),
             QRect(8, 8, 292, 28));
    QCOMPARE(Control<QWidget>(&dialogo, "RdGrpFormatoBiblia")->geometry(), QRect(8, 38, 244, 94));
    auto* aceptar = Control<QPushButton>(&dialogo, "BttnAceptar");
    QCOMPARE(aceptar->geometry(), QRect(257, 111, 60, 20));
    QCOMPARE(aceptar->text(), QStringLiteral("Aceptar"));
    QVERIFY(aceptar->isDefault());
    QCOMPARE(Control<QRadioButton>(&dialogo, "ItemESword9")->text(), QStringLiteral("e-Sword 9"));
    QCOMPARE(Control<QRadioButton>(&dialogo, "ItemMySword")->text(),
        QStringLiteral("MySword (.mybible)"));
    QCOMPARE(Control<QRadioButton>(&dialogo, "ItemTheWord")->text(),
        QStringLiteral("theWord (.ont, .ot, .nt)"));
}

void TestDialogos::passwordRespuestas_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("cierre");
    QTest::addColumn<bool>("cancelado");
    QTest::addColumn<QString>("password");
    // Accepting an empty password is an answer, not a cancel, so Cancelado is false here.
    QTest::newRow("vacía + Aceptar") << "" << "aceptar" << false << "";
    QTest::newRow("clave + Aceptar") << "Sion77" << "aceptar" << false << "Sion77";
    QTest::newRow("clave + Enter") << "abc" << "enter" << false << "abc";
    QTest::newRow("clave + Cancelar") << "abc" << "cancelar" << true << "";
    QTest::newRow("clave + Escape") << "abc" << "escape" << true << "";
    QTest::newRow("clave + cerrar") << "abc" << "cerrar" << true << "";
}

void TestDialogos::passwordRespuestas()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, cierre);
    AlMostrarse([&](QWidget* dialogo) {
        auto* edicion = Control<QLineEdit>(dialogo, "dtPassword");
        edicion->setFocus();
        QTest::keyClicks(edicion, tecleado);
        if (cierre == QStringLiteral("aceptar"))
            Control<QPushButton>(dialogo, "BttnAceptar")->click();
        else if (cierre == QStringLiteral("cancelar"))
            Control<QPushButton>(dialogo, "BttnCancelar")->click();
        else if (cierre == QStringLiteral("enter"))
            QTest::keyClick(edicion, Qt::Key_Return);
        else if (cierre == QStringLiteral("escape"))
            QTest::keyClick(edicion, Qt::Key_Escape);
        else
            dialogo->close();
    });
    // The result starts with values a cancel must overwrite: after Escape, Cancelado has to be
    // true and Password empty, so a call that left the struct alone would fail those rows.
    TResultadoIngresoPassword resultado{false, QStringLiteral("previo")};
    PedirPassword(resultado);
    QTEST(resultado.Cancelado, "cancelado");
    QTEST(resultado.Password, "password");
}

void TestDialogos::passwordMuestraAsteriscos()
{
    TFormIngresoPassword dialogo;
    QCOMPARE(dialogo.size(), QSize(208, 72));
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Contraseña biblia"));
    auto* edicion = Control<QLineEdit>(&dialogo, "dtPassword");
    QCOMPARE(edicion->geometry(), QRect(8, 20, 193, 22));
    QTest::keyClicks(edicion, QStringLiteral("clave"));
    // text() would return the typed letters; displayText() gives what is drawn, five asterisks for
    // the five letters of "clave".
    QCOMPARE(edicion->displayText(), QStringLiteral("*****"));
}

void TestDialogos::passwordNuevoEnCadaLlamada()
{
    // The starting value differs from the expected empty text, so the test fails if the second
    // action never runs.
    QString textoSegundaVez = QStringLiteral("sin mostrar");
    AlMostrarse([](QWidget* dialogo) {
        QTest::keyClicks(Control<QLineEdit>(dialogo, "dtPassword"), QStringLiteral("abc"));
        Control<QPushButton>(dialogo, "BttnAceptar")->click();
    });
    TResultadoIngresoPassword resultado;
    PedirPassword(resultado);
    // Queued only after the first call has returned; queued earlier, both actions would fire in
    // the first dialog.
    AlMostrarse([&](QWidget* dialogo) {
        textoSegundaVez = Control<QLineEdit>(dialogo, "dtPassword")->text();
        Control<QPushButton>(dialogo, "BttnCancelar")->click();
    });
    PedirPassword(resultado);
    QCOMPARE(textoSegundaVez, QString());
}

// Without a default button the template's own rule shows: Enter acts as Tab.
void TestDialogos::enterSinBotonPredeterminadoPasaAlSiguiente()
{
    TFormMoldeFormulario dialogo(200, 60);
    auto* panel = Control<QWidget>(&dialogo, "PanelFondo");
    // The panel owns both fields, and their order of creation sets the tab order that Enter is to
    // follow.
    auto* primero = new QLineEdit(panel);
    auto* segundo = new QLineEdit(panel);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    primero->setFocus();
    QTest::keyClick(primero, Qt::Key_Return);
    QCOMPARE(dialogo.focusWidget(), segundo);
    QVERIFY(dialogo.isVisible());
}

// A message carries module and file texts: markup in them is shown as it stands.
void TestDialogos::cajaMuestraTextoLlano()
{
    // AutoText is the default of a message box, so the final comparison passes only if the box was
    // really set to plain text.
    Qt::TextFormat formato = Qt::AutoText;
    AlMostrarse([&formato](QWidget* caja) {
        formato = qobject_cast<QMessageBox*>(caja)->textFormat();
        caja->close();
    });
    TDialogosQt().Error(QStringLiteral("Error: [<b>no</b> es una base de datos]"));
    QCOMPARE(formato, Qt::PlainText);
}

// Qt's own parts of the boxes speak Spanish, as the rest of the program.
void TestDialogos::botonesDeQtEnCastellano()
{
    // Loaded before the box exists, because its buttons take their texts when they are made.
    CargarTraduccionQt();
    QStringList botones;
    AlMostrarse([&botones](QWidget* caja) {
        for (const QAbstractButton* boton : qobject_cast<QMessageBox*>(caja)->buttons())
            botones.append(boton->text());
        caja->close();
    });
    TDialogosQt().Confirmar(QStringLiteral("¿Seguro?"));
    // Button order varies with the platform style, so the texts are sorted before comparing.
    botones.sort();
    QCOMPARE(botones, (QStringList{QStringLiteral("&No"), QStringLiteral("&Sí")}));
}

// The moc output is included after this because the class with Q_OBJECT is declared in a source
// file, not a header.
QTEST_MAIN(TestDialogos)
#include "test_dialogos.moc"
