/*
 * Tests the language file, an INI file in Windows-1252 that supplies messages and book names and
 * also keeps the saved comparison options. Most tests write a small file through Archivo, open it
 * as a TArchivoIni, run a loader or a save on it and check what results. Loaded messages and names
 * are global, so init puts the built-in ones back before each test. The last group of checks holds
 * the installed English file against the built-in texts, which must still be in place when they
 * are compared.
 */
#include "compare/OpcionesGuardadas.h"
#include "modules/LibrosBiblia.h"
#include "texts/ArchivoIni.h"
#include "texts/CargarMensajes.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Windows1252.h"

#include <QRegularExpression>
#include <QtTest>

using Constantes::Msj;

class TestIdioma : public QObject {
    Q_OBJECT

    QTemporaryDir Carpeta;
    // Raised for each file, so that idioma1.ini, idioma2.ini and so on never overwrite one another
    // within the run.
    int Numero = 0;

    // Writes the text in Windows-1252 and gives back the path. The QFile is local, so it is closed
    // and its data flushed before the caller opens that path.
    QString Archivo(const QString& contenido)
    {
        const QString ruta = Carpeta.filePath(QStringLiteral("idioma%1.ini").arg(++Numero));
        QFile archivo(ruta);
        archivo.open(QIODevice::WriteOnly);
        archivo.write(Windows1252::Codificar(contenido));
        return ruta;
    }

private slots:
    // Qt Test calls this before each test function and each data row. Without it a replaced text,
    // such as the book name Haggai, would still be there for the tests that follow.
    void init()
    {
        Constantes::RestaurarTextosIncorporados();
        RestaurarNombresLibros();
    }

    // Section and key names match whatever their case, and the quotes around a value keep its
    // outer spaces and are then removed. A key that is present but empty gives an empty text,
    // while a key left out, as for BIBLIASIGUALES, keeps the built-in one.
    void mensajesReemplazadosUnoAUno()
    {
        const TArchivoIni ini(Archivo(QString::fromUtf8(
            "[mensajes]\r\nnoexiste=falta\r\n_CAPITULO_=\", capítulo: \"\r\nESDISTINTO=\r\n"
            "[COMPONENTES FORMULARIO]\r\nLABELOMAS=%% or more\r\n")));
        QCOMPARE(CargarMensajes(ini), QStringList());
        QCOMPARE(Constantes::Texto(Msj::NOEXISTE), u"falta"_qs);
        QCOMPARE(Constantes::Texto(Msj::CAPITULO), QString::fromUtf8(", capítulo: "));
        QCOMPARE(Constantes::Texto(Msj::ESDISTINTO), QString()); // present and empty
        QCOMPARE(Constantes::Texto(Msj::LABELOMAS), u"%% or more"_qs);
        QCOMPARE(Constantes::Texto(Msj::BIBLIASIGUALES),
                 QString::fromUtf8("No hubo diferencias en la comparación."));
    }

    // A template that cannot format what the program gives it keeps the built-in text, once
    // told; the rest of the file is loaded all the same.
    void plantillasQueNoEncajan_data()
    {
        QTest::addColumn<QString>("contenido");
        QTest::addColumn<int>("mensaje");
        QTest::addColumn<QString>("texto"); // the message's text once loaded
        QTest::addColumn<QStringList>("avisos"); // <ruta>: the file's path

        // The rows call arg with three values at once, which fills the markers in a single pass. A
        // % sequence inside a value, such as %0:1000000s, is therefore not taken for a further
        // marker.
        const QString aviso
            = u"<ruta>: [%1] %2=%3 no encaja con los datos que muestra; se usa el texto incorporado"_qs;
        // The file also carries a good NOEXISTE, which must be loaded in spite of the refused
        // template beside it.
        QTest::newRow("entero donde va texto")
            << u"[MENSAJES]\nBIBLIAORIGENDETALLE=Origen %d\nNOEXISTE=falta\n"_qs
            << int(Msj::BIBLIAORIGENDETALLE) << u"Comparar la Biblia [%s] %s"_qs
            << QStringList { aviso.arg(u"MENSAJES"_qs, u"BIBLIAORIGENDETALLE"_qs, u"Origen %d"_qs) };
        QTest::newRow("dos textos donde va uno")
            << u"[MENSAJES]\nFECHAHORA=%s, %s\n"_qs << int(Msj::FECHAHORA)
            << u"Fecha y hora: %s"_qs
            << QStringList { aviso.arg(u"MENSAJES"_qs, u"FECHAHORA"_qs, u"%s, %s"_qs) };
        // Both specifiers take value 0, which exists, so it is the width of a million that gets
        // the template refused.
        QTest::newRow("ancho desmedido")
            << u"[MENSAJES]\nFECHAHORA=%0:1000000s%0:1000000s\n"_qs << int(Msj::FECHAHORA)
            << u"Fecha y hora: %s"_qs
            << QStringList { aviso.arg(u"MENSAJES"_qs, u"FECHAHORA"_qs,
                   u"%0:1000000s%0:1000000s"_qs) };
        QTest::newRow("texto donde va entero")
            << u"[MENSAJES]\nPORCENTAJEVALORERRONEO=entre 1 y %s\n"_qs
            << int(Msj::PORCENTAJEVALORERRONEO)
            << u"El valor del porcentaje es errono. Por favor coloque un valor entre 1-%d%"_qs
            << QStringList { aviso.arg(u"MENSAJES"_qs, u"PORCENTAJEVALORERRONEO"_qs,
                   u"entre 1 y %s"_qs) };
        // The warning names the section and key as they stand in the file, not the name of the
        // message constant.
        QTest::newRow("plantilla de la ventana del versiculo")
            << u"[FORMULARIO VER VERSICULO]\nLABELBIBLIA=%s %s %s\n"_qs
            << int(Msj::BIBLIAVERSICULO) << u"[%s] %s"_qs
            << QStringList { aviso.arg(u"FORMULARIO VER VERSICULO"_qs, u"LABELBIBLIA"_qs,
                   u"%s %s %s"_qs) };
        // A template may leave out the values it is given; only specifiers that cannot take them
        // are refused.
        QTest::newRow("sin marcadores encaja")
            << u"[MENSAJES]\nBIBLIAORIGENDETALLE=Origen\n"_qs << int(Msj::BIBLIAORIGENDETALLE)
            << u"Origen"_qs << QStringList();
        // NOEXISTE is not formatted with values, so its %d is plain text and needs no warning.
        QTest::newRow("un mensaje que no se formatea se toma tal cual")
            << u"[MENSAJES]\nNOEXISTE=falta %d\n"_qs << int(Msj::NOEXISTE) << u"falta %d"_qs
            << QStringList();
        // The warning is itself a template that the file can replace. Its values count from 0:
        // path, section, key, message text. So %2:s: %1:s gives "FECHAHORA: MENSAJES" and leaves
        // the path out.
        QTest::newRow("el aviso en las palabras del archivo")
            << u"[MENSAJES]\nPLANTILLANOENCAJA=%2:s: %1:s\nFECHAHORA=%d\n"_qs
            << int(Msj::FECHAHORA) << u"Fecha y hora: %s"_qs
            << QStringList { u"FECHAHORA: MENSAJES"_qs };
        // When the warning template does not fit either, both warnings are written with the
        // built-in one. The expected list puts FECHAHORA first, although it comes second in the
        // file.
        QTest::newRow("el aviso mismo no encaja")
            << u"[MENSAJES]\nPLANTILLANOENCAJA=%d\nFECHAHORA=%d\n"_qs << int(Msj::FECHAHORA)
            << u"Fecha y hora: %s"_qs
            << QStringList { aviso.arg(u"MENSAJES"_qs, u"FECHAHORA"_qs, u"%d"_qs),
                   aviso.arg(u"MENSAJES"_qs, u"PLANTILLANOENCAJA"_qs, u"%d"_qs) };
    }

    void plantillasQueNoEncajan()
    {
        QFETCH(QString, contenido);
        QFETCH(int, mensaje);
        QFETCH(QString, texto);
        QFETCH(QStringList, avisos);
        const TArchivoIni ini(Archivo(contenido));
        const QStringList dados = CargarMensajes(ini);
        QCOMPARE(Constantes::Texto(static_cast<Msj>(mensaje)), texto);
        // The path is known only once the file has been written, so the rows hold a mark that is
        // filled in here.
        for (QString& aviso : avisos)
            aviso.replace(u"<ruta>"_qs, QDir::toNativeSeparators(ini.Ruta()));
        QCOMPARE(dados, avisos);
        // The line break in the search text leaves out the row whose value is "falta %d".
        if (contenido.contains(u"NOEXISTE=falta\n"_qs))
            QCOMPARE(Constantes::Texto(Msj::NOEXISTE), u"falta"_qs);
    }

    // A file of more than 4 MB is no language file: it is refused, not read whole.
    void archivoDemasiadoGrande_data()
    {
        QTest::addColumn<qint64>("tamano");
        QTest::addColumn<bool>("rechazado");
        // The limit is inclusive: 4194304 bytes are read and 4194305 are refused.
        QTest::newRow("4 MB justos") << qint64(4 * 1024 * 1024) << false;
        QTest::newRow("un byte mas") << qint64(4 * 1024 * 1024 + 1) << true;
    }

    void archivoDemasiadoGrande()
    {
        QFETCH(qint64, tamano);
        QFETCH(bool, rechazado);
        QByteArray contenido = "[MENSAJES]\r\nNOEXISTE=falta\r\n";
        // Comment lines of 80 bytes fill the file without changing what it says. The loop may go
        // past the size wanted, and the cut that follows falls inside a comment, after the
        // message.
        const QByteArray comentario = QByteArray(78, ';') + "\r\n";
        while (contenido.size() < tamano)
            contenido += comentario;
        contenido.truncate(tamano);
        QCOMPARE(contenido.size(), tamano);
        const QString ruta = Carpeta.filePath(u"grande.ini"_qs);
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(contenido);
        archivo.close();
        if (!rechazado) {
            QCOMPARE(CargarMensajes(TArchivoIni(ruta)), QStringList());
            QCOMPARE(Constantes::Texto(Msj::NOEXISTE), u"falta"_qs);
            return;
        }
        // The constructor itself must refuse the file, before any message is asked for.
        try {
            TArchivoIni ini(ruta);
            QFAIL("a file above 4 MB must be refused");
        } catch (const ErrorQuelvaro& error) {
            QCOMPARE(error.mensaje(),
                QDir::toNativeSeparators(ruta) + u": el archivo de idioma pasa de 4 MB; no se lee"_qs);
        }
    }

    // Names are found by key: AGEO renames book 37 in both lists, while HAGEO is no key and
    // changes nothing there. A name is cut to 20 characters, so the 25 of "Veinticinco caracteres
    // xx" become "Veinticinco caracter". Book numbers start at 1, TOBIAS is number 67 of the
    // longer list, and a book the file leaves out keeps its built-in name.
    void nombresDeLibros()
    {
        const TArchivoIni ini(Archivo(
            u"[NOMBRES LIBROS]\nAGEO=Haggai\nHAGEO=Nada\nGENESIS=Veinticinco caracteres xx\n"
            u"TOBIAS=Tobit\n"_qs));
        CargarNombresLibros(ini);
        QCOMPARE(DatosLibro(LibrosCanonicos(), 37).Nombre, u"Haggai"_qs);
        QCOMPARE(DatosLibro(LibrosConApocrifos(), 37).Nombre, u"Haggai"_qs);
        QCOMPARE(DatosLibro(LibrosCanonicos(), 1).Nombre, u"Veinticinco caracter"_qs);
        QCOMPARE(DatosLibro(LibrosConApocrifos(), 67).Nombre, u"Tobit"_qs);
        QCOMPARE(DatosLibro(LibrosCanonicos(), 2).Nombre, QString::fromUtf8("Éxodo"));
    }

    void opcionesLeidas_data()
    {
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("esperado"); // twelve flags, the percentage text, the bound
        // These are the defaults: flags 1, 2, 5 and 6 on, the other eight off, and 100 for both
        // the percentage and its bound.
        QTest::newRow("archivo sin la seccion") << QString() << u"110011000000 100 100"_qs;
        QTest::newRow("guardadas")
            << u"EXISTENCIALIBRO=1\nVESICULOSDUPLICADOS=0\nIGUALDADVERSICULOS=0\n"
               u"VERSICULOSDISTINTOSLARGO=0\nPORCENTAJELARGO=50\nVERSICULOSBLANCO=0\n"
               u"INVERTIRCOMPARACION=0\nIGNORARFORMATO=1\nIGNORARMAYUSCULAS=1\n"
               u"IGNORARPUNTUACION=0\nIGNORARACENTOS=1\nIGNORARTIPOGRAFIA=0\n"
               u"DETECTARDESPLAZADOS=1\n"_qs
            << u"100000110101 50 100"_qs;
        // Only flags 9 and 11 change; the keys left out keep their defaults.
        QTest::newRow("cada regla de texto") << u"IGNORARPUNTUACION=1\nIGNORARTIPOGRAFIA=1\n"_qs
                                             << u"110011001010 100 100"_qs;
        // A flag is on for a number other than 0, also in hexadecimal as $1 or 0x1F. The word "si"
        // and the empty value end up on, which is the default of those two flags. The percentage
        // is kept as text, so "abc" comes through as it is.
        QTest::newRow("numeros y palabras")
            << u"EXISTENCIALIBRO=2\nVESICULOSDUPLICADOS=si\nIGUALDADVERSICULOS=$1\n"
               u"VERSICULOSDISTINTOSLARGO=0x1F\nVERSICULOSBLANCO=\nPORCENTAJELARGO=abc\n"
               u"MAXPORCENTAJELARGO=200\n"_qs
            << u"111111000000 abc 200"_qs;
        // The length flag is read by itself and stays on although equality is off.
        QTest::newRow("largo sin igualdad") << u"IGUALDADVERSICULOS=0\nVERSICULOSDISTINTOSLARGO=1\n"_qs
                                            << u"110111000000 100 100"_qs;
        // The bound is kept in 16 bits: 70000 - 65536 = 4464.
        QTest::newRow("cota en 16 bits") << u"MAXPORCENTAJELARGO=70000\n"_qs << u"110011000000 100 4464"_qs;
        QTest::newRow("cota no numerica") << u"MAXPORCENTAJELARGO=mucho\n"_qs << u"110011000000 100 100"_qs;
    }

    void opcionesLeidas()
    {
        QFETCH(QString, seccion);
        QFETCH(QString, esperado);
        // With no section given, the file gets an unrelated one, so it exists and can be read but
        // holds no saved options.
        const TArchivoIni ini(
            Archivo(seccion.isEmpty() ? u"[OTRA]\nA=1\n"_qs : u"[CONFIGURACION GUARDADA]\n"_qs + seccion));
        const TOpcionesGuardadas g = LeerOpcionesGuardadas(ini);
        const TOpcionesComparacion& o = g.Opciones;
        QString leido;
        // The order of this list fixes what each digit of the expected strings stands for; moving
        // a member means rewriting the rows.
        for (bool b : {o.ExistenciaLibCapVer, o.VersiculosDuplicados, o.IgualdadVersiculos,
                       o.PorcentajeLargo, o.DetectarVersiculosBlanco, o.InvertirComparacion,
                       o.IgnorarFormato, o.Ignorar.Mayusculas, o.Ignorar.Puntuacion,
                       o.Ignorar.Acentos, o.Ignorar.Tipografia, o.DetectarDesplazados})
            leido += b ? u'1' : u'0';
        leido += u' ' + o.TextoPorcentaje + u' ' + QString::number(g.MaxPorcentajeLargo);
        QCOMPARE(leido, esperado);
    }

    // Saving changes a key where it stands and adds the missing ones at the end of their section,
    // before its blank line. Comments, other sections and MAXPORCENTAJELARGO, which is not among
    // the options passed in, must come out byte for byte as they were.
    void guardarConservaLoDemas()
    {
        const QByteArray antes = "; idioma\r\n[APLICACION]\r\nTITULO=Q\r\n\r\n"
                                 "[CONFIGURACION GUARDADA]\r\nMAXPORCENTAJELARGO=150\r\n"
                                 "PORCENTAJELARGO=80\r\n\r\n[MENSAJES]\r\nNOEXISTE=x\r\n";
        const QString ruta = Archivo(QString::fromLatin1(antes));
        TOpcionesComparacion o;
        o.ExistenciaLibCapVer = true;
        o.TextoPorcentaje = u"no es numero"_qs;
        o.Ignorar.Acentos = true;
        o.DetectarDesplazados = true;
        {
            // The inner scope ends the life of ini before the file is read back from disk.
            TArchivoIni ini(ruta);
            GuardarOpciones(ini, o);
        }
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        QCOMPARE(archivo.readAll(),
                 QByteArray("; idioma\r\n[APLICACION]\r\nTITULO=Q\r\n\r\n"
                            "[CONFIGURACION GUARDADA]\r\nMAXPORCENTAJELARGO=150\r\n"
                            "PORCENTAJELARGO=no es numero\r\nEXISTENCIALIBRO=1\r\n"
                            "VESICULOSDUPLICADOS=0\r\nIGUALDADVERSICULOS=0\r\n"
                            "VERSICULOSDISTINTOSLARGO=0\r\nVERSICULOSBLANCO=0\r\n"
                            "INVERTIRCOMPARACION=0\r\nIGNORARFORMATO=0\r\n"
                            "IGNORARMAYUSCULAS=0\r\nIGNORARPUNTUACION=0\r\n"
                            "IGNORARACENTOS=1\r\nIGNORARTIPOGRAFIA=0\r\n"
                            "DETECTARDESPLAZADOS=1\r\n\r\n"
                            "[MENSAJES]\r\nNOEXISTE=x\r\n"));
        const TOpcionesGuardadas releidas = LeerOpcionesGuardadas(TArchivoIni(ruta));
        QCOMPARE(releidas.Opciones.TextoPorcentaje, u"no es numero"_qs);
        QVERIFY(releidas.Opciones.ExistenciaLibCapVer);
        QVERIFY(!releidas.Opciones.InvertirComparacion);
        // The third member is Acentos, the one ignore rule switched on above.
        QCOMPARE(releidas.Opciones.Ignorar, (TIgnorar { false, false, true, false }));
        QVERIFY(releidas.Opciones.DetectarDesplazados);
        QCOMPARE(releidas.MaxPorcentajeLargo, qint16(150));
    }

    // The English file that is installed gives every message and book name, and each of its
    // templates keeps the values its Spanish default shows.
    void archivoIngles()
    {
        const TArchivoIni ingles(QStringLiteral(QUELVARO_IDIOMA_INGLES));
        // Passed as the default value, this control character tells a missing key from one that is
        // present and empty.
        const QString ausente = u"\x1f"_qs;
        // Matches a format specifier with its optional index, width and precision; marcadores
        // keeps only the type letter, so %0:s and %s both count as s. A % with no letter after it,
        // like the last one in "1-%d%", is not counted.
        const QRegularExpression marcador(u"%(?:\\d+:)?-?\\d*(?:\\.\\d+)?[a-zA-Z]"_qs);
        const auto marcadores = [&](const QString& texto) {
            QStringList hallados;
            for (const QRegularExpressionMatch& m : marcador.globalMatch(texto))
                hallados.append(m.captured().right(1).toLower());
            hallados.sort();
            return hallados;
        };
        // This loop needs the built-in texts, so it has to run before CargarMensajes replaces them
        // further down.
        for (int i = 0; i < Constantes::CantidadMensajes; ++i) {
            const auto mensaje = static_cast<Msj>(i);
            const QString clave = Constantes::Seccion(mensaje) + u'/' + Constantes::Clave(mensaje);
            const QString texto
                = ingles.LeerTexto(Constantes::Seccion(mensaje), Constantes::Clave(mensaje), ausente);
            QVERIFY2(texto != ausente, qPrintable(u"falta "_qs + clave));
            QVERIFY2(!texto.isEmpty(), qPrintable(u"vacío "_qs + clave));
            // Each specifier found in the English text strikes out one of the same letter. "[%s]
            // %s" therefore needs two s, and whatever is left over is a value the translation
            // would not show.
            QStringList faltan = marcadores(Constantes::Texto(mensaje));
            for (const QString& hallado : marcadores(texto))
                faltan.removeOne(hallado);
            QVERIFY2(faltan.isEmpty(),
                qPrintable(clave + u" sin %"_qs + faltan.join(u", %"_qs) + u": "_qs + texto));
        }
        // The loop above lets extra specifiers through; a template that asks for more than the
        // program gives shows up here as a warning.
        QCOMPARE(CargarMensajes(ingles), QStringList());
        for (const TDatosLibro& libro : LibrosConApocrifos())
            QVERIFY2(ingles.LeerTexto(u"NOMBRES LIBROS"_qs, libro.Clave, ausente) != ausente,
                qPrintable(u"falta el libro "_qs + libro.Clave));
        QCOMPARE(LibrosConApocrifos().size(), 78);
        // the saved options stay the user's
        QCOMPARE(ingles.LeerTexto(u"CONFIGURACION GUARDADA"_qs, u"EXISTENCIALIBRO"_qs, ausente), ausente);
    }

    void guardarEnArchivoDeSoloLectura()
    {
        const QString ruta = Archivo(u"[CONFIGURACION GUARDADA]\r\n"_qs);
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // Opening a read-only file must work, since reading is all that loading needs; the error
        // belongs to the save.
        TArchivoIni ini(ruta);
        try {
            GuardarOpciones(ini, {});
            QFAIL("a read-only language file must not be written");
        } catch (const ErrorQuelvaro& error) {
            QVERIFY2(error.mensaje().startsWith(u"Unable to write to "_qs), qPrintable(error.mensaje()));
        }
    }
};

QTEST_GUILESS_MAIN(TestIdioma)
#include "test_idioma.moc"
