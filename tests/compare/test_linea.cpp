#include "EscribirTheWord.h"
#include "ModuloPrueba.h"
#include "TerminalPrueba.h"
#include "cli/ComparacionLinea.h"
#include "cli/OpcionesLinea.h"
#include "compare/InformeComparacion.h"
#include "modules/LibrosBiblia.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

const QString TextoCancelacion
    = u"El usuario canceló el porceso de comparación en el libro: Génesis"_qs;
const QString TextoIguales = u"No hubo diferencias en la comparación."_qs;

// Standard output on a full disk: every write fails.
class TSalidaLlena : public QIODevice {
public:
    TSalidaLlena()
    {
        open(QIODevice::WriteOnly);
        setErrorString(u"No space left on device"_qs);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

// Every file under `carpeta`, its path from there.
QStringList ArchivosDebajo(const QString& carpeta)
{
    QStringList archivos;
    QDirIterator recorrido(
        carpeta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (recorrido.hasNext())
        archivos.append(QDir(carpeta).relativeFilePath(recorrido.next()));
    return archivos;
}

QByteArray LeerArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

TOpcionesLinea Leer(const QStringList& argumentos)
{
    return LeerOpcionesLinea(QStringList { u"quelvaro-cli"_qs } + argumentos);
}

TModuloPrueba Modulo(const QString& abreviatura, const QString& texto11)
{
    TModuloPrueba modulo;
    modulo.Abreviatura = abreviatura;
    modulo.Versiculos = { { 1, 1, 1, texto11 }, { 1, 1, 2, u"b"_qs }, { 40, 1, 1, u"c"_qs } };
    return modulo;
}

} // namespace

class TestLinea : public QObject {
    Q_OBJECT

    QTemporaryDir Carpeta;
    QString Uno;
    QString Dos;
    QString Igual;
    QString Marcada; // Uno with markup around its text
    QString IdiomaGrande; // a language file of 4 MB and one byte

    struct TSalida {
        EstadoSalida Estado;
        QByteArray Salida;
        QByteArray Errores;
    };

    // A compared module whose Jet password ("segunda") is asked on the terminal.
    QString ComparadaConClave()
    {
        const QString ruta = Carpeta.filePath(u"comparada-con-clave.bbl"_qs);
        if (!QFileInfo::exists(ruta))
            EscribirBbl(ruta, Modulo(u"PR2"_qs, u"a"_qs), u"segunda"_qs);
        return ruta;
    }

    static QString IdiomaJuntoAlPrograma()
    {
        return QCoreApplication::applicationDirPath() + u"/quelvaro.ini"_qs;
    }

    TSalida Correr(const QStringList& argumentos)
    {
        QBuffer salida;
        QBuffer errores;
        salida.open(QIODevice::WriteOnly);
        errores.open(QIODevice::WriteOnly);
        const EstadoSalida estado = CompararDesdeLinea(Leer(argumentos), salida, errores);
        return { estado, salida.data(), errores.data() };
    }

    // The two modules as UNO and DOS compared with -D and `opciones`: the findings with their
    // details.
    QStringList HallazgosConDetalle(
        const QStringList& opciones, TModuloPrueba origen, TModuloPrueba comparar)
    {
        origen.Abreviatura = u"UNO"_qs;
        comparar.Abreviatura = u"DOS"_qs;
        const QString rutaOrigen = Carpeta.filePath(u"versiculo-uno.bblx"_qs);
        const QString rutaComparar = Carpeta.filePath(u"versiculo-dos.bblx"_qs);
        EscribirBblx(rutaOrigen, origen);
        EscribirBblx(rutaComparar, comparar);

        const TSalida salida = Correr(
            QStringList { u"-D"_qs } + opciones + QStringList { rutaOrigen, rutaComparar });
        if (salida.Salida.contains('\r'))
            return { u"(a carriage return in the output)"_qs };
        const QStringList lineas = QString::fromUtf8(salida.Salida).split(u'\n');
        const qsizetype desde = lineas.indexOf(u"Se encontró:"_qs) + 2;
        if (desde < 2)
            return { u"(no findings heading)"_qs };
        return lineas.mid(desde, lineas.indexOf(QString(), desde) - desde);
    }

private slots:
    void initTestCase()
    {
        QFile::remove(IdiomaJuntoAlPrograma());
        Uno = Carpeta.filePath(u"uno.bblx"_qs);
        Dos = Carpeta.filePath(u"dos.bblx"_qs);
        Igual = Carpeta.filePath(u"igual.bblx"_qs);
        EscribirBblx(Uno, Modulo(u"UNO"_qs, u"a"_qs));
        EscribirBblx(Dos, Modulo(u"DOS"_qs, u"á"_qs));
        EscribirBblx(Igual, Modulo(u"IGU"_qs, u"a"_qs));
        Marcada = Carpeta.filePath(u"marcada.bblx"_qs);
        EscribirBblx(Marcada, Modulo(u"MAR"_qs, uR"(\b\cf10 a\b0\cf0\up12 1\up0 )"_qs));
        IdiomaGrande = Carpeta.filePath(u"grande.ini"_qs);
        QFile grande(IdiomaGrande);
        QVERIFY(grande.open(QIODevice::WriteOnly));
        QVERIFY(grande.resize(4 * 1024 * 1024 + 1));
    }

    void init()
    {
        Constantes::RestaurarTextosIncorporados();
        RestaurarNombresLibros();
    }

    void cleanup() { QFile::remove(IdiomaJuntoAlPrograma()); }

    void verificacionesPorOmision()
    {
        const TOpcionesComparacion o = Leer({ Uno, Dos }).Opciones;
        QVERIFY(o.ExistenciaLibCapVer && o.VersiculosDuplicados && o.IgualdadVersiculos
            && o.DetectarVersiculosBlanco && o.InvertirComparacion);
        QVERIFY(!o.PorcentajeLargo && !o.IgnorarFormato);

        // the format switch changes how texts are read, not which checks run
        const TOpcionesComparacion f = Leer({ u"-f"_qs, Uno, Dos }).Opciones;
        QVERIFY(f.IgnorarFormato && f.ExistenciaLibCapVer && f.InvertirComparacion);
        const TOpcionesComparacion fi = Leer({ u"--ignorar-formato"_qs, u"-i"_qs, Uno, Dos }).Opciones;
        QVERIFY(fi.IgnorarFormato && fi.IgualdadVersiculos && !fi.ExistenciaLibCapVer);
        // so do the rules of what may be ignored, and the search for verses that moved
        const TOpcionesComparacion reglas
            = Leer({ u"--ignorar-acentos"_qs, u"--ignorar-tipografia"_qs, u"--desplazados"_qs, Uno, Dos })
                  .Opciones;
        QCOMPARE(reglas.Ignorar, (TIgnorar { false, false, true, true }));
        QVERIFY(reglas.DetectarDesplazados && reglas.ExistenciaLibCapVer && reglas.InvertirComparacion);
        QCOMPARE(o.Ignorar, TIgnorar {});
        QVERIFY(!o.DetectarDesplazados);

        const TOpcionesComparacion p = Leer({ u"-p"_qs, u"20"_qs, Uno, Dos }).Opciones;
        QVERIFY(p.IgualdadVersiculos && p.PorcentajeLargo);
        QCOMPARE(p.TextoPorcentaje, u"20"_qs);
        QVERIFY(!p.ExistenciaLibCapVer && !p.InvertirComparacion);
        // both directions alone name no check: every one runs, in both directions
        const TOpcionesComparacion a = Leer({ u"-a"_qs, Uno, Dos }).Opciones;
        QVERIFY(a.ExistenciaLibCapVer && a.VersiculosDuplicados && a.IgualdadVersiculos
            && a.DetectarVersiculosBlanco && a.InvertirComparacion && !a.PorcentajeLargo);
        const TOpcionesComparacion ea = Leer({ u"-e"_qs, u"-a"_qs, Uno, Dos }).Opciones;
        QVERIFY(ea.ExistenciaLibCapVer && ea.InvertirComparacion && !ea.IgualdadVersiculos);
        QCOMPARE(Leer({ u"-l"_qs, u"3-5,1,4"_qs, Uno, Dos }).Libros, (QVector<int> { 3, 4, 5, 1 }));
    }

    void argumentosErroneos_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::newRow("una sola biblia") << QStringList { Uno };
        QTest::newRow("porcentaje 0") << QStringList { u"-p"_qs, u"0"_qs, Uno, Dos };
        QTest::newRow("porcentaje 101") << QStringList { u"-p"_qs, u"101"_qs, Uno, Dos };
        QTest::newRow("libro 79") << QStringList { u"-l"_qs, u"1,79"_qs, Uno, Dos };
        QTest::newRow("rango al reves") << QStringList { u"-l"_qs, u"5-3"_qs, Uno, Dos };
        QTest::newRow("formato") << QStringList { u"--formato-origen"_qs, u"mdb"_qs, Uno, Dos };
        QTest::newRow("opcion desconocida") << QStringList { u"--clave"_qs, u"x"_qs, Uno, Dos };
        QTest::newRow("detalle en un archivo")
            << QStringList { u"-D"_qs, u"-o"_qs, u"informe.txt"_qs, Uno, Dos };
        // an empty list is no way to ask for every book
        QTest::newRow("lista vacia") << QStringList { u"-l"_qs, QString(), Uno, Dos };
        QTest::newRow("lista de comas") << QStringList { u"-l"_qs, u","_qs, Uno, Dos };
        // a known extension is not overruled by the option
        QTest::newRow("formato contra la extension")
            << QStringList { u"--formato-origen"_qs, u"mybible"_qs, Uno, Dos };
        QTest::newRow("formato de comparar contra la extension")
            << QStringList { u"--formato-comparar"_qs, u"bbl"_qs, Uno, Dos };
    }

    void argumentosErroneos()
    {
        QFETCH(QStringList, argumentos);
        QVERIFY_THROWS_EXCEPTION(ErrorQuelvaro, Leer(argumentos));
    }

    void estados_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("ultimaLinea"); // of the report, or the error

        QTest::newRow("iguales") << QStringList { Uno, Igual } << 0
                                 << u"El proceso de comparación tardó: 00:00:00"_qs;
        QTest::newRow("distintas") << QStringList { u"-i"_qs, u"-l"_qs, u"1"_qs, Uno, Dos } << 1
                                   << u"El proceso de comparación tardó: 00:00:00"_qs;
        // both directions alone still checks: it does not end as if nothing differed
        QTest::newRow("solo ambos sentidos") << QStringList { u"-a"_qs, Uno, Dos } << 1
                                             << u"El proceso de comparación tardó: 00:00:00"_qs;
        const QString falta = Carpeta.filePath(u"no.bblx"_qs);
        QTest::newRow("solo formato") << QStringList { Uno, Marcada } << 1
                                      << u"El proceso de comparación tardó: 00:00:00"_qs;
        QTest::newRow("solo formato, ignorado") << QStringList { u"-f"_qs, Uno, Marcada } << 0
                                                << u"El proceso de comparación tardó: 00:00:00"_qs;
        QTest::newRow("inexistente")
            << QStringList { Uno, falta } << 2 << falta + u": el archivo no existe"_qs;
        QTest::newRow("carpeta") << QStringList { Carpeta.path(), Dos } << 2
                                 << Carpeta.path() + u": no es un archivo"_qs;
#ifdef Q_OS_UNIX
        QTest::newRow("dispositivo")
            << QStringList { Uno, u"/dev/null"_qs } << 2 << u"/dev/null: no es un archivo"_qs;
#endif
        QTest::newRow("la misma") << QStringList { Uno, Uno } << 2
                                  << Uno
                + u": Ha seleccionado la misma biblia para comparar, por "
                  u"favor seleccione otra biblia."_qs;
        QTest::newRow("idioma inexistente") << QStringList { u"--idioma"_qs, falta, Uno, Dos } << 2
                                            << falta + u": el archivo no existe"_qs;
#ifdef Q_OS_LINUX
        // a file that no one may read, root included
        const QString ilegible = u"/proc/sys/vm/drop_caches"_qs;
        if (QFileInfo(ilegible).isFile())
            QTest::newRow("idioma ilegible")
                << QStringList { u"--idioma"_qs, ilegible, Uno, Dos } << 2
                << ilegible + u": no se puede leer el archivo de idioma"_qs;
#endif
        QTest::newRow("idioma demasiado grande")
            << QStringList { u"--idioma"_qs, IdiomaGrande, Uno, Dos } << 2
            << QDir::toNativeSeparators(IdiomaGrande)
                + u": el archivo de idioma pasa de 4 MB; no se lee"_qs;
        // the origin lacks every asked book: nothing is left to compare
        QTest::newRow("ningun libro del origen") << QStringList { u"-l"_qs, u"2-3"_qs, Uno,
            Dos } << 2 << u"Debe seleccionar por lo menos un libro para comparar."_qs;
    }

    void estados()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, estado);
        QFETCH(QString, ultimaLinea);
        const TSalida salida = Correr(argumentos);
        QCOMPARE(static_cast<int>(salida.Estado), estado);
        const QByteArray texto = estado == 2 ? salida.Errores : salida.Salida;
        QVERIFY(texto.endsWith('\n'));
        QCOMPARE(QString::fromUtf8(texto).split(u'\n').at(texto.count('\n') - 1), ultimaLinea);
        QVERIFY(estado == 2 ? salida.Salida.isEmpty() : salida.Errores.isEmpty());
    }

    // The lines written before the failure (here a header text whose marker does not fit),
    // and no line saying there were no differences.
    void fallaSinLineaDeIguales()
    {
        Constantes::FijarTexto(Constantes::Msj::CONTRALABIBLIA, u"Contra %d"_qs);
        const TSalida salida = Correr({ u"-i"_qs, Uno, Igual });
        QCOMPARE(salida.Estado, ConError);
        QVERIFY(salida.Salida.startsWith("Informe de comparaci"));
        QVERIFY(!salida.Salida.contains("No hubo diferencias"));
        QVERIFY(salida.Errores.startsWith("Ocurri"));
    }

    // Asked books that the origin lacks are passed over, as the window disables their boxes.
    void librosQueElOrigenNoTiene()
    {
        const TSalida salida = Correr({ u"-i"_qs, u"-l"_qs, u"1-3"_qs, Uno, Dos });
        QCOMPARE(salida.Estado, ConDiferencias);
        QCOMPARE(QString::fromUtf8(salida.Errores),
            u"La biblia origen no tiene estos libros, que no se comparan: Éxodo (2), Levítico (3)\n"_qs);
        const QStringList lineas = QString::fromUtf8(salida.Salida).split(u'\n');
        QCOMPARE(lineas.at(lineas.indexOf(u"En los siguentes libros:"_qs) + 1), u"Génesis."_qs);
        QVERIFY(lineas.contains(u"DOS: Génesis 1:1 es distinto"_qs));
    }

    // The refusals say why.
    void mensajesDeArgumentos_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("lista vacia") << QStringList { u"-l"_qs, u","_qs, Uno, Dos }
                                     << u"--libros: la lista no nombra ningún libro"_qs;
        QTest::newRow("formato contra la extension")
            << QStringList { u"--formato-origen"_qs, u"mybible"_qs, Uno, Dos }
            << Uno
                + u": la extensión del archivo dice su formato, otro que el de "
                  u"--formato-origen mybible; quite la opción o cambie la extensión"_qs;
    }

    void mensajesDeArgumentos()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensaje);
        try {
            Leer(argumentos);
            QFAIL("accepted");
        } catch (const ErrorQuelvaro& error) {
            QCOMPARE(MensajeDeExcepcion(error), mensaje);
        }
    }

#ifdef Q_OS_UNIX
    // A file whose name has a byte that is no UTF-8 exists: it is named as what it is, not as
    // a file that does not exist, nor opened as another.
    void nombreQueNoEsUtf8()
    {
        const QByteArray bytes = QFile::encodeName(Carpeta.path()) + "/nombre-\xff.bblx";
        const int descriptor = ::open(bytes.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(descriptor >= 0);
        ::close(descriptor);
        // the folder cannot remove a name it reads as another
        const auto borrar = qScopeGuard([&bytes] { ::unlink(bytes.constData()); });
        QCOMPARE(ArgumentosDelSistema({ "quelvaro-cli", QFile::encodeName(Uno) }),
            (QStringList { u"quelvaro-cli"_qs, Uno }));
        try {
            ArgumentosDelSistema({ "quelvaro-cli", bytes, QFile::encodeName(Dos) });
            QFAIL("accepted");
        } catch (const ErrorQuelvaro& error) {
            QCOMPARE(MensajeDeExcepcion(error),
                QFile::decodeName(bytes)
                    + u": el nombre tiene bytes que no son texto del sistema (UTF-8) y el "
                      u"programa no puede abrir ese archivo; cámbielo de nombre"_qs);
        }
    }
#endif

    // The option may name the format the extension already tells.
    void formatoQueConfirmaLaExtension()
    {
        QVERIFY(Leer({ u"--formato-origen"_qs, u"bblx"_qs, Uno, Dos }).Origen.Formato
            == TFormatoBiblia::fbESword9);
    }

    // Apocrypha the origin holds without declaring them are named, with the reason, before
    // the run finds nothing left to compare.
    void apocrifosNoDeclarados()
    {
        TModuloPrueba modulo = Modulo(u"APO"_qs, u"a"_qs);
        modulo.Versiculos.append({ { 67, 1, 1, u"t"_qs }, { 78, 1, 1, u"m"_qs } });
        const QString ruta = Carpeta.filePath(u"apocrifos-sin-declarar.bblx"_qs);
        EscribirBblx(ruta, modulo);
        const TSalida salida = Correr({ u"-l"_qs, u"67-68,78"_qs, ruta, Dos });
        QCOMPARE(salida.Estado, ConError);
        const QStringList lineas = QString::fromUtf8(salida.Errores).split(u'\n');
        QCOMPARE(lineas.size(), 4);
        QCOMPARE(lineas.at(0),
            u"La biblia origen no tiene estos libros, que no se comparan: "_qs
                + NombreLibro(true, 68) + u" (68)"_qs);
        QCOMPARE(lineas.at(1),
            u"La biblia origen no declara los apócrifos (Apocrypha no es 1), así que estos libros "
            u"suyos no se comparan: "_qs
                + NombreLibro(true, 67) + u" (67), "_qs + NombreLibro(true, 78) + u" (78)"_qs);
        QCOMPARE(lineas.at(2), u"Debe seleccionar por lo menos un libro para comparar."_qs);
    }

    // The window's language file gives the report its texts, from beside the program or named.
    void idiomaDeLaVentana_data()
    {
        QTest::addColumn<bool>("nombrado");
        QTest::newRow("--idioma") << true;
        QTest::newRow("quelvaro.ini junto al programa") << false;
    }

    void idiomaDeLaVentana()
    {
        QFETCH(bool, nombrado);
        const QString ruta
            = nombrado ? Carpeta.filePath(u"otro-idioma.ini"_qs) : IdiomaJuntoAlPrograma();
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("[COMPONENTES FORMULARIO]\r\nCHECKVERIFICARIGUALDAD=Equal verses\r\n"
                      "[MENSAJES]\r\nTITULOINFORME=Comparison report\r\nESDISTINTO=differs\r\n"
                      "[NOMBRES LIBROS]\r\nGENESIS=Genesis\r\n");
        archivo.close();
        QStringList argumentos { u"-i"_qs, u"-l"_qs, u"1"_qs, Uno, Dos };
        if (nombrado)
            argumentos = QStringList { u"--idioma"_qs, ruta } + argumentos;
        const TSalida salida = Correr(argumentos);
        const QStringList lineas = QString::fromUtf8(salida.Salida).split(u'\n');
        QCOMPARE(lineas.first(), u"Comparison report"_qs);
        QVERIFY(lineas.contains(u"* Equal verses"_qs));
        QVERIFY(lineas.contains(u"Genesis."_qs));
        QVERIFY(lineas.contains(u"DOS: Genesis 1:1 differs"_qs));
    }

    // A template of the language file that does not fit its values is told on standard error
    // and the built-in one takes its place; the run goes on.
    void idiomaConPlantillaQueNoEncaja()
    {
        const QString ruta = Carpeta.filePath(u"plantilla.ini"_qs);
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("[MENSAJES]\r\nSECOMPAROLABIBLIA=Origen %d\r\nESDISTINTO=differs\r\n");
        archivo.close();
        const TSalida salida = Correr({ u"--idioma"_qs, ruta, u"-i"_qs, u"-l"_qs, u"1"_qs, Uno, Dos });
        QCOMPARE(salida.Estado, ConDiferencias);
        QCOMPARE(QString::fromUtf8(salida.Errores),
            QDir::toNativeSeparators(ruta)
                + u": [MENSAJES] SECOMPAROLABIBLIA=Origen %d no encaja con los datos que muestra; "
                  u"se usa el texto incorporado\n"_qs);
        const QStringList lineas = QString::fromUtf8(salida.Salida).split(u'\n');
        QVERIFY(lineas.contains(u"Se comparó la biblia: \"Biblia de prueba\""_qs));
        QVERIFY(lineas.contains(u"DOS: Génesis 1:1 differs"_qs));
    }

    void hallazgosEnUtf8()
    {
        const TSalida salida = Correr({ u"-i"_qs, u"-l"_qs, u"1"_qs, Uno, Dos });
        const QStringList lineas = QString::fromUtf8(salida.Salida).split(u'\n');
        QVERIFY(lineas.contains(u"DOS: Génesis 1:1 es distinto"_qs));
        QVERIFY(lineas.contains(u"Génesis."_qs));
    }

    // One verse published for e-Sword, with RTF, and for MySword, with its tags: equal as a
    // reader sees them, different as stored. Génesis 1:2 differs by a tag only; Mateo 1:1 is
    // only tags in MySword.
    void mySword_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QStringList>("hallazgos");

        TModuloPrueba rtf = Modulo(u"RTF"_qs, uR"(\b La luz\b0\line Y dijo Dios.\cf6\up12 3\cf0\up0 )"_qs);
        TModuloPrueba mySword = Modulo(u"MS"_qs, u"<TS>La luz<Ts>Y dijo <FI>Dios<Fi>.<RF>3<Rf>"_qs);
        mySword.Versiculos[1].Texto = u"b<WG976><CM>"_qs;
        mySword.Versiculos[2].Texto = u"<CM><PF0>"_qs;
        const QString rutaRtf = Carpeta.filePath(u"rtf.bblx"_qs);
        const QString conColumna = Carpeta.filePath(u"con-columna.bbl.mybible"_qs);
        const QString sinColumna = Carpeta.filePath(u"sin-columna.mybible"_qs);
        const QString otra = Carpeta.filePath(u"sin-columna.dat"_qs);
        for (const QString& ruta : { rutaRtf, conColumna, sinColumna, otra })
            QFile::remove(ruta);
        EscribirBblx(rutaRtf, rtf);
        EscribirMySword(conColumna, mySword, true);
        EscribirMySword(sinColumna, mySword, false);
        QFile::copy(sinColumna, otra);

        const QStringList verificar { u"-i"_qs, u"-b"_qs };
        const QStringList todos { u"MS: Génesis 1:1 es distinto"_qs,
            u"MS: Génesis 1:2 es distinto"_qs, u"MS: Mateo 1:1 es distinto"_qs };
        const QStringList mateo { u"MS: Mateo 1:1 está en blanco"_qs, u"MS: Mateo 1:1 es distinto"_qs };
        QTest::newRow("como se guardan") << verificar + QStringList { rutaRtf, conColumna } << 1 << todos;
        QTest::newRow("como se leen") << verificar + QStringList { u"-f"_qs, rutaRtf, conColumna } << 1
                                      << mateo;
        QTest::newRow("como se leen, sin columna Apocrypha")
            << verificar + QStringList { u"-f"_qs, rutaRtf, sinColumna } << 1 << mateo;
        QTest::newRow("detalle como se leen")
            << verificar + QStringList { u"-f"_qs, u"-D"_qs, rutaRtf, sinColumna } << 1
            << QStringList { mateo.at(0), mateo.at(1), u"  [-c-]"_qs };
        QTest::newRow("MySword de origen") << verificar + QStringList { u"-f"_qs, sinColumna, rutaRtf }
                                           << 1 << QStringList { u"RTF: Mateo 1:1 es distinto"_qs };
        QTest::newRow("formato de origen mybible")
            << verificar + QStringList { u"-f"_qs, u"--formato-origen"_qs, u"mybible"_qs, otra, rutaRtf }
            << 1 << QStringList { u"RTF: Mateo 1:1 es distinto"_qs };
        // the same file read as e-Sword 9: its tags are text, and its Details lack Apocrypha
        QTest::newRow("formato de comparar bblx")
            << verificar + QStringList { u"-f"_qs, u"--formato-comparar"_qs, u"bblx"_qs, rutaRtf, otra }
            << 1 << QStringList { u"MS: Génesis 1:1 es distinto"_qs, u"MS: Génesis 1:2 es distinto"_qs,
                   u"MS: Mateo 1:1 es distinto"_qs };
        QTest::newRow("formato de origen bblx")
            << verificar + QStringList { u"--formato-origen"_qs, u"bblx"_qs, otra, rutaRtf } << 2
            << QStringList {};
        QTest::newRow("formato de comparar mybible, con porcentaje")
            << QStringList { u"-f"_qs, u"-p"_qs, u"1"_qs, u"--formato-comparar"_qs, u"mybible"_qs,
                   sinColumna, otra } << 0 << QStringList {};
    }

    void mySword()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, estado);
        QFETCH(QStringList, hallazgos);
        const TSalida salida = Correr(argumentos);
        QVERIFY2(static_cast<int>(salida.Estado) == estado, salida.Errores.constData());
        QStringList lineas = QString::fromUtf8(salida.Salida).split(u'\n');
        // the findings, and the details' lines
        lineas.removeIf([](const QString& linea) {
            return !linea.startsWith(u"MS: "_qs) && !linea.startsWith(u"RTF: "_qs)
                && !linea.startsWith(u"  [-"_qs) && !linea.startsWith(u"  {+"_qs);
        });
        QCOMPARE(lineas, hallazgos);
    }

    // One New Testament published for theWord, e-Sword and MySword, each in its own markup:
    // the same Bible as a reader sees it, so no finding; a changed word is found at its verse,
    // once in each direction, whichever module is the origin.
    void theWord_data()
    {
        QTest::addColumn<QString>("otra");
        QTest::addColumn<bool>("cambiada");
        TModuloPrueba tw;
        tw.Abreviatura = u"TW"_qs;
        tw.Versiculos = { { 40, 1, 1, u"Libro de <FI>la<Fi> genealogía<RF>1<Rf>"_qs },
            { 40, 1, 3, u"Judá engendró<CM>"_qs }, { 66, 22, 21, u"Amén."_qs } };
        TModuloPrueba rtf = tw;
        rtf.Abreviatura = u"RTF"_qs;
        rtf.Versiculos[0].Texto = uR"(Libro de \i la\i0  genealogía\up12 1\up0 )"_qs;
        rtf.Versiculos[1].Texto = u"Judá engendró"_qs;
        TModuloPrueba ms = tw;
        ms.Abreviatura = u"MS"_qs;
        TModuloPrueba cambiado = rtf;
        cambiado.Versiculos[1].Texto = u"Judá engendraba"_qs;
        const QString bblx = Carpeta.filePath(u"tw-rtf.bblx"_qs);
        const QString mybible = Carpeta.filePath(u"tw-ms.mybible"_qs);
        const QString otro = Carpeta.filePath(u"tw-cambiado.bblx"_qs);
        for (const QString& ruta : { bblx, mybible, otro })
            QFile::remove(ruta);
        EscribirTheWord(Carpeta.filePath(u"tw.nt"_qs), tw);
        EscribirBblx(bblx, rtf);
        EscribirMySword(mybible, ms, false);
        EscribirBblx(otro, cambiado);
        QTest::newRow("e-Sword 9") << bblx << false;
        QTest::newRow("MySword") << mybible << false;
        QTest::newRow("una palabra cambiada") << otro << true;
    }

    void theWord()
    {
        QFETCH(QString, otra);
        QFETCH(bool, cambiada);
        const QString nt = Carpeta.filePath(u"tw.nt"_qs);
        for (const QStringList& modulos : { QStringList { nt, otra }, QStringList { otra, nt } }) {
            const TSalida salida = Correr(QStringList { u"-f"_qs, u"-D"_qs } + modulos);
            QVERIFY2(salida.Estado == (cambiada ? ConDiferencias : SinDiferencias),
                salida.Errores.constData());
            const QString texto = QString::fromUtf8(salida.Salida);
            QCOMPARE(texto.contains(u"Mateo 1:3 es distinto"_qs), cambiada);
            QCOMPARE(
                texto.count(u" es distinto"_qs) + texto.count(u" no existe"_qs), cambiada ? 2 : 0);
        }
    }

    // For files whose extension tells no format.
    void formatoEnLaLinea_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("formato");
        QTest::newRow("theword") << u"theword"_qs << int(TFormatoBiblia::fbTheWord);
        QTest::newRow("mybible") << u"mybible"_qs << int(TFormatoBiblia::fbMySword);
    }

    void formatoEnLaLinea()
    {
        QFETCH(QString, nombre);
        QFETCH(int, formato);
        const QString uno = u"uno.dat"_qs;
        const QString dos = u"dos.dat"_qs;
        QCOMPARE(int(*Leer({ u"--formato-origen"_qs, nombre, uno, dos }).Origen.Formato), formato);
        QCOMPARE(
            int(*Leer({ u"--formato-comparar"_qs, nombre, uno, dos }).Comparar.Formato), formato);
        QVERIFY_THROWS_EXCEPTION(
            ErrorQuelvaro, Leer({ u"--formato-origen"_qs, nombre.toUpper(), uno, dos }));
    }

    void extensionDesconocida()
    {
        const QString otra = Carpeta.filePath(u"otra.dat"_qs);
        QFile::copy(Dos, otra);
        QCOMPARE(Correr({ Uno, otra }).Estado, ConError);
        const TSalida salida = Correr({ u"--formato-comparar"_qs, u"bblx"_qs, Uno, otra });
        QCOMPARE(salida.Estado, ConDiferencias);
        QVERIFY(salida.Errores.isEmpty());
    }

    // Both modules protected: the error names the module whose password failed, or the
    // password file that cannot be read.
    void claveDesdeArchivo_data()
    {
        QTest::addColumn<QString>("claveOrigen");
        QTest::addColumn<QString>("claveComparar");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("error"); // %1 origin, %2 compared, %3 the folder
        QTest::newRow("correctas") << u"primera"_qs << u"segunda"_qs << 0 << QString();
        QTest::newRow("origen incorrecta")
            << u"otra"_qs << u"segunda"_qs << 2 << u"%1: La contraseña es incorrecta"_qs;
        QTest::newRow("comparar incorrecta")
            << u"primera"_qs << u"otra"_qs << 2 << u"%2: La contraseña es incorrecta"_qs;
        QTest::newRow("archivo de clave ilegible")
            << u"primera"_qs << QString() << 2
            << u"%2: no se puede leer el archivo de la contraseña %3"_qs;
#ifdef Q_OS_UNIX
        // a link to a device that never ends a line: read no further than a password can be
        QTest::newRow("archivo de clave sin fin")
            << u"primera"_qs << u"/dev/zero"_qs << 2 << u"%2: La contraseña es incorrecta"_qs;
#endif
    }

    void claveDesdeArchivo()
    {
        QFETCH(QString, claveOrigen);
        QFETCH(QString, claveComparar);
        QFETCH(int, estado);
        QFETCH(QString, error);
        const QString origen = Carpeta.filePath(u"protegida1.bbl"_qs);
        const QString comparar = Carpeta.filePath(u"protegida2.bbl"_qs);
        EscribirBbl(origen, Modulo(u"PR1"_qs, u"a"_qs), u"primera"_qs);
        EscribirBbl(comparar, Modulo(u"PR2"_qs, u"a"_qs), u"segunda"_qs);
        const auto archivoClave = [this](const QString& nombre, const QString& clave) {
            if (clave.isNull())
                return Carpeta.path(); // a folder: it cannot be read as a file, even by root
            const QString ruta = Carpeta.filePath(nombre);
            if (clave.startsWith(u'/')) {
                QFile::remove(ruta);
                if (!QFile::link(clave, ruta))
                    qFatal("cannot link the password file");
                return ruta;
            }
            QFile archivo(ruta);
            if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
                qFatal("cannot write the password file");
            archivo.write(clave.toUtf8() + "\nsegunda linea\n");
            return ruta;
        };
        const TSalida salida = Correr({ u"--clave-origen"_qs,
            archivoClave(u"clave1.txt"_qs, claveOrigen), u"--clave-comparar"_qs,
            archivoClave(u"clave2.txt"_qs, claveComparar), origen, comparar });
        QCOMPARE(static_cast<int>(salida.Estado), estado);
        error.replace(u"%1"_qs, origen)
            .replace(u"%2"_qs, comparar)
            .replace(u"%3"_qs, Carpeta.path());
        if (estado == 2)
            QCOMPARE(QString::fromUtf8(salida.Errores), error + u'\n');
    }

    // Under each differing verse of either pass, its two texts as one word-diff line; other
    // findings and the report's own lines as without the option.
    void detalle()
    {
        TModuloPrueba origen;
        origen.Abreviatura = u"UNO"_qs;
        origen.Versiculos = { { 1, 1, 1, u"Dijo Dios: Sea la luz."_qs }, { 1, 1, 2, u"b"_qs },
            { 1, 1, 3, u"Y vio Dios"_qs }, { 1, 2, 1, u"Fueron acabados"_qs } };
        TModuloPrueba comparar = origen;
        comparar.Abreviatura = u"DOS"_qs;
        comparar.Versiculos[0].Texto = u"Y dijo Dios: Sea luz;"_qs;
        comparar.Versiculos[2].Texto = u"Y vio Dios que era buena"_qs;
        comparar.Versiculos.removeLast();
        const QString rutaOrigen = Carpeta.filePath(u"detalle-uno.bblx"_qs);
        const QString rutaComparar = Carpeta.filePath(u"detalle-dos.bblx"_qs);
        EscribirBblx(rutaOrigen, origen);
        EscribirBblx(rutaComparar, comparar);

        const QStringList argumentos { u"-e"_qs, u"-i"_qs, u"-a"_qs, rutaOrigen, rutaComparar };
        const TSalida sin = Correr(argumentos);
        const TSalida con = Correr(QStringList { u"--detalle"_qs } + argumentos);
        QCOMPARE(con.Estado, ConDiferencias);
        QVERIFY(con.Errores.isEmpty());
        const QStringList lineas = QString::fromUtf8(con.Salida).split(u'\n');
        const qsizetype desde = lineas.indexOf(u"Se encontró:"_qs);
        QVERIFY(desde > 0);
        QCOMPARE(lineas.mid(desde, 11),
            (QStringList { u"Se encontró:"_qs, QString(),
                u"DOS: Génesis 1:1 es distinto"_qs,
                u"  [-Dijo-]{+Y dijo+} Dios: Sea [-la -]luz[-.-]{+;+}"_qs,
                u"DOS: Génesis 1:3 es distinto"_qs,
                u"  Y vio Dios{+ que era buena+}"_qs,
                u"DOS: Génesis 2 no existe"_qs,
                u"UNO: Génesis 1:1 es distinto"_qs,
                u"  [-Y dijo-]{+Dijo+} Dios: Sea {+la +}luz[-;-]{+.+}"_qs,
                u"UNO: Génesis 1:3 es distinto"_qs,
                u"  Y vio Dios[- que era buena-]"_qs }));
        QCOMPARE(lineas.size(), QString::fromUtf8(sin.Salida).split(u'\n').size() + 4);

        const TSalida porcentaje = Correr({ u"-D"_qs, u"-p"_qs, u"50"_qs, rutaOrigen, rutaComparar });
        const QStringList lineasPorcentaje = QString::fromUtf8(porcentaje.Salida).split(u'\n');
        const auto linea = std::find_if(lineasPorcentaje.cbegin(), lineasPorcentaje.cend(),
            [](const QString& l) { return l.startsWith(u"DOS: Génesis 1:3 es distinto en un "_qs); });
        QVERIFY(linea != lineasPorcentaje.cend());
        QCOMPARE(*(linea + 1), u"  Y vio Dios{+ que era buena+}"_qs);
    }

    // With the format ignored, the detail shows the texts as they were compared.
    void detalleSinFormato()
    {
        TModuloPrueba origen;
        origen.Abreviatura = u"UNO"_qs;
        origen.Versiculos = { { 1, 1, 1,
            uR"(\b\cf10 La luz\b0\cf0\line Y dijo Dios: Sea la luz.\cf6\up12 3\cf0\up0 )"_qs } };
        TModuloPrueba comparar = origen;
        comparar.Abreviatura = u"DOS"_qs;
        comparar.Versiculos[0].Texto = u"La luz Y habló Dios: Sea la luz."_qs;
        const QString rutaOrigen = Carpeta.filePath(u"formato-uno.bblx"_qs);
        const QString rutaComparar = Carpeta.filePath(u"formato-dos.bblx"_qs);
        EscribirBblx(rutaOrigen, origen);
        EscribirBblx(rutaComparar, comparar);

        const TSalida salida = Correr({ u"-D"_qs, u"-f"_qs, u"-i"_qs, rutaOrigen, rutaComparar });
        const QStringList lineas = QString::fromUtf8(salida.Salida).split(u'\n');
        const qsizetype hallazgo = lineas.indexOf(u"DOS: Génesis 1:1 es distinto"_qs);
        QVERIFY(hallazgo > 0);
        QCOMPARE(lineas.at(hallazgo + 1), u"  La luz Y [-dijo-]{+habló+} Dios: Sea la luz."_qs);
    }

    // One verse of Génesis 1 in each module, compared with -D -i and the options given: the
    // findings with their details. A verse that holds line breaks or the markers themselves
    // still gets one detail line, from which both texts can be read; with the format ignored,
    // characters written as RTF escapes compare as the characters they stand for.
    void detalleDeUnVersiculo_data()
    {
        QTest::addColumn<QStringList>("opciones");
        QTest::addColumn<QString>("uno");
        QTest::addColumn<QString>("dos");
        QTest::addColumn<QStringList>("hallazgos");
        const QString distinto = u"DOS: Génesis 1:1 es distinto"_qs;
        QTest::newRow("saltos de linea")
            << QStringList() << u"Principio\nEn el principio"_qs << u"Principio\r\nEn un principio"_qs
            << QStringList { distinto, uR"(  Principio[-\n-]{+\r\n+}En [-el-]{+un+} principio)"_qs };
        QTest::newRow("las marcas en el texto") << QStringList() << u"a [-b-] c"_qs << u"a b c"_qs
            << QStringList { distinto, uR"(  a [-\[--]b[-\-]-] c)"_qs };
        QTest::newRow("unicode sin formato")
            << QStringList { u"-f"_qs } << uR"(Se\u241?or Dios)"_qs << u"Señor Diós"_qs
            << QStringList { distinto, u"  Señor [-Dios-]{+Diós+}"_qs };
        QTest::newRow("simbolos y campo sin formato")
            << QStringList { u"-f"_qs }
            << uR"(\ldblquote Luz\rdblquote  {\field{\*\fldinst HYPERLINK x}{\fldrslt Juan}})"_qs
            << u"“Luz” Juan"_qs << QStringList { u"No hubo diferencias en la comparación."_qs };
        // the texts as written, the words marked where they differ as compared; words that
        // differ only in what is ignored stand for each side, unmarked
        QTest::newRow("mayusculas y puntuacion")
            << QStringList { u"--ignorar-mayusculas"_qs, u"--ignorar-puntuacion"_qs }
            << u"Y dijo Dios: «Sea la luz»."_qs << u"y dijo DIOS, sea luz"_qs
            << QStringList { distinto,
                   u"  [~Y~]{~y~} dijo [~Dios: «Sea~]{~DIOS, sea~} [-la -][~luz».~]{~luz~}"_qs };
        QTest::newRow("tipografia con formato")
            << QStringList { u"-f"_qs, u"--ignorar-tipografia"_qs }
            << uR"(\ldblquote Luz\rdblquote\~\emdash  y)"_qs << u"\"Luz\" -- y"_qs
            << QStringList { u"No hubo diferencias en la comparación."_qs };
    }

    void detalleDeUnVersiculo()
    {
        QFETCH(QStringList, opciones);
        QFETCH(QString, uno);
        QFETCH(QString, dos);
        QFETCH(QStringList, hallazgos);
        TModuloPrueba origen;
        origen.Versiculos = { { 1, 1, 1, uno } };
        TModuloPrueba comparar = origen;
        comparar.Versiculos[0].Texto = dos;
        QCOMPARE(
            HallazgosConDetalle(QStringList { u"-i"_qs } + opciones, origen, comparar), hallazgos);
    }

    // A verse stored twice in both modules: its second rows were compared, and the detail
    // shows them, as the exports and the verse view pair them.
    void detalleDeVersiculoRepetido()
    {
        TModuloPrueba origen;
        origen.Versiculos = { { 1, 1, 1, u"En el principio"_qs }, { 1, 1, 1, u"creó Dios"_qs } };
        TModuloPrueba comparar = origen;
        comparar.Versiculos[1].Texto = u"creó el Señor"_qs;
        QCOMPARE(HallazgosConDetalle({ u"-i"_qs }, origen, comparar),
            (QStringList {
                u"DOS: Génesis 1:1 es distinto"_qs, u"  creó [-Dios-]{+el Señor+}"_qs }));
    }

    // A run of verses that moved is one line, with no detail under it.
    void desplazadosSinDetalle()
    {
        TModuloPrueba origen;
        origen.Abreviatura = u"UNO"_qs;
        origen.Versiculos = { { 1, 1, 1, u"a"_qs }, { 1, 1, 2, u"b"_qs }, { 1, 1, 3, u"c"_qs } };
        TModuloPrueba comparar = origen;
        comparar.Abreviatura = u"DOS"_qs;
        comparar.Versiculos = { { 1, 1, 1, u"x"_qs }, { 1, 1, 2, u"a"_qs }, { 1, 1, 3, u"b"_qs },
            { 1, 1, 4, u"c"_qs } };
        const QString rutaOrigen = Carpeta.filePath(u"desplazado-uno.bblx"_qs);
        const QString rutaComparar = Carpeta.filePath(u"desplazado-dos.bblx"_qs);
        EscribirBblx(rutaOrigen, origen);
        EscribirBblx(rutaComparar, comparar);

        const TSalida salida = Correr({ u"-D"_qs, u"--desplazados"_qs, rutaOrigen, rutaComparar });
        QCOMPARE(salida.Estado, ConDiferencias);
        const QStringList lineas = QString::fromUtf8(salida.Salida).split(u'\n');
        const qsizetype desde = lineas.indexOf(u"Se encontró:"_qs) + 2;
        QCOMPARE(lineas.mid(desde, lineas.indexOf(QString(), desde) - desde),
            (QStringList { u"DOS: Génesis 1:1-3 está en 1:2-4"_qs, u"UNO: Génesis 1:1 es distinto"_qs,
                u"  [-x-]{+a+}"_qs, u"UNO: Génesis 1:2-4 está en 1:1-3"_qs }));
        QVERIFY(lineas.contains(u"* Detectar versículos desplazados"_qs));
    }

    // The report file is created before the run, so a path that cannot take it fails at once.
    void archivoQueNoSePuedeCrear()
    {
        const QString ruta = Carpeta.filePath(u"no-existe/informe.txt"_qs);
        const TSalida salida = Correr({ u"-o"_qs, ruta, Uno, Dos });
        QCOMPARE(salida.Estado, ConError);
        QVERIFY2(salida.Errores.startsWith(
                     u"No se pudo guardar el informe en \"%1\": la carpeta no existe"_qs.arg(ruta).toUtf8()),
            salida.Errores.constData());
        QVERIFY(salida.Salida.isEmpty());
        QVERIFY(!QFileInfo::exists(ruta));
    }

    void archivoComoLaVentana()
    {
        const QString ruta = Carpeta.filePath(u"informe.txt"_qs);
        const TSalida salida = Correr({ u"-o"_qs, ruta, u"-i"_qs, Uno, Dos });
        QCOMPARE(salida.Estado, ConDiferencias);
        QVERIFY(salida.Salida.isEmpty());
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = archivo.readAll();
        QVERIFY(bytes.startsWith("Informe de comparaci\xf3n de biblias e-Sword\r\n\r\n"));
        QVERIFY(bytes.contains("\r\nDOS: G\xe9nesis 1:1 es distinto\r\n"));
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(!bytes.contains("\n\n"));
    }

    // Where -o may put the report: never over a module, whatever link leads there; a pipe or a
    // device is written in place, not replaced by a regular file; "-" is standard output.
    void destinoDelInforme_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<int>("estado");
        for (const char* modulo : { "origen", "comparar", "enlace al origen", "enlace a comparar" })
            QTest::newRow(modulo) << QString::fromLatin1(modulo) << 2;
        QTest::newRow("tubería con nombre") << u"tuberia"_qs << 1;
        QTest::newRow("dispositivo nulo") << u"dispositivo"_qs << 1;
        QTest::newRow("guion") << u"-"_qs << 1;
    }

    void destinoDelInforme()
    {
        QFETCH(QString, destino);
        QFETCH(int, estado);
        QTemporaryDir carpeta;
        const QString origen = carpeta.filePath(u"uno.bblx"_qs);
        const QString comparar = carpeta.filePath(u"dos.bblx"_qs);
        QVERIFY(QFile::copy(Uno, origen) && QFile::copy(Dos, comparar));
        QString ruta = destino;
        [[maybe_unused]] int lector = -1;
        if (destino == u"origen" || destino == u"comparar") {
            ruta = destino == u"origen" ? origen : comparar;
        } else if (destino.startsWith(u"enlace")) {
#ifdef Q_OS_WIN
            QSKIP("a link Qt makes on Windows is a shortcut file");
#endif
            ruta = carpeta.filePath(u"informe.txt"_qs);
            if (!QFile::link(destino.endsWith(u"origen") ? origen : comparar, ruta))
                QSKIP("this system cannot make symbolic links");
        } else if (destino != u"-") {
#ifdef Q_OS_UNIX
            ruta = carpeta.filePath(destino);
            if (destino == u"tuberia") {
                QCOMPARE(mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
                // a reader from the start, so that the program's open does not wait for one
                lector = open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NONBLOCK);
                QVERIFY(lector >= 0);
            } else if (mknod(QFile::encodeName(ruta).constData(), S_IFCHR | 0600, makedev(1, 3))
                != 0) {
                // only root makes device nodes, and only root could replace /dev/null
                ruta = u"/dev/null"_qs;
            }
#else
            QSKIP("named pipes and device nodes are POSIX");
#endif
        }
        const QByteArray modulos = LeerArchivo(origen) + LeerArchivo(comparar);

        const TSalida salida
            = Correr({ u"-o"_qs, ruta, u"-i"_qs, u"-l"_qs, u"1"_qs, origen, comparar });
        QCOMPARE(static_cast<int>(salida.Estado), estado);
        QCOMPARE(LeerArchivo(origen) + LeerArchivo(comparar), modulos);
        if (estado == ConError) {
            QCOMPARE(QString::fromUtf8(salida.Errores),
                Formatear(Constantes::Texto(Constantes::Msj::INFORMESOBREBIBLIA), { ruta }) + u'\n');
            QVERIFY(salida.Salida.isEmpty());
            QCOMPARE(QFileInfo(ruta).isSymLink(), destino.startsWith(u"enlace"));
            return;
        }
        QVERIFY(salida.Errores.isEmpty());
        if (destino == u"-") {
            QVERIFY(salida.Salida.contains(u"\nDOS: Génesis 1:1 es distinto\n"_qs.toUtf8()));
            QVERIFY(!QFileInfo::exists(u"-"_qs));
            return;
        }
        QVERIFY(salida.Salida.isEmpty());
#ifdef Q_OS_UNIX
        struct stat nodo {};
        QCOMPARE(stat(QFile::encodeName(ruta).constData(), &nodo), 0);
        QVERIFY(lector >= 0 ? S_ISFIFO(nodo.st_mode) : S_ISCHR(nodo.st_mode));
        if (lector >= 0) {
            QByteArray leido;
            char bufer[4096];
            for (ssize_t n; (n = read(lector, bufer, sizeof bufer)) > 0;)
                leido.append(bufer, n);
            close(lector);
            QVERIFY(leido.startsWith("Informe de comparaci\xf3n de biblias e-Sword\r\n"));
            QVERIFY(leido.contains("\r\nDOS: G\xe9nesis 1:1 es distinto\r\n"));
        }
#endif
    }

    // A run that fails before its end (here a header text whose marker does not fit) leaves
    // the old report file as it was, and no other file beside it.
    void falloConservaElArchivo()
    {
        Constantes::FijarTexto(Constantes::Msj::CONTRALABIBLIA, u"Contra %d"_qs);
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(u"informe.txt"_qs);
        EscribirArchivo(ruta, "el informe de ayer");
        const TSalida salida = Correr({ u"-o"_qs, ruta, u"-i"_qs, Uno, Igual });
        QCOMPARE(salida.Estado, ConError);
        QVERIFY(salida.Errores.startsWith("Ocurri"));
        QCOMPARE(LeerArchivo(ruta), QByteArray("el informe de ayer"));
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files), QStringList { u"informe.txt"_qs });
    }

    // Standard output that takes nothing (a full disk): an error, told, not a report lost in
    // silence.
    void salidaEstandarLlena()
    {
        TSalidaLlena llena;
        QBuffer errores;
        errores.open(QIODevice::WriteOnly);
        const EstadoSalida estado
            = CompararDesdeLinea(Leer({ u"-i"_qs, Uno, Dos }), llena, errores);
        QCOMPARE(estado, ConError);
        QCOMPARE(QString::fromUtf8(errores.data()),
            u"No se puede escribir en la salida estándar: No space left on device\n"_qs);
    }

    // The program's own standard output: a full device is an error, told; a reader that went
    // away (SIGPIPE ignored, as a parent process may leave it) ends the run without a word.
    void salidaEstandarDelPrograma_data()
    {
        QTest::addColumn<bool>("lleno");
        QTest::newRow("/dev/full") << true;
        QTest::newRow("tubería cerrada") << false;
    }

    void salidaEstandarDelPrograma()
    {
#ifndef Q_OS_UNIX
        QSKIP("/dev/full and SIGPIPE are POSIX");
#else
        QFETCH(bool, lleno);
        QProcess cli;
        if (lleno) {
            cli.setStandardOutputFile(u"/dev/full"_qs);
        } else {
            cli.setChildProcessModifier([] {
                int tuberia[2];
                if (pipe(tuberia) == 0) {
                    close(tuberia[0]);
                    dup2(tuberia[1], STDOUT_FILENO);
                }
                signal(SIGPIPE, SIG_IGN);
            });
        }
        cli.start(QStringLiteral(QUELVARO_CLI), { u"-i"_qs, Uno, Dos });
        QVERIFY(cli.waitForFinished(60'000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 2);
        const QString errores = QString::fromUtf8(cli.readAllStandardError());
        const QString comienzo = u"No se puede escribir en la salida estándar: "_qs;
        if (lleno) // the system's reason follows, in the program's language
            QVERIFY2(errores.startsWith(comienzo) && errores.size() > comienzo.size() + 1,
                qPrintable(errores));
        else
            QCOMPARE(errores, QString());
#endif
    }

    // Ctrl+C while the run writes its report: the report ends with the cancel line and the
    // elapsed time, never with "No hubo diferencias", and the status is 130.
    void canceladaConCtrlC()
    {
#ifndef Q_OS_UNIX
        QSKIP("signals are sent here the POSIX way");
#else
        // A description of two megabytes, in the header, fills the pipe: the run waits in its
        // header until it is read, so the signal comes before its first chapter, whatever the
        // machine's speed.
        TModuloPrueba larga = Modulo(u"LAR"_qs, u"a"_qs);
        larga.Descripcion = QString(2 * 1024 * 1024, u'x');
        const QString origen = Carpeta.filePath(u"descripcion-larga.bblx"_qs);
        EscribirBblx(origen, larga);
        QProcess cli;
        cli.start(QStringLiteral(QUELVARO_CLI), { origen, Igual });
        QVERIFY(cli.waitForReadyRead(60'000));
        kill(static_cast<pid_t>(cli.processId()), SIGINT);
        QVERIFY(cli.waitForFinished(60'000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 130);
        const QStringList lineas = QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n');
        QCOMPARE(lineas.mid(lineas.size() - 5, 3),
            (QStringList { QString(), TextoCancelacion, QString() }));
        QVERIFY(lineas.at(lineas.size() - 2).startsWith(u"El proceso de comparación tardó: "_qs));
        QVERIFY(!lineas.contains(TextoIguales));
        QCOMPARE(cli.readAllStandardError(), QByteArray());
#endif
    }

    // Ctrl+C while a module opens (here while its password file, a pipe, waits for its line):
    // no comparison starts, nothing is written, the status is 130.
    void canceladaAlAbrir()
    {
#ifndef Q_OS_UNIX
        QSKIP("named pipes are POSIX");
#else
        const QString protegida = Carpeta.filePath(u"protegida-al-abrir.bbl"_qs);
        EscribirBbl(protegida, Modulo(u"PR1"_qs, u"a"_qs), u"primera"_qs);
        const QString clave = Carpeta.filePath(u"clave-tuberia"_qs);
        QFile::remove(clave);
        QCOMPARE(mkfifo(QFile::encodeName(clave).constData(), 0600), 0);
        QProcess cli;
        cli.start(QStringLiteral(QUELVARO_CLI), { u"--clave-origen"_qs, clave, protegida, Dos });
        // a writer opens the pipe without waiting once the program has opened it to read
        int escritor = -1;
        const QDeadlineTimer plazo(60'000);
        while ((escritor = open(QFile::encodeName(clave).constData(), O_WRONLY | O_NONBLOCK)) < 0
            && !plazo.hasExpired())
            QThread::msleep(10);
        QVERIFY(escritor >= 0);
        kill(static_cast<pid_t>(cli.processId()), SIGINT);
        QCOMPARE(write(escritor, "primera\n", 8), 8);
        close(escritor);
        QVERIFY(cli.waitForFinished(60'000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 130);
        QCOMPARE(cli.readAllStandardOutput(), QByteArray());
        QCOMPARE(cli.readAllStandardError(), QByteArray());
#endif
    }

    // A module in WAL mode whose -wal another program left without its -shm, alone in its
    // folder: it is read through a private copy in the temporary folder.
    QString ModuloWalSinShm()
    {
        const QString escrito = Carpeta.filePath(u"wal-escritor.bblx"_qs);
        const QString modulo = Carpeta.filePath(u"wal/modulo.bblx"_qs);
        if (QFile::exists(modulo))
            return modulo;
        QDir(Carpeta.path()).mkdir(u"wal"_qs);
        QFile::copy(Uno, escrito);
        sqlite3* base = nullptr;
        sqlite3_open_v2(
            QFile::encodeName(escrito).constData(), &base, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(base,
            "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
            "UPDATE Bible SET Scripture = 'cambiado' WHERE Book = 1",
            nullptr, nullptr, nullptr);
        // the files as they lie while that program still has the module open
        QFile::copy(escrito, modulo);
        QFile::copy(escrito + u"-wal"_qs, modulo + u"-wal"_qs);
        sqlite3_close(base);
        return modulo;
    }

    // A kill or a closed terminal while the module compared against opens (here while its
    // password file, a pipe, waits for its line), once the origin's private copy is made: the
    // program ends by that signal, and the copy goes with it.
    void copiaPrivadaBorradaAlTerminar_data()
    {
        QTest::addColumn<int>("senal");
#ifdef Q_OS_UNIX
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
#endif
    }

    void copiaPrivadaBorradaAlTerminar()
    {
#ifndef Q_OS_UNIX
        QSKIP("signals and named pipes are POSIX");
#else
        QFETCH(int, senal);
        const QString modulo = ModuloWalSinShm();
        QVERIFY(QFile::exists(modulo + u"-wal"_qs));
        const QString clave = Carpeta.filePath(u"clave-copia"_qs);
        QFile::remove(clave);
        QCOMPARE(mkfifo(QFile::encodeName(clave).constData(), 0600), 0);
        QTemporaryDir temporal;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(u"TMPDIR"_qs, temporal.path());
        QProcess cli;
        cli.setProcessEnvironment(entorno);
        cli.start(QStringLiteral(QUELVARO_CLI),
            { u"--clave-comparar"_qs, clave, modulo, ComparadaConClave() });
        int escritor = -1;
        const QDeadlineTimer plazo(60'000);
        while ((escritor = open(QFile::encodeName(clave).constData(), O_WRONLY | O_NONBLOCK)) < 0
            && !plazo.hasExpired())
            QThread::msleep(10);
        QVERIFY(escritor >= 0);
        QVERIFY(ArchivosDebajo(temporal.path()).join(u' ').contains(u"modulo.bblx-wal"_qs));
        kill(static_cast<pid_t>(cli.processId()), senal);
        QVERIFY(cli.waitForFinished(60'000));
        close(escritor);
        QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
        QCOMPARE(ArchivosDebajo(temporal.path()), QStringList());
#endif
    }

    // At start the program removes the copies of a process that is gone (a crash, a kill
    // from which nothing could be done), and leaves those of a running one and every file
    // it did not make.
    void copiasAbandonadasBorradasAlEmpezar()
    {
#ifndef Q_OS_UNIX
        QSKIP("the folder's name here is the POSIX one");
#else
        QTemporaryDir temporal;
        const QDir copias(temporal.filePath(u"quelvaro-copias-%1"_qs.arg(geteuid())));
        QVERIFY(copias.mkpath(u"."_qs));
        QProcess ido;
        ido.start(QStringLiteral(QUELVARO_CLI), { u"--version"_qs });
        QVERIFY(ido.waitForStarted());
        const QString muerto = QString::number(ido.processId());
        QVERIFY(ido.waitForFinished());
        const QString vivo = QString::number(QCoreApplication::applicationPid());
        for (const QString& carpeta :
            { muerto + u"-aB3xYz"_qs, vivo + u"-Qw9ErT"_qs, muerto + u"-otra"_qs }) {
            QVERIFY(copias.mkdir(carpeta));
            EscribirArchivo(copias.filePath(carpeta + u"/modulo.bblx"_qs), "copia");
        }
        EscribirArchivo(copias.filePath(muerto + u"-zZ9zZ9.txt"_qs), "ajeno");
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(u"TMPDIR"_qs, temporal.path());
        QProcess cli;
        cli.setProcessEnvironment(entorno);
        cli.start(QStringLiteral(QUELVARO_CLI), { Uno, Dos });
        QVERIFY(cli.waitForFinished(60'000));
        QCOMPARE(cli.exitCode(), int(ConDiferencias));
        QStringList quedan = ArchivosDebajo(copias.path());
        quedan.sort();
        QStringList esperados { vivo + u"-Qw9ErT/modulo.bblx"_qs, muerto + u"-otra/modulo.bblx"_qs,
            muerto + u"-zZ9zZ9.txt"_qs };
        esperados.sort();
        QCOMPARE(quedan, esperados);
#endif
    }

    // The password question on a terminal: Ctrl+C breaks it off and cancels (130); Ctrl+\ and
    // a kill end the program as they would anywhere; the terminal gets its echo back on every
    // way out.
    void preguntaDeClaveInterrumpida_data()
    {
        QTest::addColumn<QByteArray>("teclas"); // empty: the signal is sent from outside
        QTest::addColumn<int>("senal"); // that ends the program; 0: it ends with status 130
#ifdef Q_OS_UNIX
        QTest::newRow("Ctrl+C") << QByteArray("\x03") << 0;
        QTest::newRow("Ctrl+\\") << QByteArray("\x1c") << int(SIGQUIT);
        QTest::newRow("SIGTERM") << QByteArray() << int(SIGTERM);
        QTest::newRow("SIGHUP") << QByteArray() << int(SIGHUP);
#endif
    }

    void preguntaDeClaveInterrumpida()
    {
#ifndef Q_OS_UNIX
        QSKIP("pseudo-terminals are POSIX");
#else
        QFETCH(QByteArray, teclas);
        QFETCH(int, senal);
        TTerminalPrueba terminal;
        if (!terminal.Iniciar(QStringLiteral(QUELVARO_CLI), { Uno, ComparadaConClave() },
                Carpeta.filePath(u"salida.txt"_qs), Carpeta.filePath(u"errores.txt"_qs)))
            QSKIP("no pseudo-terminal on this system");
        QVERIFY(terminal.Esperar("Contrase"));
        QVERIFY(terminal.EsperarEco(false));
        if (teclas.isEmpty())
            terminal.EnviarSenal(senal);
        else
            terminal.Teclear(teclas);
        QVERIFY2(terminal.Terminar(), terminal.Pantalla.constData());
        if (senal == 0) {
            QVERIFY(WIFEXITED(terminal.Estado));
            QCOMPARE(WEXITSTATUS(terminal.Estado), 130);
            QCOMPARE(LeerArchivo(Carpeta.filePath(u"errores.txt"_qs)), QByteArray());
        } else {
            QVERIFY(WIFSIGNALED(terminal.Estado));
            QCOMPARE(WTERMSIG(terminal.Estado), senal);
        }
        QVERIFY(terminal.EcoActivo());
#endif
    }

    // A wrong password typed three times on the terminal: no fourth question; the module
    // stays closed, with the message, status 2.
    void tresClavesIncorrectas()
    {
#ifndef Q_OS_UNIX
        QSKIP("pseudo-terminals are POSIX");
#else
        const QString comparada = ComparadaConClave();
        const QString errores = Carpeta.filePath(u"errores.txt"_qs);
        TTerminalPrueba terminal;
        if (!terminal.Iniciar(QStringLiteral(QUELVARO_CLI), { Uno, comparada },
                Carpeta.filePath(u"salida.txt"_qs), errores))
            QSKIP("no pseudo-terminal on this system");
        for (int vez = 1; vez <= 3; ++vez) {
            QVERIFY(terminal.Esperar("Contrase", vez));
            QVERIFY(terminal.EsperarEco(false));
            terminal.Teclear("mala\n");
        }
        QVERIFY2(terminal.Terminar(), terminal.Pantalla.constData());
        QVERIFY(WIFEXITED(terminal.Estado));
        QCOMPARE(WEXITSTATUS(terminal.Estado), 2);
        QCOMPARE(terminal.Pantalla.count("Contrase"), 3);
        QCOMPARE(QString::fromUtf8(LeerArchivo(errores)),
            comparada + u": La contraseña es incorrecta\n"_qs);
        QVERIFY(terminal.EcoActivo());
#endif
    }
};

QTEST_GUILESS_MAIN(TestLinea)
#include "test_linea.moc"
