/*
 * Checks the program's text services: filling templates with Formatear, the table of messages in
 * Constantes, the text shown for an exception, and the Windows-1252 conversion. The table is state
 * shared by the whole process: FijarTexto changes an entry and RestaurarTextosIncorporados brings
 * the built-in texts back. Tests that expect built-in texts restore them first, so they do not
 * depend on the order in which they run. The table and the formatter meet in EncajaPlantilla,
 * which tells whether a template suits the arguments of its message.
 */
#include "texts/CargarMensajes.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"
#include "texts/Windows1252.h"

#include <QtTest>

#include <new>
#include <stdexcept>

using Constantes::Msj;

// Has no fields: the slots work on values, and only the message table outlives a test.
class TestTextos : public QObject {
    Q_OBJECT

private slots:
    void formatear_data()
    {
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QVariantList>("argumentos");
        QTest::addColumn<QString>("esperado");

        const auto t = [](const char* s) { return QString::fromUtf8(s); };
        QTest::newRow("texto") << t("Error: [%s]") << QVariantList{t("x")} << t("Error: [x]");
        // A null text is a valid argument and fills its place with nothing, so the blank after the
        // bracket stays at the end.
        QTest::newRow("dos textos") << t("[%s] %s") << QVariantList{t("RV"), QString()}
                                    << t("[RV] ");
        QTest::newRow("entero") << t("1-%d") << QVariantList{100} << t("1-100");
        // A percent sign alone at the end of the template is dropped and raises no error; a
        // doubled one, as in the next row, gives one sign.
        QTest::newRow("porcentaje final solo") << t("entre 1-%d%") << QVariantList{100}
                                               << t("entre 1-100");
        QTest::newRow("doble porcentaje") << t("%d%% o más") << QVariantList{20} << t("20% o más");
        // Arguments that no marker uses are ignored; too few of them is an error, see
        // formatearNoEncaja.
        QTest::newRow("sin marcadores") << t("sin nada") << QVariantList{t("x")} << t("sin nada");
        // Width pads on the left, or on the right with a minus. Precision adds zeros to a number,
        // 7 to 007, and cuts a text, xyz to xy.
        QTest::newRow("ancho y precision") << t("%5d|%-4s|%.3d|%.2s")
                                           << QVariantList{42, t("ab"), 7, t("xyz")}
                                           << t("   42|ab  |007|xy");
        // The number before the colon picks the argument, counted from 0, so the order can change
        // in a translated template.
        QTest::newRow("indice") << t("%1:s %0:s") << QVariantList{t("a"), t("b")} << t("b a");
        // The asterisk takes its width from the list, here 4, and the number to print is the
        // argument after it.
        QTest::newRow("ancho por argumento") << t("%*d|") << QVariantList{4, 7} << t("   7|");
        QTest::newRow("hexadecimal") << t("%x") << QVariantList{255} << t("FF");
        QTest::newRow("negativo") << t("%d") << QVariantList{-5} << t("-5");
        // 1024 is the largest width and precision allowed: 1023 blanks or zeros and the digit. The
        // rows with 1025 in formatearNoEncaja must fail.
        QTest::newRow("ancho en el limite") << t("%1024d") << QVariantList{5}
                                            << QString(1023, u' ') + u'5';
        QTest::newRow("precision en el limite") << t("%.1024d") << QVariantList{5}
                                                << QString(1023, u'0') + u'5';
    }

    void formatear()
    {
        QFETCH(QString, plantilla);
        QFETCH(QVariantList, argumentos);
        QFETCH(QString, esperado);
        QCOMPARE(Formatear(plantilla, argumentos), esperado);
    }

    void formatearNoEncaja_data()
    {
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QVariantList>("argumentos");

        // Arguments are not converted: a text for %d is an error, and so is a number for %s.
        QTest::newRow("entero donde va texto") << QStringLiteral("%d") << QVariantList{u"x"_qs};
        QTest::newRow("texto donde va entero") << QStringLiteral("%s") << QVariantList{5};
        QTest::newRow("faltan argumentos") << QStringLiteral("%s %s") << QVariantList{u"x"_qs};
        QTest::newRow("sin argumentos") << QStringLiteral("%s") << QVariantList{};
        QTest::newRow("tipo desconocido") << QStringLiteral("%q") << QVariantList{u"x"_qs};
        // The template ends in the middle of a marker, after the minus.
        QTest::newRow("especificador cortado") << QStringLiteral("abc %-") << QVariantList{5};
        // The width does not even fit in 32 bits, so reading its digits must not wrap round to a
        // small number.
        QTest::newRow("ancho enorme") << QStringLiteral("%99999999999d") << QVariantList{5};
        // A width that comes as an argument meets the same limit as one written in the template.
        QTest::newRow("ancho enorme por argumento") << QStringLiteral("%*d") << QVariantList{700000000, 5};
        QTest::newRow("indice fuera") << QStringLiteral("%7:s") << QVariantList{u"x"_qs};
        // a few hundred of these in a date text made a header line of hundreds of megabytes
        QTest::newRow("ancho de un millon") << QStringLiteral("%0:1000000s") << QVariantList{u"x"_qs};
        QTest::newRow("ancho pasado el limite") << QStringLiteral("%1025d") << QVariantList{5};
        QTest::newRow("precision pasada el limite") << QStringLiteral("%.1025d") << QVariantList{5};
        QTest::newRow("ancho por argumento pasado el limite")
            << QStringLiteral("%*s") << QVariantList{1025, u"x"_qs};
    }

    void formatearNoEncaja()
    {
        QFETCH(QString, plantilla);
        QFETCH(QVariantList, argumentos);
        try {
            Formatear(plantilla, argumentos);
            QFAIL("no error raised");
        } catch (const ErrorFormato& error) {
            // The message quotes the template, so that the text at fault can be found in the
            // language file.
            QVERIFY(error.mensaje().contains(plantilla));
        }
    }

    void mensajesIncorporados()
    {
        Constantes::RestaurarTextosIncorporados();
        // The count is fixed on purpose: adding or removing a message means changing this number
        // too.
        QCOMPARE(Constantes::CantidadMensajes, 122);
        // The key in the file may differ from the name in the code, as here and with
        // TITULOVERSICULO below, so it cannot be worked out from the enumerator.
        QCOMPARE(Constantes::Clave(Msj::CAPITULO), u"_CAPITULO_"_qs);
        QCOMPARE(Constantes::Texto(Msj::CAPITULO), QString::fromUtf8(", capítulo: "));
        // A sample of messages from different sections; a message looked up in the wrong section
        // would never receive its translation.
        QCOMPARE(Constantes::Seccion(Msj::NOEXISTE), u"MENSAJES"_qs);
        QCOMPARE(Constantes::Seccion(Msj::LABELOMAS), u"COMPONENTES FORMULARIO"_qs);
        QCOMPARE(Constantes::Seccion(Msj::BOTONSIGUIENTE), u"FORMULARIO VER VERSICULO"_qs);
        QCOMPARE(Constantes::Seccion(Msj::GRUPOIGNORAR), u"COMPONENTES FORMULARIO"_qs);
        QCOMPARE(Constantes::Seccion(Msj::CHECKDETECTARDESPLAZADOS), u"COMPONENTES FORMULARIO"_qs);
        QCOMPARE(Constantes::Seccion(Msj::TEXTOSINMAYUSCULAS), u"MENSAJES"_qs);
        QCOMPARE(Constantes::Seccion(Msj::ESTAEN), u"MENSAJES"_qs);
        QCOMPARE(Constantes::Seccion(Msj::OPCIONESGUARDADASEN), u"MENSAJES"_qs);
        QCOMPARE(Constantes::Seccion(Msj::ITEMMYSWORD), u"MENSAJES"_qs);
        QCOMPARE(Constantes::Seccion(Msj::ITEMTHEWORD), u"MENSAJES"_qs);
        QCOMPARE(Constantes::Seccion(Msj::THEWORDLINEAS), u"MENSAJES"_qs);
        QCOMPARE(Constantes::Seccion(Msj::COPIARLINEAS), u"FORMULARIO INFORME"_qs);
        QCOMPARE(Constantes::Seccion(Msj::EXPORTARNOVALIDO), u"MENSAJES"_qs);
        QCOMPARE(Constantes::Seccion(Msj::BOTONEXPORTAR), u"FORMULARIO INFORME"_qs);
        QCOMPARE(Constantes::Clave(Msj::TITULOVERSICULO), u"TITULOVENTANA"_qs);
        QCOMPARE(Constantes::Texto(Msj::SECOMPAROLABIBLIA),
                 QString::fromUtf8("Se comparó la biblia: \"%s\""));
        // The visible range must end in 100, with no percent sign after it.
        QVERIFY(Formatear(Constantes::Texto(Msj::PORCENTAJEVALORERRONEO), {100})
                    .endsWith(u"entre 1-100"_qs));
    }

    // Every built-in template formats what the program gives it, and one that does not is
    // told apart, whatever the values' letters say.
    void plantillasIncorporadasEncajan()
    {
        Constantes::RestaurarTextosIncorporados();
        // Relies on the enumerators running from 0 without gaps; the cast would otherwise give
        // values that name no message.
        for (int i = 0; i < Constantes::CantidadMensajes; ++i) {
            const auto mensaje = static_cast<Msj>(i);
            QVERIFY2(EncajaPlantilla(mensaje, Constantes::Texto(mensaje)),
                qPrintable(Constantes::Clave(mensaje)));
        }
        // The three that must not fit: a number marker where the program gives a text, a text
        // marker where it gives a number, and two text markers for FECHAHORA.
        QVERIFY(!EncajaPlantilla(Msj::BIBLIAORIGENDETALLE, u"Origen %d"_qs));
        QVERIFY(!EncajaPlantilla(Msj::PORCENTAJEVALORERRONEO, u"1-%s"_qs));
        QVERIFY(!EncajaPlantilla(Msj::FECHAHORA, u"%s %s"_qs));
        // A template may leave out its marker; the text is then shown without the value.
        QVERIFY(EncajaPlantilla(Msj::BIBLIAORIGENDETALLE, u"Origen"_qs));
        QVERIFY(EncajaPlantilla(Msj::NOEXISTE, u"falta %d"_qs)); // shown as it stands
    }

    // What the user sees for each kind of failure; another exception's text is UTF-8.
    void mensajeDeExcepcion()
    {
        Constantes::RestaurarTextosIncorporados();
        QCOMPARE(MensajeDeExcepcion(ErrorBaseDatos(u"no such table: Bible"_qs)),
            u"no such table: Bible"_qs);
        QCOMPARE(MensajeDeExcepcion(std::bad_alloc()),
            QString::fromUtf8("No hay memoria suficiente para completar la operación"));
        // C3 B1 is ñ in UTF-8; read as Windows-1252 it would show as two characters.
        QCOMPARE(MensajeDeExcepcion(std::runtime_error("a\xc3\xb1o")), QString::fromUtf8("año"));
    }

    void mensajeReemplazado()
    {
        // The change is seen by the whole process until it is restored two lines below.
        Constantes::FijarTexto(Msj::NOEXISTE, u"missing"_qs);
        QCOMPARE(Constantes::Texto(Msj::NOEXISTE), u"missing"_qs);
        Constantes::RestaurarTextosIncorporados();
        QCOMPARE(Constantes::Texto(Msj::NOEXISTE), u"no existe"_qs);
    }

    void windows1252()
    {
        const QString texto = QString::fromUtf8("Génesis “€” ñ");
        const QByteArray bytes = Windows1252::Codificar(texto);
        QCOMPARE(bytes, QByteArray("G\xe9nesis \x93\x80\x94 \xf1"));
        QCOMPARE(Windows1252::Decodificar(bytes), texto);
        // Characters outside the code page are lost, one question mark for each: three letters,
        // three marks.
        QCOMPARE(Windows1252::Codificar(QString::fromUtf8("Мир")), QByteArray("???"));
    }

    void caracterAusente_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("ausente");
        // An empty result means that nothing is missing. The real question mark in the text must
        // not be taken for a lost character.
        QTest::newRow("todo del código") << QString::fromUtf8("Génesis “€” ñ ?") << QString();
        QTest::newRow("griego") << QString::fromUtf8("Biblia Ω griega") << QString::fromUtf8("Ω");
        // é exists in Windows-1252, so the search goes on to the Cyrillic М, which only looks like
        // the Latin letter.
        QTest::newRow("el primero") << QString::fromUtf8("é Мир") << QString::fromUtf8("М");
        // This letter takes two UTF-16 units, and the result must hold both and not half a pair.
        QTest::newRow("fuera del plano básico")
            << QString::fromUtf8("a 𝔄 b") << QString::fromUtf8("𝔄");
        QTest::newRow("suplente suelto") << (u"a"_qs + QChar(0xD800)) << QString(QChar(0xD800));
        QTest::newRow("vacío") << QString() << QString();
    }

    // The character a report cannot keep in Windows-1252: the one written as "?".
    void caracterAusente()
    {
        QFETCH(QString, texto);
        // QTEST fetches the expected value from the named column itself, so only the input is
        // fetched above.
        QTEST(Windows1252::PrimerCaracterAusente(texto), "ausente");
    }

    // Every byte is one character and comes back as itself; the five bytes the code page
    // leaves unassigned decode as Windows decodes them, to the C1 control of their value.
    void windows1252CadaByte()
    {
        QByteArray todos(256, Qt::Uninitialized);
        // The counter is an int because an unsigned char would never reach 256 and the loop would
        // not end.
        for (int b = 0; b < 256; ++b)
            todos[b] = static_cast<char>(b);
        const QString texto = Windows1252::Decodificar(todos);
        // One character per byte, so a byte's value is also its position in the text; the checks
        // below depend on that.
        QCOMPARE(texto.size(), 256);
        QCOMPARE(Windows1252::Codificar(texto), todos);
        // Position 80 holds the euro sign and 81, one of the unassigned bytes, the control U+0081.
        QCOMPARE(texto.mid(0x80, 2), QStringLiteral(u"\u20AC\u0081"));
        QCOMPARE(texto.at(0x9F), QChar(0x0178));
        // From A0 on the code page matches Latin-1, so the character has the value of its byte.
        QCOMPARE(texto.at(0xA0), QChar(0x00A0));
    }
};

// Runs the slots with a QCoreApplication and no window system.
QTEST_GUILESS_MAIN(TestTextos)
#include "test_textos.moc"
