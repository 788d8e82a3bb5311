#include "compare/OpcionesGuardadas.h"
#include "modules/LibrosBiblia.h"
#include "texts/ArchivoIni.h"
#include "texts/CargarMensajes.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Windows1252.h"

#include <QtTest>

using Constantes::Msj;

class TestIdioma : public QObject {
    Q_OBJECT

    QTemporaryDir Carpeta;
    int Numero = 0;

    QString Archivo(const QString& contenido)
    {
        const QString ruta = Carpeta.filePath(QStringLiteral("idioma%1.ini").arg(++Numero));
        QFile archivo(ruta);
        archivo.open(QIODevice::WriteOnly);
        archivo.write(Windows1252::Codificar(contenido));
        return ruta;
    }

private slots:
    void init()
    {
        Constantes::RestaurarTextosIncorporados();
        RestaurarNombresLibros();
    }

    void mensajesReemplazadosUnoAUno()
    {
        const TArchivoIni ini(Archivo(QString::fromUtf8(
            "[mensajes]\r\nnoexiste=falta\r\n_CAPITULO_=\", capítulo: \"\r\nESDISTINTO=\r\n"
            "[COMPONENTES FORMULARIO]\r\nLABELOMAS=%% or more\r\n")));
        CargarMensajes(ini);
        QCOMPARE(Constantes::Texto(Msj::NOEXISTE), u"falta"_qs);
        QCOMPARE(Constantes::Texto(Msj::CAPITULO), QString::fromUtf8(", capítulo: "));
        QCOMPARE(Constantes::Texto(Msj::ESDISTINTO), QString()); // present and empty
        QCOMPARE(Constantes::Texto(Msj::LABELOMAS), u"%% or more"_qs);
        QCOMPARE(Constantes::Texto(Msj::BIBLIASIGUALES),
                 QString::fromUtf8("No hubo diferencias en la comparación."));
    }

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
        QTest::addColumn<QString>("esperado"); // seven flags, the percentage text, the bound
        QTest::newRow("archivo sin la seccion") << QString() << u"1100110 100 100"_qs;
        QTest::newRow("guardadas")
            << u"EXISTENCIALIBRO=1\nVESICULOSDUPLICADOS=0\nIGUALDADVERSICULOS=0\n"
               u"VERSICULOSDISTINTOSLARGO=0\nPORCENTAJELARGO=50\nVERSICULOSBLANCO=0\n"
               u"INVERTIRCOMPARACION=0\nIGNORARFORMATO=1\n"_qs
            << u"1000001 50 100"_qs;
        QTest::newRow("numeros y palabras")
            << u"EXISTENCIALIBRO=2\nVESICULOSDUPLICADOS=si\nIGUALDADVERSICULOS=$1\n"
               u"VERSICULOSDISTINTOSLARGO=0x1F\nVERSICULOSBLANCO=\nPORCENTAJELARGO=abc\n"
               u"MAXPORCENTAJELARGO=200\n"_qs
            << u"1111110 abc 200"_qs;
        QTest::newRow("largo sin igualdad") << u"IGUALDADVERSICULOS=0\nVERSICULOSDISTINTOSLARGO=1\n"_qs
                                            << u"1101110 100 100"_qs;
        QTest::newRow("cota en 16 bits") << u"MAXPORCENTAJELARGO=70000\n"_qs << u"1100110 100 4464"_qs;
        QTest::newRow("cota no numerica") << u"MAXPORCENTAJELARGO=mucho\n"_qs << u"1100110 100 100"_qs;
    }

    void opcionesLeidas()
    {
        QFETCH(QString, seccion);
        QFETCH(QString, esperado);
        const TArchivoIni ini(
            Archivo(seccion.isEmpty() ? u"[OTRA]\nA=1\n"_qs : u"[CONFIGURACION GUARDADA]\n"_qs + seccion));
        const TOpcionesGuardadas g = LeerOpcionesGuardadas(ini);
        const TOpcionesComparacion& o = g.Opciones;
        QString leido;
        for (bool b : {o.ExistenciaLibCapVer, o.VersiculosDuplicados, o.IgualdadVersiculos,
                       o.PorcentajeLargo, o.DetectarVersiculosBlanco, o.InvertirComparacion,
                       o.IgnorarFormato})
            leido += b ? u'1' : u'0';
        leido += u' ' + o.TextoPorcentaje + u' ' + QString::number(g.MaxPorcentajeLargo);
        QCOMPARE(leido, esperado);
    }

    void guardarConservaLoDemas()
    {
        const QByteArray antes = "; idioma\r\n[APLICACION]\r\nTITULO=Q\r\n\r\n"
                                 "[CONFIGURACION GUARDADA]\r\nMAXPORCENTAJELARGO=150\r\n"
                                 "PORCENTAJELARGO=80\r\n\r\n[MENSAJES]\r\nNOEXISTE=x\r\n";
        const QString ruta = Archivo(QString::fromLatin1(antes));
        TOpcionesComparacion o;
        o.ExistenciaLibCapVer = true;
        o.TextoPorcentaje = u"no es numero"_qs;
        {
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
                            "INVERTIRCOMPARACION=0\r\nIGNORARFORMATO=0\r\n\r\n"
                            "[MENSAJES]\r\nNOEXISTE=x\r\n"));
        const TOpcionesGuardadas releidas = LeerOpcionesGuardadas(TArchivoIni(ruta));
        QCOMPARE(releidas.Opciones.TextoPorcentaje, u"no es numero"_qs);
        QVERIFY(releidas.Opciones.ExistenciaLibCapVer);
        QVERIFY(!releidas.Opciones.InvertirComparacion);
        QCOMPARE(releidas.MaxPorcentajeLargo, qint16(150));
    }

    void guardarEnArchivoDeSoloLectura()
    {
        const QString ruta = Archivo(u"[CONFIGURACION GUARDADA]\r\n"_qs);
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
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
