// The report exported with the verse texts by the command line: each format read back by a
// reader of its own (Qt's JSON reader, an RFC 4180 reader, Python's html.parser) holds every
// finding of the report with both texts, as the verse view shows them.
#include "BaseSqlitePrueba.h"
#include "LecturaExportacion.h"
#include "ModuloPrueba.h"
#include "cli/ComparacionLinea.h"
#include "texts/Constantes.h"
#include "texts/Formato.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

TVersiculoPrueba V(int libro, int capitulo, int versiculo, const QString& texto)
{
    return { libro, capitulo, versiculo, texto };
}

QByteArray LeerArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

struct TSalida {
    EstadoSalida Estado;
    QByteArray Salida;
    QByteArray Errores;
};

TSalida Correr(const QStringList& argumentos)
{
    QBuffer salida;
    QBuffer errores;
    salida.open(QIODevice::WriteOnly);
    errores.open(QIODevice::WriteOnly);
    const EstadoSalida estado = CompararDesdeLinea(
        LeerOpcionesLinea(QStringList { u"quelvaro-cli"_qs } + argumentos), salida, errores);
    return { estado, salida.data(), errores.data() };
}

// The lines of a report that tell a finding: they begin with a module's abbreviation.
QStringList LineasHallazgo(const QByteArray& informe)
{
    QStringList lineas;
    for (const QString& linea : QString::fromUtf8(informe).split(u'\n')) {
        if (linea.startsWith(u"UNO: ") || linea.startsWith(u"DOS: "))
            lineas.append(linea);
    }
    return lineas;
}

// A JSON value as the CSV table holds it.
QString ComoCsv(const QJsonValue& valor)
{
    if (valor.isDouble())
        return QString::number(valor.toInteger());
    return valor.toString();
}

// Standard output that gets Ctrl+C at the first byte written to it.
class TSalidaInterrumpida : public QBuffer {
protected:
    qint64 writeData(const char* datos, qint64 cantidad) override
    {
        if (!Interrumpida) {
            Interrumpida = true;
            std::raise(SIGINT);
        }
        return QBuffer::writeData(datos, cantidad);
    }

private:
    bool Interrumpida = false;
};

const QString TextoComillas = u"Él dijo: \"sí, señor\",\ny se fue <a href=x> & </td>"_qs;

} // namespace

class TestExportacion : public QObject {
    Q_OBJECT

    QTemporaryDir Carpeta;
    QString Uno;
    QString Dos;

    // The findings of the JSON export of `argumentos`.
    QJsonObject Json(const QStringList& argumentos)
    {
        const TSalida salida = Correr(QStringList { u"--exportar"_qs, u"json"_qs } + argumentos);
        QJsonParseError error {};
        const QJsonDocument documento = QJsonDocument::fromJson(salida.Salida, &error);
        if (error.error != QJsonParseError::NoError)
            qWarning("%s at %d", qPrintable(error.errorString()), error.offset);
        return documento.object();
    }

private slots:
    void initTestCase()
    {
        // DOS words 1:1 otherwise, holds another 1:2, blanks 1:3, lacks 1:4 and Génesis 2, and
        // holds 1:5 twice.
        TModuloPrueba uno;
        uno.Abreviatura = u"UNO"_qs;
        uno.Descripcion = u"Biblia Ω uno"_qs;
        uno.Versiculos = { V(1, 1, 1, u"Dijo Dios: Sea la luz."_qs), V(1, 1, 2, TextoComillas),
            V(1, 1, 3, u"c"_qs), V(1, 1, 4, u"d"_qs), V(1, 1, 5, u"e"_qs), V(1, 2, 1, u"f"_qs),
            V(1, 2, 2, u"g"_qs) };
        TModuloPrueba dos;
        dos.Abreviatura = u"DOS"_qs;
        dos.Versiculos = { V(1, 1, 1, u"Y dijo Dios: Sea luz;"_qs),
            V(1, 1, 2, u"Él dijo: \"no, señor\""_qs), V(1, 1, 3, u""_qs), V(1, 1, 5, u"e"_qs),
            V(1, 1, 5, u"e"_qs) };
        Uno = Carpeta.filePath(u"uno.bblx"_qs);
        Dos = Carpeta.filePath(u"dos.bblx"_qs);
        EscribirBblx(Uno, uno);
        EscribirBblx(Dos, dos);
    }

    void init() { Constantes::RestaurarTextosIncorporados(); }

    // The JSON document: the run's options, both modules, and one finding for each finding line
    // of the report, in its order, with both texts; a text the module lacks is null.
    void json()
    {
        const QStringList argumentos { Uno, Dos };
        const QStringList lineas = LineasHallazgo(Correr(argumentos).Salida);
        const QJsonObject documento = Json(argumentos);
        const QJsonObject opciones = documento[u"opciones"].toObject();
        QVERIFY(opciones[u"porcentaje"].isNull());
        QCOMPARE(opciones[u"igualdad"].toBool(), true);
        QCOMPARE(opciones[u"ambos_sentidos"].toBool(), true);
        QCOMPARE(opciones[u"ignorar_formato"].toBool(), false);
        const QJsonObject origen = documento[u"modulos"][u"origen"].toObject();
        QCOMPARE(origen[u"ruta"].toString(), Uno);
        QCOMPARE(origen[u"abreviatura"].toString(), u"UNO"_qs);
        QCOMPARE(origen[u"descripcion"].toString(), u"Biblia Ω uno"_qs);
        QCOMPARE(documento[u"modulos"][u"comparar"][u"abreviatura"].toString(), u"DOS"_qs);
        QCOMPARE(documento[u"cancelada"].toBool(), false);

        const QJsonArray hallazgos = documento[u"hallazgos"].toArray();
        QCOMPARE(hallazgos.size(), lineas.size());
        QStringList tipos;
        for (const QJsonValue& hallazgo : hallazgos)
            tipos.append(hallazgo[u"tipo"].toString());
        QCOMPARE(tipos,
            (QStringList { u"distinto"_qs, u"distinto"_qs, u"en_blanco"_qs, u"distinto"_qs,
                u"versiculo_inexistente"_qs, u"duplicado"_qs, u"capitulo_inexistente"_qs,
                u"distinto"_qs, u"distinto"_qs, u"distinto"_qs }));
        const QJsonObject primero = hallazgos[0].toObject();
        QCOMPARE(primero[u"pasada"].toInt(), 1);
        QCOMPARE(primero[u"libro"].toInt(), 1);
        QCOMPARE(primero[u"nombre_libro"].toString(), u"Génesis"_qs);
        QCOMPARE(primero[u"capitulo"].toInt(), 1);
        QCOMPARE(primero[u"versiculo"].toInt(), 1);
        QVERIFY(primero[u"porcentaje"].isNull());
        QCOMPARE(primero[u"texto_origen"].toString(), u"Dijo Dios: Sea la luz."_qs);
        QCOMPARE(primero[u"texto_comparar"].toString(), u"Y dijo Dios: Sea luz;"_qs);
        QCOMPARE(hallazgos[1][u"texto_origen"].toString(), TextoComillas);
        QCOMPARE(hallazgos[2][u"texto_comparar"].toString(), QString());
        QVERIFY(!hallazgos[2][u"texto_comparar"].isNull());
        QCOMPARE(hallazgos[4][u"texto_origen"].toString(), u"d"_qs);
        QVERIFY(hallazgos[4][u"texto_comparar"].isNull());
        QCOMPARE(hallazgos[5][u"texto_origen"].toString(), u"e"_qs);
        QCOMPARE(hallazgos[5][u"texto_comparar"].toString(), u"e"_qs);
        QCOMPARE(hallazgos[6][u"texto_origen"].toString(), u"2:1 f\n2:2 g"_qs);
        QVERIFY(hallazgos[6][u"texto_comparar"].isNull());
        QVERIFY(hallazgos[6][u"versiculo"].toInt() == 0 && hallazgos[6][u"porcentaje"].isNull());
        // the reverse pass, where DOS is the origin
        QCOMPARE(hallazgos[7][u"pasada"].toInt(), 2);
        QCOMPARE(hallazgos[7][u"texto_origen"].toString(), u"Y dijo Dios: Sea luz;"_qs);
        QCOMPARE(hallazgos[7][u"texto_comparar"].toString(), u"Dijo Dios: Sea la luz."_qs);
    }

    // The CSV table: a row of field names and one row per finding, with the JSON document's
    // values; a text holding a comma, a quote or a line break comes back whole.
    void csv()
    {
        const QStringList argumentos { Uno, Dos };
        const QJsonArray hallazgos = Json(argumentos)[u"hallazgos"].toArray();
        const TSalida salida = Correr(QStringList { u"--exportar"_qs, u"csv"_qs } + argumentos);
        QCOMPARE(salida.Estado, ConDiferencias);
        const std::optional<QList<QStringList>> filas = LeerCsv(salida.Salida);
        QVERIFY(filas);
        QCOMPARE(filas->first(),
            (QStringList { u"pasada"_qs, u"tipo"_qs, u"libro"_qs, u"nombre_libro"_qs,
                u"capitulo"_qs, u"versiculo"_qs, u"porcentaje"_qs, u"texto_origen"_qs,
                u"texto_comparar"_qs }));
        QCOMPARE(filas->size(), hallazgos.size() + 1);
        for (qsizetype i = 0; i < hallazgos.size(); ++i) {
            QStringList esperada;
            for (const QString& campo : filas->first())
                esperada.append(ComoCsv(hallazgos[i][campo]));
            QCOMPARE(filas->at(i + 1), esperada);
        }
    }

    // How a text is written in the table: quoted only when it must be, its quotes doubled.
    void comillasCsv_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("escrito");
        QTest::newRow("sencillo") << u"Sea la luz"_qs << QByteArray(",Sea la luz,");
        QTest::newRow("coma") << u"luz, y fue"_qs << QByteArray(",\"luz, y fue\",");
        QTest::newRow("comillas") << u"dijo \"sea\""_qs << QByteArray(",\"dijo \"\"sea\"\"\",");
        QTest::newRow("salto de línea") << u"uno\ndos"_qs << QByteArray(",\"uno\ndos\",");
        QTest::newRow("CR LF") << u"uno\r\ndos"_qs << QByteArray(",\"uno\r\ndos\",");
        QTest::newRow("todo") << u"\"a\",\nb"_qs << QByteArray(",\"\"\"a\"\",\nb\",");
    }

    void comillasCsv()
    {
        QFETCH(QString, texto);
        QFETCH(QByteArray, escrito);
        TModuloPrueba uno;
        uno.Abreviatura = u"UNO"_qs;
        uno.Versiculos = { V(1, 1, 1, texto) };
        TModuloPrueba dos;
        dos.Abreviatura = u"DOS"_qs;
        dos.Versiculos = { V(1, 1, 1, u"otro"_qs) };
        QTemporaryDir carpeta;
        EscribirBblx(carpeta.filePath(u"uno.bblx"_qs), uno);
        EscribirBblx(carpeta.filePath(u"dos.bblx"_qs), dos);
        const TSalida salida = Correr({ u"--exportar"_qs, u"csv"_qs, u"-i"_qs,
            carpeta.filePath(u"uno.bblx"_qs), carpeta.filePath(u"dos.bblx"_qs) });
        QVERIFY2(salida.Salida.contains(escrito + "otro\r\n"), salida.Salida.constData());
        const std::optional<QList<QStringList>> filas = LeerCsv(salida.Salida);
        QVERIFY(filas);
        QCOMPARE(filas->size(), 2);
        QCOMPARE(filas->at(1).at(7), texto);
        QCOMPARE(filas->at(1).at(8), u"otro"_qs);
    }

    // The HTML page, as Python's parser reads it: no file outside it, the report's header,
    // the counts, and each finding under its report line with both texts, the words only one
    // module has marked on its side.
    void html()
    {
        SALTAR_SIN_PYTHON();
        const QStringList argumentos { Uno, Dos };
        const TSalida informe = Correr(argumentos);
        const QJsonArray hallazgos = Json(argumentos)[u"hallazgos"].toArray();
        const QString ruta = Carpeta.filePath(u"informe.html"_qs);
        const TSalida salida = Correr(
            QStringList { u"--exportar"_qs, u"html"_qs, u"-o"_qs, ruta } + argumentos);
        QCOMPARE(salida.Estado, ConDiferencias);
        QVERIFY(salida.Salida.isEmpty());
        QString error;
        const QJsonObject pagina = LeerHtml(ruta, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QStringList lineasInforme = QString::fromUtf8(informe.Salida).split(u'\n');
        QStringList encabezado;
        for (const QJsonValue& linea : pagina[u"encabezado"].toArray())
            encabezado.append(linea.toString());
        QCOMPARE(encabezado, lineasInforme.mid(0, encabezado.size()));
        QVERIFY(encabezado.contains(u"Se encontró:"_qs));
        const QJsonArray totales = pagina[u"totales"].toArray();
        QCOMPARE(totales[0].toArray(), (QJsonArray { u"Hallazgos"_qs, u"DOS"_qs, u"UNO"_qs }));
        QCOMPARE(totales[1].toArray(), (QJsonArray { u"Todos"_qs, u"7"_qs, u"3"_qs }));

        const QJsonArray secciones = pagina[u"hallazgos"].toArray();
        const QStringList lineas = LineasHallazgo(informe.Salida);
        QCOMPARE(secciones.size(), lineas.size());
        QCOMPARE(secciones.size(), hallazgos.size());
        for (qsizetype i = 0; i < secciones.size(); ++i) {
            const QJsonObject seccion = secciones[i].toObject();
            QCOMPARE(seccion[u"linea"].toString(), lineas.at(i));
            for (const char* lado : { "origen", "comparar" }) {
                const QJsonValue texto = hallazgos[i][QStringLiteral("texto_") + QString::fromLatin1(lado)];
                const QString clase = seccion[QStringLiteral("clase_") + QString::fromLatin1(lado)].toString();
                if (texto.isNull())
                    QCOMPARE(clase, u"ausente"_qs);
                else if (texto.toString().isEmpty())
                    QCOMPARE(clase, u"blanco"_qs);
                else
                    QCOMPARE(seccion[QString::fromLatin1(lado)].toString(), texto.toString());
            }
        }
        const QJsonObject primero = secciones[0].toObject();
        QCOMPARE(primero[u"quitado"].toArray(), (QJsonArray { u"Dijo"_qs, u"la "_qs, u"."_qs }));
        QCOMPARE(primero[u"agregado"].toArray(), (QJsonArray { u"Y dijo"_qs, u";"_qs }));
        // the reverse pass puts DOS on the left, its words the removed ones
        const QJsonObject inverso = secciones[7].toObject();
        QCOMPARE(inverso[u"linea"].toString(), u"UNO: Génesis 1:1 es distinto"_qs);
        QCOMPARE(inverso[u"quitado"].toArray(), (QJsonArray { u"Y dijo"_qs, u";"_qs }));
        QVERIFY(!LeerArchivo(ruta).startsWith("\xEF\xBB\xBF"));
    }

    // With -f the texts are those a reader sees, and with a difference ignored the marks are
    // on the texts as compared: as the verse view and --detalle show them.
    void textosComoSeEscriben()
    {
        TModuloPrueba uno;
        uno.Abreviatura = u"UNO"_qs;
        uno.Versiculos = { V(1, 1, 1, uR"(\b\cf10 La LUZ\b0\cf0\line Y dijo Dios\up12 3\up0 )"_qs) };
        TModuloPrueba dos;
        dos.Abreviatura = u"DOS"_qs;
        dos.Versiculos = { V(1, 1, 1, u"la luz y habló Dios."_qs) };
        const QString rutaUno = Carpeta.filePath(u"formato-uno.bblx"_qs);
        const QString rutaDos = Carpeta.filePath(u"formato-dos.bblx"_qs);
        EscribirBblx(rutaUno, uno);
        EscribirBblx(rutaDos, dos);
        const QStringList argumentos { u"-f"_qs, u"--ignorar-mayusculas"_qs, u"-i"_qs, rutaUno,
            rutaDos };
        // the markup goes, the letter case stays
        const QJsonArray hallazgos = Json(argumentos)[u"hallazgos"].toArray();
        QCOMPARE(hallazgos.size(), 1);
        QCOMPARE(hallazgos[0][u"texto_origen"].toString(), u"La LUZ Y dijo Dios"_qs);
        QCOMPARE(hallazgos[0][u"texto_comparar"].toString(), u"la luz y habló Dios."_qs);
        SALTAR_SIN_PYTHON();
        const QString ruta = Carpeta.filePath(u"formato.html"_qs);
        QCOMPARE(Correr(QStringList { u"--exportar"_qs, u"html"_qs, u"-o"_qs, ruta } + argumentos)
                     .Estado,
            ConDiferencias);
        QString error;
        const QJsonObject seccion = LeerHtml(ruta, error)[u"hallazgos"][0].toObject();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // the words that differ only in letter case are not marked
        QCOMPARE(seccion[u"quitado"].toArray(), (QJsonArray { u"dijo"_qs }));
        QCOMPARE(seccion[u"agregado"].toArray(), (QJsonArray { u"habló"_qs, u"."_qs }));
    }

    // A verse that is only a byte-order mark against a blank one, and 41 FF 42 against
    // 41 FE 42: every output shows two different texts, as they were compared.
    void caracteresOcultos_data()
    {
        QTest::addColumn<QStringList>("opciones");
        QTest::addColumn<QStringList>("contiene");
        const std::pair<QStringList, QStringList> salidas[] = {
            { { u"--exportar"_qs, u"json"_qs },
                { uR"("texto_origen": "\ufeff", "texto_comparar": "")"_qs,
                    uR"("texto_origen": "A\udcffB", "texto_comparar": "A\udcfeB")"_qs } },
            { { u"--exportar"_qs, u"csv"_qs }, { u",⟨FEFF⟩,\r\n"_qs, u",A⟨FF⟩B,A⟨FE⟩B\r\n"_qs } },
            { { u"--exportar"_qs, u"html"_qs },
                { uR"(<span class="oculto">⟨FEFF⟩</span>)"_qs,
                    uR"(<del><span class="oculto">⟨FF⟩</span></del>)"_qs,
                    uR"(<ins><span class="oculto">⟨FE⟩</span></ins>)"_qs } },
            { { u"-D"_qs }, { u"\n  [-\\uFEFF-]\n"_qs, u"\n  A[-\\xFF-]{+\\xFE+}B\n"_qs } },
        };
        for (const auto& [opciones, contiene] : salidas) {
            const QString nombre = opciones.last();
            QTest::addRow("%s", qPrintable(nombre)) << opciones << contiene;
            // the rules fold the texts as compared; what is shown stays as written
            QTest::addRow("%s con reglas", qPrintable(nombre))
                << opciones + QStringList { u"--ignorar-mayusculas"_qs, u"--ignorar-puntuacion"_qs }
                << contiene;
        }
    }
    void caracteresOcultos()
    {
        QFETCH(QStringList, opciones);
        QFETCH(QStringList, contiene);
        const auto modulo = [this](const QString& nombre, const QString& filas) {
            const QString ruta = Carpeta.filePath(nombre + u".bblx"_qs);
            QFile::remove(ruta);
            CrearArchivoSqlite(ruta,
                { u"CREATE TABLE Details (Description NVARCHAR(255), Abbreviation NVARCHAR(50), "
                  "Comments TEXT, Version TEXT, Apocrypha BOOL)"_qs,
                    u"INSERT INTO Details VALUES ('d', '%1', '', '1', 0)"_qs.arg(nombre.toUpper()),
                    u"CREATE TABLE Bible (Book INT, Chapter INT, Verse INT, Scripture TEXT)"_qs,
                    u"INSERT INTO Bible VALUES "_qs + filas,
                    u"CREATE INDEX BookChapterVerseIndex ON Bible (Book, Chapter, Verse)"_qs });
            return ruta;
        };
        const QString uno = modulo(u"uno"_qs,
            u"(1, 1, 1, CAST(X'EFBBBF' AS TEXT)), (1, 1, 2, CAST(X'41FF42' AS TEXT))"_qs);
        const QString dos
            = modulo(u"dos"_qs, u"(1, 1, 1, ''), (1, 1, 2, CAST(X'41FE42' AS TEXT))"_qs);
        const TSalida salida = Correr(opciones + QStringList { u"-i"_qs, uno, dos });
        QCOMPARE(salida.Estado, ConDiferencias);
        const QString texto = QString::fromUtf8(salida.Salida);
        for (const QString& parte : contiene)
            QVERIFY2(texto.contains(parte), qPrintable(texto));
    }

    // A verse numbered 0 (a psalm's title) is one verse: its own text, its words marked.
    void versiculoCero()
    {
        TModuloPrueba uno;
        uno.Abreviatura = u"UNO"_qs;
        uno.Versiculos = { V(19, 3, 0, u"Salmo de David"_qs), V(19, 3, 1, u"a"_qs) };
        TModuloPrueba dos = uno;
        dos.Abreviatura = u"DOS"_qs;
        dos.Versiculos[0].Texto = u"Salmo de Asaf"_qs;
        const QString rutaUno = Carpeta.filePath(u"cero-uno.bblx"_qs);
        const QString rutaDos = Carpeta.filePath(u"cero-dos.bblx"_qs);
        EscribirBblx(rutaUno, uno);
        EscribirBblx(rutaDos, dos);
        const QStringList argumentos { u"-i"_qs, rutaUno, rutaDos };
        const QJsonArray hallazgos = Json(argumentos)[u"hallazgos"].toArray();
        QCOMPARE(hallazgos.size(), 1);
        QCOMPARE(hallazgos[0][u"versiculo"].toInt(), 0);
        QCOMPARE(hallazgos[0][u"texto_origen"].toString(), u"Salmo de David"_qs);
        QCOMPARE(hallazgos[0][u"texto_comparar"].toString(), u"Salmo de Asaf"_qs);
        SALTAR_SIN_PYTHON();
        const QString ruta = Carpeta.filePath(u"cero.html"_qs);
        Correr(QStringList { u"--exportar"_qs, u"html"_qs, u"-o"_qs, ruta } + argumentos);
        QString error;
        const QJsonObject seccion = LeerHtml(ruta, error)[u"hallazgos"][0].toObject();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(seccion[u"quitado"].toArray(), QJsonArray { u"David"_qs });
        QCOMPARE(seccion[u"agregado"].toArray(), QJsonArray { u"Asaf"_qs });
    }

    // The format must be one of the three, and --detalle has nothing to add to an export.
    void argumentosErroneos_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("error");
        QTest::newRow("formato") << QStringList { u"--exportar"_qs, u"xml"_qs }
                                 << Formatear(Constantes::Texto(Constantes::Msj::EXPORTARNOVALIDO),
                                        { u"xml"_qs });
        QTest::newRow("con detalle")
            << QStringList { u"--exportar"_qs, u"csv"_qs, u"-D"_qs }
            << Constantes::Texto(Constantes::Msj::EXPORTARCONDETALLE);
    }

    void argumentosErroneos()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, error);
        try {
            LeerOpcionesLinea(QStringList { u"quelvaro-cli"_qs } + argumentos + QStringList { Uno, Dos });
            QFAIL("no error raised");
        } catch (const ErrorQuelvaro& e) {
            QCOMPARE(e.mensaje(), error);
        }
    }

    // Ctrl+C never leaves part of what is written once the run is over on standard output,
    // which cannot be taken back: it is built whole before its first byte goes out, and a
    // Ctrl+C from then on no longer counts (here at that first byte): the output is that of a
    // run without it, and so is the status.
    void ctrlCAlEntregarElInforme_data()
    {
        QTest::addColumn<QStringList>("opciones");
        QTest::newRow("json") << QStringList { u"--exportar"_qs, u"json"_qs };
        QTest::newRow("csv") << QStringList { u"--exportar"_qs, u"csv"_qs };
        QTest::newRow("html") << QStringList { u"--exportar"_qs, u"html"_qs };
        QTest::newRow("detalle") << QStringList { u"-D"_qs };
    }

    void ctrlCAlEntregarElInforme()
    {
        QFETCH(QStringList, opciones);
        // far more than is written at once: every verse differs
        const QString largo = Carpeta.filePath(u"largo.bblx"_qs);
        const QString otro = Carpeta.filePath(u"otro-largo.bblx"_qs);
        if (!QFile::exists(largo)) {
            TModuloPrueba uno;
            uno.Abreviatura = u"UNO"_qs;
            TModuloPrueba dos;
            dos.Abreviatura = u"DOS"_qs;
            for (int capitulo = 1; capitulo <= 50; ++capitulo) {
                for (int versiculo = 1; versiculo <= 40; ++versiculo) {
                    const QString texto = u"En el capítulo %1, versículo %2, dijo Dios lo que "
                                          u"dijo, y así fue, según %3"_qs.arg(capitulo)
                                              .arg(versiculo);
                    uno.Versiculos.append(V(1, capitulo, versiculo, texto.arg(u"el origen"_qs)));
                    dos.Versiculos.append(V(1, capitulo, versiculo, texto.arg(u"la otra"_qs)));
                }
            }
            EscribirBblx(largo, uno);
            EscribirBblx(otro, dos);
        }
        const QStringList argumentos = opciones + QStringList { largo, otro };
        const TSalida sinInterrumpir = Correr(argumentos);
        QCOMPARE(sinInterrumpir.Estado, ConDiferencias);
        QVERIFY(sinInterrumpir.Salida.size() > 256 * 1024);

        TSalidaInterrumpida salida;
        QBuffer errores;
        salida.open(QIODevice::WriteOnly);
        errores.open(QIODevice::WriteOnly);
        const EstadoSalida estado = CompararDesdeLinea(
            LeerOpcionesLinea(QStringList { u"quelvaro-cli"_qs } + argumentos), salida, errores);
        QCOMPARE(errores.data(), QByteArray());
        QCOMPARE(estado, ConDiferencias);
        QCOMPARE(salida.data().count('\n'), sinInterrumpir.Salida.count('\n'));
        if (opciones.contains(u"json"_qs)) {
            QJsonParseError error {};
            const QJsonDocument documento = QJsonDocument::fromJson(salida.data(), &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(documento[u"hallazgos"].toArray().size(),
                QJsonDocument::fromJson(sinInterrumpir.Salida)[u"hallazgos"].toArray().size());
        }
    }

    // -o keeps its rules: never over a module, and an old file is replaced only by the export
    // of a run that reached its end.
    void destinoDeLaExportacion()
    {
        QTemporaryDir carpeta;
        const QString origen = carpeta.filePath(u"uno.bblx"_qs);
        QVERIFY(QFile::copy(Uno, origen));
        const QByteArray modulo = LeerArchivo(origen);
        const TSalida sobreModulo
            = Correr({ u"--exportar"_qs, u"html"_qs, u"-o"_qs, origen, origen, Dos });
        QCOMPARE(sobreModulo.Estado, ConError);
        QCOMPARE(QString::fromUtf8(sobreModulo.Errores),
            Formatear(Constantes::Texto(Constantes::Msj::INFORMESOBREBIBLIA), { origen }) + u'\n');
        QCOMPARE(LeerArchivo(origen), modulo);

        const QString ruta = carpeta.filePath(u"informe.json"_qs);
        QFile viejo(ruta);
        QVERIFY(viejo.open(QIODevice::WriteOnly));
        viejo.write("la exportación de ayer");
        viejo.close();
        Constantes::FijarTexto(Constantes::Msj::CONTRALABIBLIA, u"Contra %d"_qs);
        const TSalida fallida = Correr({ u"--exportar"_qs, u"json"_qs, u"-o"_qs, ruta, Uno, Dos });
        QCOMPARE(fallida.Estado, ConError);
        QVERIFY(fallida.Salida.isEmpty());
        QCOMPARE(LeerArchivo(ruta), u"la exportación de ayer"_qs.toUtf8());
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files),
            (QStringList { u"informe.json"_qs, u"uno.bblx"_qs }));

        Constantes::RestaurarTextosIncorporados();
        QCOMPARE(Correr({ u"--exportar"_qs, u"json"_qs, u"-o"_qs, ruta, Uno, Dos }).Estado,
            ConDiferencias);
        QVERIFY(QJsonDocument::fromJson(LeerArchivo(ruta)).isObject());
    }
};

QTEST_GUILESS_MAIN(TestExportacion)
#include "test_exportacion.moc"
