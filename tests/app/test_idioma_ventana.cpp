/*
 * Checks how the main window and its small dialogs take texts and saved options from a language
 * file and from the user's options file, and where a save ends up. A test lays out the files,
 * calls Crear() as a program start, reads or changes widgets, presses the save button, then
 * compares the bytes on disk and the boxes recorded in Cajas(). A second Crear() plays the next
 * start and shows what was kept. The files must be in place before Crear(), since the window reads
 * them while it is made.
 */
#include "ModuloPrueba.h"
#include "VentanaPrueba.h"

#include "app/Aplicacion.h"
#include "app/ArgumentosVentana.h"
#include "app/DefinirFormatoBiblia.h"
#include "app/IngresoPassword.h"
#include "app/TextosIdioma.h"
#include "compare/OpcionesGuardadas.h"
#include "modules/LibrosBiblia.h"
#include "texts/ArchivoIdioma.h"
#include "texts/Constantes.h"
#include "texts/Windows1252.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using Constantes::Msj;

// The language file lies beside the test executable, named after it, as it does beside the
// program; each test writes it (or not) before the window is made.
class TestIdiomaVentana : public QObject, private TVentanaPrueba {
    Q_OBJECT

    static QString Ruta() { return RutaArchivoIdioma(); }

    // The text goes out as Windows-1252, so the accented letter of "más" takes one byte. Truncate
    // drops the contents of an earlier file, and the file closes when the helper returns, so the
    // bytes are on disk before the window reads them.
    static void Escribir(const QString& contenido)
    {
        QFile archivo(Ruta());
        QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(Windows1252::Codificar(contenido));
    }

    // The message after a save, for the file it went into.
    static QString GuardadoEn(const QString& ruta)
    {
        // The message shows the path with the platform's separators, so the expected text has to
        // use them too.
        return QString::fromUtf8("La configuración se guardó en \"%1\".")
            .arg(QDir::toNativeSeparators(ruta));
    }

    // Returns the raw bytes, line ends included. A missing file and an empty one both give an
    // empty array, so this alone cannot tell them apart.
    static QByteArray Leer()
    {
        QFile archivo(Ruta());
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    }

    // The text a hint shows: Qt takes a hint that looks like markup for rich text.
    static QString AyudaMostrada(const QString& ayuda)
    {
        // A hint has no setting for plain text, so one that looks like markup is run through a
        // text document, as Qt does when showing it. Escaped tags come back as the characters the
        // user would see, while real tags would vanish from the result.
        if (!Qt::mightBeRichText(ayuda))
            return ayuda;
        QTextDocument documento;
        documento.setHtml(ayuda);
        return documento.toPlainText();
    }

    // Packs the options into one string: a digit for each of the seven checks, in the order
    // listed, then the percentage field, then the window's maximum. "1100110 100 100" means that
    // missing books, duplicates, blank verses and inverted comparison are on, that equality,
    // length and ignoring format are off, and that both numbers are 100. The accent, punctuation,
    // typography and moved-verse checks are not in it, so tests look at those separately.
    QString Opciones() const
    {
        QString estado;
        for (const char* nombre :
             {"ChckBxExistenciaLibCapVer", "ChckBxVersiculosDuplicados", "ChckBxIgualdadVersiculos",
              "ChckBxPorcentajeLargo", "ChckBxDetectarVersiculosBlanco", "ChckBxInvertirComparacion",
              "ChckBxIgnorarFormato"})
            estado += Control<QCheckBox>(nombre)->isChecked() ? u'1' : u'0';
        return estado + u' ' + Control<QLineEdit>("dtPorcentaje")->text() + u' '
               + QString::number(Ventana()->MaxPorcentajeLargo());
    }

    // A module of one verse, typed into the origin's path field.
    void AbrirOrigen(const QString& abreviatura, const QString& descripcion)
    {
        TModuloPrueba modulo;
        modulo.Abreviatura = abreviatura;
        modulo.Descripcion = descripcion;
        modulo.Versiculos = {{1, 1, 1, u"En el principio"_qs}};
        const QString ruta = Carpeta().filePath(u"rv.bblx"_qs);
        EscribirBblx(ruta, modulo);
        // Setting the text is enough to open the module, with no click after it, so the file must
        // already be complete on disk.
        Control<QLineEdit>("CmbdtBibiaOrigen")->setText(ruta);
    }

private slots:
    // For a test with a data table, QtTest calls init() and cleanup() around each row, not once
    // for the whole table.
    void init() { Preparar(); }
    void cleanup() { Limpiar(); }

    // A first start, with neither a language file nor the user's options file: the checks of
    // an empty language file, so that "Comparar" runs at once. Saving makes the user's file,
    // never a language file, and the next start reads it.
    void sinArchivo()
    {
        Crear();
        QCOMPARE(Opciones(), u"1100110 100 100"_qs);
        QCOMPARE(Ventana()->windowTitle(), u"Quelvaro"_qs);
        QCOMPARE(Control<QCheckBox>("ChckBxPorcentajeLargo")->text(),
                 QString::fromUtf8("Versículos que sean distintos en su largo en un "));
        Control<QCheckBox>("ChckBxVersiculosDuplicados")->setChecked(false);
        Control<QCheckBox>("ChckBxIgnorarAcentos")->setChecked(true);
        Control<QPushButton>("TrnsprntBttnGuardarConfiguracion")->click();
        QVERIFY(!QFile::exists(Ruta())); // never created
        QVERIFY(QFile::exists(RutaOpcionesUsuario()));
        QVERIFY(RutaOpcionesUsuario().contains(u"qttest"_qs)); // never the user's own
        QCOMPARE(Cajas().Informaciones, QStringList { GuardadoEn(RutaOpcionesUsuario()) });
        QCOMPARE(Cajas().Cajas(), 1);
        Crear();
        // Only the second digit differs from the first start, 1100110 against 1000110, because the
        // duplicates check was cleared before saving. The accent check lies outside this string
        // and is checked on its own.
        QCOMPARE(Opciones(), u"1000110 100 100"_qs);
        QVERIFY(Control<QCheckBox>("ChckBxIgnorarAcentos")->isChecked());
        QVERIFY(!QFile::exists(Ruta()));
    }

    // A language file the user may not write keeps its bytes; the options go to the user's
    // file, whose keys win over the language file's at the next start.
    void guardarEnArchivoDeSoloLectura()
    {
        // The second digit falls to 0 and the last rises to 1, giving 1000111. The key is spelled
        // VESICULOSDUPLICADOS in the program's own output as well, so correcting the spelling here
        // would make the program miss it.
        const QByteArray antes = "[CONFIGURACION GUARDADA]\nVESICULOSDUPLICADOS=0\nIGNORARFORMATO=1\n";
        Escribir(QString::fromLatin1(antes));
        QFile::setPermissions(Ruta(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        Crear();
        QCOMPARE(Opciones(), u"1000111 100 100"_qs);
        // Set against the language file's IGNORARFORMATO=1 on purpose: at the next start the last
        // digit is 0 only if the user's file is the one that wins.
        Control<QCheckBox>("ChckBxIgnorarFormato")->setChecked(false);
        Control<QCheckBox>("ChckBxDetectarDesplazados")->setChecked(true);
        Control<QPushButton>("TrnsprntBttnGuardarConfiguracion")->click();
        QCOMPARE(Cajas().Errores, QStringList());
        QCOMPARE(Cajas().Informaciones, QStringList { GuardadoEn(RutaOpcionesUsuario()) });
        QCOMPARE(Leer(), antes);
        Crear();
        QCOMPARE(Opciones(), u"1000110 100 100"_qs);
        QVERIFY(Control<QCheckBox>("ChckBxDetectarDesplazados")->isChecked());
    }

    // Once the user has a file of options, it takes every save: it is read last, so a save into
    // the language file would not show at the next start.
    void archivoDelUsuarioGana()
    {
        // Together with its neighbours this test fixes where a save goes. The user's file takes it
        // if it exists; otherwise a writable language file does; with no language file, or a
        // read-only one, the user's file is created. Here the two files disagree on
        // IGNORARFORMATO, and the final 0 in the string shows the user's value.
        Escribir(u"[CONFIGURACION GUARDADA]\nIGNORARFORMATO=1\n"_qs);
        QDir().mkpath(QFileInfo(RutaOpcionesUsuario()).path());
        QFile usuario(RutaOpcionesUsuario());
        QVERIFY(usuario.open(QIODevice::WriteOnly));
        usuario.write("[CONFIGURACION GUARDADA]\nIGNORARFORMATO=0\nIGNORARPUNTUACION=1\n");
        // The object lives until the end of the test, so it must be closed by hand; otherwise the
        // bytes could still sit in its buffer when the window reads the file.
        usuario.close();
        const QByteArray antes = Leer();
        Crear();
        QCOMPARE(Opciones(), u"1100110 100 100"_qs);
        QVERIFY(Control<QCheckBox>("ChckBxIgnorarPuntuacion")->isChecked());
        Control<QCheckBox>("ChckBxIgnorarTipografia")->setChecked(true);
        Control<QPushButton>("TrnsprntBttnGuardarConfiguracion")->click();
        QCOMPARE(Cajas().Informaciones, QStringList { GuardadoEn(RutaOpcionesUsuario()) });
        QCOMPARE(Leer(), antes);
        Crear();
        QVERIFY(Control<QCheckBox>("ChckBxIgnorarTipografia")->isChecked());
        QVERIFY(Control<QCheckBox>("ChckBxIgnorarPuntuacion")->isChecked());
    }

    // A user's options file too large to read is told once at start, and on save as what it
    // is; it stays as it was.
    void archivoDelUsuarioDemasiadoGrande()
    {
        QDir().mkpath(QFileInfo(RutaOpcionesUsuario()).path());
        QFile usuario(RutaOpcionesUsuario());
        QVERIFY(usuario.open(QIODevice::WriteOnly));
        // One byte over the limit: 4 * 1024 * 1024 is 4194304, and the file gets 4194305. The size
        // alone is enough to have it refused, whatever it holds.
        QVERIFY(usuario.resize(4 * 1024 * 1024 + 1));
        usuario.close();
        const QString mensaje = QDir::toNativeSeparators(RutaOpcionesUsuario())
            + u": el archivo de opciones pasa de 4 MB; no se lee y las opciones quedan como "
              u"vienen."_qs;
        Crear();
        QCOMPARE(Opciones(), u"1100110 100 100"_qs);
        QCOMPARE(Cajas().Advertencias, QStringList { mensaje });
        Control<QPushButton>("TrnsprntBttnGuardarConfiguracion")->click();
        // The warning count stays at the one from the start; the refused save is reported as an
        // error instead, with the same reason in its text.
        QCOMPARE(Cajas().Advertencias.size(), 1);
        QCOMPARE(Cajas().Errores.size(), 1);
        QVERIFY2(Cajas().Errores.first().contains(u"el archivo de opciones pasa de 4 MB"_qs),
            qPrintable(Cajas().Errores.first()));
        QCOMPARE(QFileInfo(RutaOpcionesUsuario()).size(), 4 * 1024 * 1024 + 1);
    }

    void archivoVacio()
    {
        // The file is still created, with zero bytes. It exists, unlike in sinArchivo, yet it has
        // to give the same options and built-in texts.
        Escribir({});
        Crear();
        QCOMPARE(Opciones(), u"1100110 100 100"_qs);
        QCOMPARE(Control<QLabel>("LblOmas")->text(), QString::fromUtf8("% o más"));
    }

    void traduceVentanaYDialogos()
    {
        // The first section and its key are in lower case and must still be found. Several texts
        // are left out on purpose, such as the first tab and the title for saving a report, to
        // show that a missing key keeps its built-in Spanish text.
        Escribir(QString::fromUtf8(
            "[aplicacion]\ntitulo=Comparador\n"
            "[COMPONENTES FORMULARIO]\nSOLAPAOPCIONES=Options\nGRUPOVERIFICAR=\" Check \"\n"
            "CHECKVERIFICARDISTNTOSLARGO=Verses whose length differs by %s\nLABELOMAS=% or more\n"
            "BOTONCOMPARAR=Compare\nHINTCANCELARCOMPARACION=Cancel it\nTITULOBUSCARBIBLIA=Find\n"
            "CHECKIGNORARFORMATO=Ignore formatting\n"
            "[MENSAJES]\nBIBLIAORIGEN=Compare the Bible\nNOEXISTE=is missing\n"
            "[NOMBRES LIBROS]\nAGEO=Haggai\nHAGEO=Nada\n"
            "[FORMULARIO DEFINR FORMATO BIBLIA]\nTITULOVENTANA=Module "
            "format\nITEMSELECCIONESW9=Nine\n"
            "[FORMULARIO INGRESO PASSWORD]\nBOTONCANCELARPASSWORD=Cancel\n"
            "[FORMULARIO INFORME]\nLABELBUSCAR=Find:\nCOLUMNAHALLAZGOS=Findings\n"));
        Crear();
        QCOMPARE(Ventana()->windowTitle(), u"Comparador"_qs);
        QCOMPARE(TituloAplicacion(), u"Comparador"_qs);
        QCOMPARE(Control<QTabWidget>("PgCntrlPrincipal")->tabText(1), u"Options"_qs);
        QCOMPARE(Control<QTabWidget>("PgCntrlPrincipal")->tabText(0),
                 QString::fromUtf8("Selección de libros"));
        // The quotes of the file are removed, but the spaces inside them stay.
        QCOMPARE(Control<QGroupBox>("GrpBxVerificar")->title(), u" Check "_qs);
        // The caption stops where the %s stood and keeps the space before it. The value is not
        // written into the text; it comes from the percentage field.
        QCOMPARE(Control<QCheckBox>("ChckBxPorcentajeLargo")->text(), u"Verses whose length differs by "_qs);
        QCOMPARE(Control<QLabel>("LblOmas")->text(), u"% or more"_qs);
        QCOMPARE(Control<QCheckBox>("ChckBxIgnorarFormato")->text(), u"Ignore formatting"_qs);
        QCOMPARE(Control<QPushButton>("BtBtnComparar")->text(), u"Compare"_qs);
        QCOMPARE(Control<QPushButton>("BtBtnCancelarComparacion")->toolTip(), u"Cancel it"_qs);
        QCOMPARE(Ventana()->TituloBuscarBiblia(), u"Find"_qs);
        QCOMPARE(Ventana()->TituloGuardarInforme(), u"Guardar informe de comparacion"_qs);
        QCOMPARE(Control<QLabel>("LblBibliaOrigen")->text(), u"Compare the Bible"_qs);
        QCOMPARE(Constantes::Texto(Msj::NOEXISTE), u"is missing"_qs);
        // The file names this book twice, under AGEO and HAGEO. Only AGEO counts, so the later
        // line with "Nada" must not replace "Haggai".
        QCOMPARE(DatosLibro(LibrosConApocrifos(), 37).Nombre, u"Haggai"_qs);
        QCOMPARE(Control<QLabel>("LblBuscar")->text(), u"Find:"_qs);
        const QTreeWidgetItem* encabezado = Control<QTreeWidget>("TrvTotales")->headerItem();
        QCOMPARE(encabezado->text(0), u"Findings"_qs);
        QCOMPARE(encabezado->text(1), QString()); // no pass before the first run

        // The dialogs are built after the window and read their texts from the same file. Item 9
        // has a key and changes; item 8 has none and keeps its built-in caption.
        TFormDefinirFormatoBiblia formato;
        QCOMPARE(formato.windowTitle(), u"Module format"_qs);
        QCOMPARE(formato.findChild<QRadioButton*>(u"ItemESword9"_qs)->text(), u"Nine"_qs);
        QCOMPARE(formato.findChild<QRadioButton*>(u"ItemESword8"_qs)->text(), u"e-Sword 8"_qs);
        TFormIngresoPassword password;
        QCOMPARE(password.findChild<QPushButton*>(u"BttnCancelar"_qs)->text(), u"Cancel"_qs);
        QCOMPARE(password.windowTitle(), QString::fromUtf8("Contraseña biblia"));
    }

    // Texts of the language file and of a module that look like markup are shown as they stand.
    void textosLlanos()
    {
        Escribir(u"[COMPONENTES FORMULARIO]\nLABELSELECCIONBIBLIAORIGEN=<b>Elija</b>\n"
                 u"HINTCANCELARCOMPARACION=<i>Cancela</i>\nLABELOMAS=<u>% o más</u>\n"
                 u"[FORMULARIO INGRESO PASSWORD]\nLABELESCRIBAPASSWORD=<b>Clave</b>\n"
                 u"[FORMULARIO DEFINR FORMATO BIBLIA]\nLABELPRINCIPAL=<b>Formato</b>\n"_qs);
        Crear();
        AbrirOrigen(u"<i>RV</i>"_qs, u"<b>Reina</b> & Valera"_qs);
        QCOMPARE(Control<QLabel>("LblBibliaOrigen")->text(), u"Comparar la Biblia [<i>RV</i>] "_qs);

        TFormDefinirFormatoBiblia formato;
        TFormIngresoPassword password;
        for (const QWidget* ventana : {static_cast<QWidget*>(Ventana()),
                                       static_cast<QWidget*>(&formato),
                                       static_cast<QWidget*>(&password)}) {
            // Walks through all the labels of the three windows instead of a fixed list, so a
            // label added later is checked too. The object name in the failure message tells which
            // one is wrong.
            for (const QLabel* etiqueta : ventana->findChildren<QLabel*>())
                QVERIFY2(etiqueta->textFormat() == Qt::PlainText,
                         qPrintable(etiqueta->objectName()));
        }
        // The description holds both tags and an ampersand, so the hint must escape the two kinds
        // and still read exactly as the module wrote it.
        QCOMPARE(AyudaMostrada(Control<QLineEdit>("CmbdtBibiaOrigen")->toolTip()),
                 u"<b>Reina</b> & Valera"_qs);
        QCOMPARE(AyudaMostrada(Control<QPushButton>("BtBtnCancelarComparacion")->toolTip()),
                 u"<i>Cancela</i>"_qs);
    }

    // A template that does not fit its values keeps its built-in text, told once on standard
    // error, and the window works as without it: the length caption reads as built in, and a
    // sound module opens and is shown.
    void plantillaQueNoEncaja_data()
    {
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("linea");
        // Both rows put %d, a number, where the program supplies text: the caption is built around
        // %s, and the origin label receives the module's abbreviation.
        QTest::newRow("caption de la opcion de largo")
            << u"COMPONENTES FORMULARIO"_qs << u"CHECKVERIFICARDISTNTOSLARGO=%d percent"_qs;
        QTest::newRow("etiqueta del origen") << u"MENSAJES"_qs << u"BIBLIAORIGENDETALLE=Origen %d"_qs;
    }

    void plantillaQueNoEncaja()
    {
        QFETCH(QString, seccion);
        QFETCH(QString, linea);
        Escribir(u"[%1]\n%2\n"_qs.arg(seccion, linea));
        // Has to be registered before Crear(), which emits the warning; QtTest fails the test if
        // the message never arrives. The message quotes the whole line, key and value. Both values
        // go into a single arg() call, so the percent sign inside the line is not taken for a
        // placeholder.
        QTest::ignoreMessage(QtWarningMsg,
            qPrintable(QDir::toNativeSeparators(Ruta()) + u": [%1] %2 no encaja con los datos que "
                       u"muestra; se usa el texto incorporado"_qs.arg(seccion, linea)));
        Crear();
        QCOMPARE(Cajas().Cajas(), 0);
        QCOMPARE(Control<QCheckBox>("ChckBxPorcentajeLargo")->text(),
                 QString::fromUtf8("Versículos que sean distintos en su largo en un "));
        AbrirOrigen(u"RV"_qs, u"Reina-Valera"_qs);
        QCOMPARE(Control<QLabel>("LblBibliaOrigen")->text(), u"Comparar la Biblia [RV] "_qs);
        // An opened module hides the prompt and brings out the Testament check. isVisible() would
        // not do here, since it is also false whenever a parent, such as a tab page at the back,
        // is not shown.
        QVERIFY(Control<QLabel>("LblSeleccioneBibliaOrigen")->isHidden());
        QVERIFY(!Control<QCheckBox>("ChckBxAntiguoTestamento")->isHidden());
        QCOMPARE(Cajas().Cajas(), 0);
    }

    // A file of more than 4 MB is no language file: the window says so once, at start, and
    // keeps its built-in texts; the dialogs pass it over, and it is never written.
    void archivoDemasiadoGrande()
    {
        {
            QFile archivo(Ruta());
            QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file begins with a valid title, so if even its start were read the window would
            // be called "Grande" and not "Quelvaro". The enclosing block closes the file before
            // Leer() opens it again.
            archivo.write("[APLICACION]\r\nTITULO=Grande\r\n");
            QVERIFY(archivo.resize(4 * 1024 * 1024 + 1));
        }
        const QByteArray antes = Leer();
        Crear();
        QCOMPARE(Cajas().Errores,
            QStringList { QDir::toNativeSeparators(Ruta())
                + u": el archivo de idioma pasa de 4 MB; no se lee."_qs });
        QCOMPARE(Ventana()->windowTitle(), u"Quelvaro"_qs);
        TFormIngresoPassword password;
        QCOMPARE(password.windowTitle(), QString::fromUtf8("Contraseña biblia"));
        // Still the single box from the start: building the password dialog while the file is too
        // large adds none.
        QCOMPARE(Cajas().Cajas(), 1);
        Control<QPushButton>("TrnsprntBttnGuardarConfiguracion")->click();
        QCOMPARE(Cajas().Errores.size(), 1);
        QCOMPARE(Cajas().Informaciones, QStringList { GuardadoEn(RutaOpcionesUsuario()) });
        QVERIFY(Leer() == antes);
    }

    // "Guardar configuración" with an open module as the language file
    // (`quelvaro --idioma x.bbl x.bbl y.bbl`) refuses, naming the file, and the module keeps
    // its bytes.
    void opcionesNuncaEnUnaBiblia_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("origen"); // the language file is the origin module
        QTest::newRow("e-Sword 8, origen") << u"rv.bbl"_qs << true;
        QTest::newRow("e-Sword 9, comparar") << u"nvi.bblx"_qs << false;
    }

    void opcionesNuncaEnUnaBiblia()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, origen);
        TModuloPrueba modulo;
        modulo.Abreviatura = u"RV"_qs;
        modulo.Versiculos.append({ 1, 1, 1, u"En el principio"_qs });
        const QString biblia = Carpeta().filePath(nombre);
        // A name ending in ".bblx" does not end in ".bbl", so the second row correctly goes to the
        // other writer.
        if (nombre.endsWith(u".bbl"_qs))
            EscribirBbl(biblia, modulo);
        else
            EscribirBblx(biblia, modulo);
        modulo.Abreviatura = u"OT"_qs;
        const QString otra = Carpeta().filePath(u"otra.bblx"_qs);
        EscribirBblx(otra, modulo);
        QFile archivo(biblia);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray antes = archivo.readAll();
        archivo.close();
        ElegirArchivoIdioma(biblia);
        Crear();
        Control<QLineEdit>("CmbdtBibiaOrigen")->setText(origen ? biblia : otra);
        Control<QLineEdit>("CmbdtBibliaComparar")->setText(origen ? otra : biblia);
        // The refusal under test is for a Bible that is open, so both modules must be connected
        // before the save button is pressed.
        QVERIFY(
            Ventana()->Biblias()->OrigenConectada() && Ventana()->Biblias()->CompararConectada());
        // Clears what the start may have reported about a module used as a language file, leaving
        // only the errors of the save.
        Cajas().Errores.clear();
        Control<QPushButton>("TrnsprntBttnGuardarConfiguracion")->click();
        QCOMPARE(Cajas().Errores,
            QStringList {
                QString::fromUtf8("La configuración no se guardó en \"%1\": es una de las "
                                  "biblias abiertas.")
                    .arg(QDir::toNativeSeparators(biblia)) });
        QVERIFY(Cajas().Informaciones.isEmpty());
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        QCOMPARE(archivo.readAll(), antes);
        // The refusal is final. Unlike a read-only language file, an open module does not send the
        // save on to the user's file.
        QVERIFY(!QFile::exists(RutaOpcionesUsuario()));
    }

    // The user's options file that is no file: the window opens without waiting on it, and
    // "Guardar configuración" says why it writes nothing there.
    void opcionesDelUsuarioSinArchivo_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("razon");
        QTest::newRow("carpeta") << u"carpeta"_qs << u"es una carpeta"_qs;
#ifdef Q_OS_UNIX
        // These two rows need mkfifo and /dev/null, which are found only on Unix systems.
        QTest::newRow("tubería") << u"tubería"_qs
                                 << QString::fromUtf8(
                                        "es un dispositivo o una tubería, no un archivo");
        QTest::newRow("dispositivo")
            << u"dispositivo"_qs
            << QString::fromUtf8("es un dispositivo o una tubería, no un archivo");
#endif
    }

    void opcionesDelUsuarioSinArchivo()
    {
        QFETCH(QString, clase);
        QFETCH(QString, razon);
        const QString usuario = RutaOpcionesUsuario();
        QVERIFY(QDir().mkpath(QFileInfo(usuario).path()));
        // The chain continues inside the Unix block, so on other systems the folder is the only
        // case. The device is a symbolic link to /dev/null, which means the program has to judge
        // the target of the path and not the link itself.
        if (clase == u"carpeta"_qs)
            QVERIFY(QDir().mkdir(usuario));
#ifdef Q_OS_UNIX
        else if (clase == u"dispositivo"_qs)
            QVERIFY(QFile::link(u"/dev/null"_qs, usuario));
        else
            QCOMPARE(mkfifo(QFile::encodeName(usuario).constData(), 0600), 0);
#endif
        // Opening a pipe for reading blocks until something writes to it, and nothing does here.
        // That Crear() returns at all is therefore the main check of the pipe row.
        Crear();
        QCOMPARE(Cajas().Cajas(), 0);
        Control<QPushButton>("TrnsprntBttnGuardarConfiguracion")->click();
        QCOMPARE(Cajas().Errores,
            QStringList { QString::fromUtf8("La configuración no se guardó en \"%1\": %2.")
                              .arg(QDir::toNativeSeparators(usuario), razon) });
        QVERIFY(Cajas().Informaciones.isEmpty());
    }

    void guardarYRestaurar()
    {
        const QByteArray antes = "; mine\r\n[APLICACION]\r\nTITULO=Quelvaro\r\n\r\n"
                                 "[CONFIGURACION GUARDADA]\r\nMAXPORCENTAJELARGO=200\r\n\r\n"
                                 "[MENSAJES]\r\n";
        Escribir(QString::fromLatin1(antes));
        Crear();
        // MAXPORCENTAJELARGO=200 changes only the last number; the percentage field keeps its
        // default of 100.
        QCOMPARE(Opciones(), u"1100110 100 200"_qs);
        for (const char* nombre : {"ChckBxVersiculosDuplicados", "ChckBxDetectarVersiculosBlanco",
                                   "ChckBxInvertirComparacion"})
            Control<QCheckBox>(nombre)->setChecked(false);
        Control<QCheckBox>("ChckBxIgnorarFormato")->setChecked(true);
        Control<QCheckBox>("ChckBxIgnorarAcentos")->setChecked(true);
        Control<QCheckBox>("ChckBxDetectarDesplazados")->setChecked(true);
        Control<QLineEdit>("dtPorcentaje")->setText(u"50"_qs);
        Control<QPushButton>("TrnsprntBttnGuardarConfiguracion")->click();
        QCOMPARE(Cajas().Informaciones, QStringList { GuardadoEn(Ruta()) });
        QCOMPARE(Cajas().Cajas(), 1);
        QVERIFY(!QFile::exists(RutaOpcionesUsuario()));
        // The save changes one section and leaves the comment, the other sections and the CRLF
        // line ends as they were. The key already present keeps its place and value, and the
        // missing ones follow it in a fixed order, before the blank line that closes the section.
        // A new option must be added to this text as well.
        QCOMPARE(Leer(), QByteArray("; mine\r\n[APLICACION]\r\nTITULO=Quelvaro\r\n\r\n"
                                    "[CONFIGURACION GUARDADA]\r\nMAXPORCENTAJELARGO=200\r\n"
                                    "EXISTENCIALIBRO=1\r\nVESICULOSDUPLICADOS=0\r\n"
                                    "IGUALDADVERSICULOS=0\r\nVERSICULOSDISTINTOSLARGO=0\r\n"
                                    "PORCENTAJELARGO=50\r\nVERSICULOSBLANCO=0\r\n"
                                    "INVERTIRCOMPARACION=0\r\nIGNORARFORMATO=1\r\n"
                                    "IGNORARMAYUSCULAS=0\r\nIGNORARPUNTUACION=0\r\n"
                                    "IGNORARACENTOS=1\r\nIGNORARTIPOGRAFIA=0\r\n"
                                    "DETECTARDESPLAZADOS=1\r\n\r\n"
                                    "[MENSAJES]\r\n"));
        Crear();
        // From 1100110, clearing duplicates, blank verses and inversion leaves 1000000, and
        // ignoring format makes it 1000001. The 50 comes back although the length check is off, so
        // the percentage is saved regardless of that check.
        QCOMPARE(Opciones(), u"1000001 50 200"_qs);
        // Looks past the checks at the data a comparison would receive. The third flag of Ignorar
        // belongs to accents, the only one of the four that was turned on.
        const TOpcionesComparacion leidas = Ventana()->DatosComparacion().Opciones;
        QVERIFY(leidas.IgnorarFormato);
        QCOMPARE(leidas.Ignorar, (TIgnorar { false, false, true, false }));
        QVERIFY(leidas.DetectarDesplazados);
    }

    void largoSinIgualdadSeRestauraTalCual()
    {
        // By hand this state would not last, because clearing the equality check clears the length
        // check too. Loading must restore both values as saved, without letting that coupling act.
        Escribir(u"[CONFIGURACION GUARDADA]\nIGUALDADVERSICULOS=0\nVERSICULOSDISTINTOSLARGO=1\n"_qs);
        Crear();
        QVERIFY(Control<QCheckBox>("ChckBxPorcentajeLargo")->isChecked());
        QVERIFY(!Control<QCheckBox>("ChckBxIgualdadVersiculos")->isChecked());
        // the coupling works again afterwards
        Control<QCheckBox>("ChckBxIgualdadVersiculos")->setChecked(true);
        // The check was turned on first because Qt signals only a real change; setting false on a
        // check already clear would not trigger the coupling.
        Control<QCheckBox>("ChckBxIgualdadVersiculos")->setChecked(false);
        QVERIFY(!Control<QCheckBox>("ChckBxPorcentajeLargo")->isChecked());
    }

    // quelvaro --idioma ARCHIVO: the window's texts come from that file, as the command line's
    // do; a file named there that is missing is told once, and the built-in texts stay.
    void idiomaDeLaLineaDeOrdenes()
    {
        // The option takes the argument after it as its file, and neither of them may end up among
        // the module paths. Without the option the file name is empty.
        const TArgumentosVentana argumentos = LeerArgumentosVentana(
            { u"quelvaro"_qs, u"--idioma"_qs, u"english.ini"_qs, u"rv.bblx"_qs });
        QCOMPARE(argumentos.ArchivoIdioma, u"english.ini"_qs);
        QCOMPARE(argumentos.Rutas, QStringList { u"rv.bblx"_qs });
        QCOMPARE(LeerArgumentosVentana({ u"quelvaro"_qs }).ArchivoIdioma, QString());

        QCOMPARE(IdiomaQt(), u"es"_qs);
        // The macro holds the path of the English language file. Choosing it is enough to change
        // the language for Qt's own texts, before any window is made.
        ElegirArchivoIdioma(QStringLiteral(QUELVARO_IDIOMA_INGLES));
        QCOMPARE(IdiomaQt(), u"en"_qs);
        Crear();
        QCOMPARE(Cajas().Cajas(), 0);
        QCOMPARE(Control<QTabWidget>("PgCntrlPrincipal")->tabText(1), u"Options"_qs);
        QCOMPARE(Control<QPushButton>("BtBtnComparar")->text(), u"Compare"_qs);
        QCOMPARE(Control<QGroupBox>("GrpBxIgnorar")->title(), u" When comparing, ignore "_qs);
        QCOMPARE(Control<QCheckBox>("ChckBxDetectarDesplazados")->text(), u"Find verses that moved"_qs);
        QCOMPARE(Control<QLabel>("LblBibliaOrigen")->text(), u"Compare the Bible"_qs);
        QCOMPARE(Opciones(), u"1100110 100 100"_qs);
        TFormIngresoPassword password;
        QCOMPARE(password.windowTitle(), u"Bible password"_qs);

        // The texts and book names belong to the process, not to the window, so the English ones
        // would outlast it. They are put back before the second start, because a missing file has
        // nothing to replace them with.
        Constantes::RestaurarTextosIncorporados();
        RestaurarNombresLibros();
        const QString falta = Carpeta().filePath(u"falta.ini"_qs);
        ElegirArchivoIdioma(falta);
        Crear();
        QCOMPARE(Cajas().Errores,
            QStringList { QDir::toNativeSeparators(falta) + u": el archivo no existe."_qs });
        QCOMPARE(Control<QPushButton>("BtBtnComparar")->text(), u"Comparar"_qs);
    }

    // The program's icon is compiled in at the sizes title bars ask for.
    void icono()
    {
        const QIcon icono = IconoPrograma();
        QCOMPARE(icono.availableSizes(),
            (QList<QSize> { { 16, 16 }, { 32, 32 }, { 48, 48 }, { 256, 256 } }));
        // The list of sizes alone does not show that the images can be read, so one is actually
        // drawn and checked.
        QVERIFY(!icono.pixmap(48).toImage().isNull());
    }
};

QTEST_MAIN(TestIdiomaVentana)
#include "test_idioma_ventana.moc"
