#include "BaseSqlitePrueba.h"
#include "ModuloPrueba.h"
#include "PreguntasFalsas.h"
#include "modules/CompararBiblias.h"
#include "modules/IndiceVersiculos.h"
#include "modules/LectorSqlite.h"
#include "modules/VersiculosGrupo.h"
#include "texts/Errores.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A module of the statements given, with a Bible of integer keys unless they make their own.
std::unique_ptr<ILectorModulo> Abrir(const QString& ruta, QStringList sentencias)
{
    if (!sentencias.join(u' ').contains(u"TABLE Bible"_s))
        sentencias.append(
            u"CREATE TABLE Bible (Book INT, Chapter INT, Verse INT, Scripture TEXT)"_s);
    QFile::remove(ruta);
    CrearArchivoSqlite(ruta, sentencias);
    return AbrirLectorModulo(TFormatoBiblia::fbESword9, ruta, {});
}

// Verse rows as a reader gives them, stored in the order given: keys are whole numbers, text,
// reals or NULL (an invalid QVariant), as modules may hold them.
TVersiculos Versiculos(const QVector<QVariantList>& filas)
{
    auto tabla = std::make_shared<TFilasModulo>(
        QStringList { u"Book"_s, u"Chapter"_s, u"Verse"_s, u"Scripture"_s }, false);
    for (const QVariantList& fila : filas) {
        for (const QVariant& valor : fila) {
            if (!valor.isValid()) {
                tabla->AgregarCelda(TCelda());
            } else if (valor.typeId() == QMetaType::Int) {
                tabla->AgregarCelda(TCelda::DeEntero(valor.toInt()));
            } else if (valor.typeId() == QMetaType::Double) {
                tabla->AgregarCelda(TCelda::DeReal(valor.toDouble()));
            } else {
                const QByteArray texto = valor.toString().toUtf8();
                tabla->AgregarBytes(TTipoDato::Texto, texto.constData(), qint32(texto.size()));
            }
        }
    }
    return TVersiculos(tabla);
}

// The texts of the rows of a range of the verse order.
QStringList Textos(const TVersiculos& versiculos, TRango rango)
{
    QStringList textos;
    for (qsizetype posicion = rango.Desde; posicion < rango.Hasta; ++posicion)
        textos.append(DatoDeFilas(*versiculos.Tabla, versiculos.Orden.Fila(posicion), ColumnaTexto)
                          .ComoTexto());
    return textos;
}

} // namespace

class TestLectores : public QObject {
    Q_OBJECT

    QTemporaryDir Carpeta;

    QString Ruta(const QString& nombre) const { return Carpeta.filePath(nombre); }

private slots:
    void conversiones_data()
    {
        QTest::addColumn<QString>("valor"); // an SQL literal
        QTest::addColumn<QString>("texto"); // empty marks a conversion error
        QTest::addColumn<int>("entero"); // -999 marks a conversion error
        QTest::addColumn<int>("booleano"); // -1 marks a conversion error
        QTest::newRow("null") << u"NULL"_s << QString() << -999 << -1;
        QTest::newRow("texto vacio") << u"''"_s << u"\x01"_s << -999 << -1;
        QTest::newRow("entero") << u"42"_s << u"42"_s << 42 << 1;
        QTest::newRow("cero") << u"0"_s << u"0"_s << 0 << 0;
        QTest::newRow("real") << u"2.6"_s << u"2.6"_s << 3 << 1;
        QTest::newRow("texto numero") << u"'12'"_s << u"12"_s << 12 << 1;
        QTest::newRow("texto true") << u"'TRUE'"_s << u"TRUE"_s << -999 << 1;
        QTest::newRow("texto false") << u"'false'"_s << u"false"_s << -999 << 0;
        QTest::newRow("blob") << u"x'6162'"_s << QString() << -999 << -1;
    }

    // A Details value read as text, integer and Boolean, as it is stored.
    void conversiones()
    {
        QFETCH(QString, valor);
        QFETCH(QString, texto);
        QFETCH(int, entero);
        QFETCH(int, booleano);
        const auto lector = Abrir(Ruta(u"conversiones.bblx"_s),
            { u"CREATE TABLE Details (Dato)"_s, u"INSERT INTO Details VALUES (%1)"_s.arg(valor) });
        const TDato dato = lector->Detalle(u"dato"_s);
        if (texto.isNull())
            QVERIFY_THROWS_EXCEPTION(ErrorConversion, dato.ComoTexto());
        else
            QCOMPARE(dato.ComoTexto(), texto == u"\x01"_s ? QString() : texto);
        if (entero == -999)
            QVERIFY_THROWS_EXCEPTION(ErrorConversion, dato.ComoEntero());
        else
            QCOMPARE(dato.ComoEntero(), entero);
        if (booleano == -1)
            QVERIFY_THROWS_EXCEPTION(ErrorConversion, dato.ComoBooleano());
        else
            QCOMPARE(dato.ComoBooleano(), booleano == 1);
    }

    // Texts compared as the walk compares verses: by their decoded characters, in UTF-8 or
    // UTF-16 modules alike, except that where either is not valid UTF-8 different bytes are
    // different texts.
    void mismoTextoYTextoVacio()
    {
        const QString valores = u"'Sí' as a, 'Sí' as b, 'sí' as c, cast(x'41ff' as text) as d, "
                                u"cast(x'41fe' as text) as e, '' as f, null as g, 12 as h, "
                                u"'12' as i, cast(x'6de173' as text) as j, "
                                u"cast(x'6de973' as text) as k, cast(x'41ff' as text) as l, "
                                u"'A' || char(65533) as m"_s;
        const auto utf8
            = Abrir(Ruta(u"utf8.bblx"_s), { u"CREATE TABLE Details AS SELECT "_s + valores });
        const auto utf16 = Abrir(Ruta(u"utf16.bblx"_s),
            { u"PRAGMA encoding = 'UTF-16le'"_s, u"CREATE TABLE Details AS SELECT "_s + valores });
        const auto campo
            = [&](const char16_t* nombre) { return utf8->Detalle(QString::fromUtf16(nombre)); };
        QVERIFY(campo(u"a").MismoTexto(campo(u"b")));
        QVERIFY(campo(u"a").MismoTexto(utf16->Detalle(u"a"_s)));
        QVERIFY(!campo(u"a").MismoTexto(campo(u"c")));
        QVERIFY(!campo(u"d").MismoTexto(campo(u"e"))); // both decode to "A" and U+FFFD
        QVERIFY(!campo(u"j").MismoTexto(campo(u"k"))); // "más" and "més" in Windows-1252
        QVERIFY(campo(u"d").MismoTexto(campo(u"l")));
        QVERIFY(!campo(u"d").MismoTexto(utf16->Detalle(u"m"_s)));
        QVERIFY(campo(u"h").MismoTexto(campo(u"i")));
        QVERIFY_THROWS_EXCEPTION(ErrorConversion, campo(u"a").MismoTexto(campo(u"g")));
        QVERIFY(campo(u"f").TextoVacio());
        QVERIFY(utf16->Detalle(u"f"_s).TextoVacio());
        QVERIFY(!campo(u"a").TextoVacio());
        QVERIFY_THROWS_EXCEPTION(ErrorConversion, campo(u"g").TextoVacio());
    }

    void detalleDesconocidoYRanuraVacia()
    {
        const auto lector
            = Abrir(Ruta(u"detalles.bblx"_s), { u"CREATE TABLE Details (Description TEXT)"_s });
        try {
            lector->Detalle(u"NoExiste"_s);
            QFAIL("an unknown field must raise");
        } catch (const ErrorBaseDatos& error) {
            QCOMPARE(error.mensaje(), u"Field 'NOEXISTE' not found"_s);
        }
        QVERIFY_THROWS_EXCEPTION(ErrorBaseDatos, lector->Detalle(u"Description"_s));
        TPreguntasFalsas preguntas;
        TCompararBiblias biblias(preguntas);
        QVERIFY_THROWS_EXCEPTION(ErrorBaseDatos, biblias.LectorOrigen());
    }

    // A MySword Bible: its Details read as e-Sword's, and the apocrypha, when Details does not
    // say, by whether Bible holds a book after the 66 of the canon.
    void mySword_data()
    {
        QTest::addColumn<bool>("columnaApocrifos");
        QTest::addColumn<QVariant>("apocrifos"); // the column's value
        QTest::addColumn<int>("ultimoLibro");
        QTest::addColumn<bool>("clavesTexto");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("sin columna, canonica") << false << QVariant() << 66 << false << false;
        QTest::newRow("sin columna, con Tobias") << false << QVariant() << 67 << false << true;
        QTest::newRow("sin columna, solo apocrifos") << false << QVariant() << 78 << false << true;
        // as text "7" sorts after "66": the books are read as numbers
        QTest::newRow("sin columna, claves de texto") << false << QVariant() << 7 << true << false;
        QTest::newRow("sin columna, claves de texto, con Tobias")
            << false << QVariant() << 67 << true << true;
        QTest::newRow("la columna manda: no") << true << QVariant(false) << 67 << false << false;
        QTest::newRow("la columna manda: si") << true << QVariant(true) << 66 << false << true;
    }

    void mySword()
    {
        QFETCH(bool, columnaApocrifos);
        QFETCH(QVariant, apocrifos);
        QFETCH(int, ultimoLibro);
        QFETCH(bool, clavesTexto);
        QFETCH(bool, esperado);
        TModuloPrueba modulo;
        modulo.Claves = clavesTexto ? TClavesPrueba::Texto : TClavesPrueba::Enteras;
        modulo.Descripcion = u"Reina-Valera de prueba"_s;
        modulo.Abreviatura = u"RVP"_s;
        modulo.Apocrifos = apocrifos;
        modulo.Versiculos = { { 40, 1, 1, u"<CM>a"_s }, { ultimoLibro, 1, 1, u"b"_s } };
        const QString ruta = Ruta(u"prueba.bbl.mybible"_s);
        QFile::remove(ruta);
        EscribirMySword(ruta, modulo, columnaApocrifos);
        TPreguntasFalsas preguntas;
        QCOMPARE(DeterminarFormatoBiblia(ruta, preguntas), TFormatoBiblia::fbMySword);
        QCOMPARE(DeterminarFormatoBiblia(u"x.MyBible"_s, preguntas), TFormatoBiblia::fbMySword);
        const auto lector = AbrirLectorModulo(TFormatoBiblia::fbMySword, ruta, {});
        QCOMPARE(lector->Detalle(u"Apocrypha"_s).ComoBooleano(), esperado);
        QCOMPARE(lector->Detalle(u"Abbreviation"_s).ComoTexto(), u"RVP"_s);
        QCOMPARE(lector->Detalle(u"Description"_s).ComoTexto(), u"Reina-Valera de prueba"_s);
        QCOMPARE(lector->Detalle(u"Title"_s).ComoTexto(), u"Reina-Valera de prueba"_s);
        QVERIFY(TieneLibro(*lector, ultimoLibro));
        const auto versiculos = lector->Versiculos({ 40 });
        QCOMPARE(Textos(*versiculos, { 0, 1 }), QStringList { u"<CM>a"_s });
        // read as e-Sword 9, a Details without the column fails as it always has
        if (!columnaApocrifos)
            QVERIFY_THROWS_EXCEPTION(ErrorBaseDatos,
                AbrirLectorModulo(TFormatoBiblia::fbESword9, ruta, {})->Detalle(u"Apocrypha"_s));
    }

    // Rows stored in no order, keys repeated far apart, held as text, NULL or real: each
    // lookup finds the rows of that book, chapter or verse, the first of them stored first.
    void indice_data()
    {
        QTest::addColumn<QVector<int>>("clave"); // book[, chapter[, verse]]
        QTest::addColumn<QStringList>("textos"); // the rows found, in verse order
        QTest::newRow("versiculo")
            << QVector { 5, 3, 2 } << QStringList { u"532"_s, u"532 otra"_s };
        QTest::newRow("capitulo") << QVector { 5, 3 }
                                  << QStringList { u"531"_s, u"532"_s, u"532 otra"_s };
        QTest::newRow("libro con un capitulo nulo")
            << QVector { 5 }
            << QStringList { u"5 nulo"_s, u"531"_s, u"532"_s, u"532 otra"_s, u"5 10 1"_s };
        QTest::newRow("capitulo sobre 255") << QVector { 5, 10 } << QStringList { u"5 10 1"_s };
        QTest::newRow("claves como texto") << QVector { 40, 2, 1 } << QStringList { u"texto"_s };
        QTest::newRow("clave real") << QVector { 41, 1, 1 } << QStringList { u"real"_s };
        QTest::newRow("libro ausente") << QVector { 6 } << QStringList();
        QTest::newRow("capitulo ausente") << QVector { 5, 4 } << QStringList();
    }

    void indice()
    {
        QFETCH(QVector<int>, clave);
        QFETCH(QStringList, textos);
        const TVersiculos versiculos = Versiculos({ { 5, 10, 1, u"5 10 1"_s },
            { 5, 3, 2, u"532"_s }, { u"40"_s, u" 2"_s, u"1"_s, u"texto"_s },
            { 5, QVariant(), 1, u"5 nulo"_s }, { 5, 3, 1, u"531"_s }, { 41.0, 1, 1, u"real"_s },
            { 5, 3, 2, u"532 otra"_s }, { u"cinco"_s, 3, 2, u"sin libro"_s } });
        const TIndiceVersiculos& indice = versiculos.Orden;
        const TRango rango = clave.size() == 1 ? indice.BuscarLibro(clave[0])
            : clave.size() == 2                ? indice.BuscarCapitulo(clave[0], clave[1])
                                : indice.BuscarVersiculo(clave[0], clave[1], clave[2]);
        QCOMPARE(Textos(versiculos, rango), textos);
    }

    // Random rows, stored in a random order, against a plain scan of them: every lookup finds
    // exactly the rows whose numbers match, in verse order, rows of one key as they were stored.
    void indiceContraUnaBusquedaSimple()
    {
        QRandomGenerator azar(2718);
        for (int vuelta = 0; vuelta < 40; ++vuelta) {
            QVector<QVariantList> filas;
            const int cantidad = 1 + int(azar.bounded(60));
            const auto numero = [&]() -> QVariant {
                switch (azar.bounded(12)) {
                case 0:
                    return QVariant();
                case 1:
                    return QString::number(1 + azar.bounded(4));
                case 2:
                    return u"uno"_s;
                default:
                    return 1 + int(azar.bounded(4));
                }
            };
            for (int i = 0; i < cantidad; ++i)
                filas.append({ numero(), numero(), numero(), QString::number(i) });
            const TVersiculos versiculos = Versiculos(filas);
            const TIndiceVersiculos& indice = versiculos.Orden;
            // the model: the numbers of each row read, the rows kept in the order stored
            const auto numeros = [&](qint32 fila) {
                QVector<std::optional<qint32>> n;
                for (int parte = 0; parte < 3; ++parte)
                    n.append(DatoDeFilas(*versiculos.Tabla, fila, parte).EnteroConvertible());
                return n;
            };
            QVector<qint32> almacenadas(filas.size());
            std::iota(almacenadas.begin(), almacenadas.end(), 0);
            std::stable_sort(almacenadas.begin(), almacenadas.end(),
                [&](qint32 a, qint32 b) { return numeros(a) < numeros(b); });
            for (int libro = 0; libro <= 5; ++libro) {
                for (int capitulo = 0; capitulo <= 5; ++capitulo) {
                    for (int versiculo = 0; versiculo <= 5; ++versiculo) {
                        const QVector<int> clave { libro, capitulo, versiculo };
                        for (int partes = 1; partes <= 3; ++partes) {
                            QStringList esperados;
                            for (const qint32 fila : almacenadas) {
                                const auto n = numeros(fila);
                                bool coincide = true;
                                for (int parte = 0; parte < partes; ++parte)
                                    coincide = coincide && n[parte] == clave[parte];
                                if (coincide)
                                    esperados.append(
                                        DatoDeFilas(*versiculos.Tabla, fila, ColumnaTexto)
                                            .ComoTexto());
                            }
                            const TRango rango = partes == 1 ? indice.BuscarLibro(libro)
                                : partes == 2 ? indice.BuscarCapitulo(libro, capitulo)
                                              : indice.BuscarVersiculo(libro, capitulo, versiculo);
                            if (Textos(versiculos, rango) != esperados)
                                QFAIL(qPrintable(
                                    u"round %1, key %2:%3:%4 of %5 parts: %6 / %7"_s.arg(vuelta)
                                        .arg(libro)
                                        .arg(capitulo)
                                        .arg(versiculo)
                                        .arg(partes)
                                        .arg(Textos(versiculos, rango).join(u','),
                                            esperados.join(u','))));
                        }
                    }
                }
            }
            // the walk's lookup, from each row it may stand on, lands where the search does
            for (qsizetype desde = 0; desde < indice.Cantidad(); ++desde) {
                for (int libro = 1; libro <= 4; ++libro) {
                    for (int capitulo = 1; capitulo <= 4; ++capitulo) {
                        for (int versiculo = 1; versiculo <= 4; ++versiculo) {
                            TVersiculosGrupo grupo(versiculos, { 1, 2, 3, 4 }, u"azar.bblx"_s);
                            for (qsizetype paso = 0; paso < desde; ++paso)
                                grupo.Siguiente();
                            const QString antes = grupo.FinDeDatos() ? QString()
                                                                     : grupo.Texto().ComoTexto();
                            const QStringList hallados = Textos(versiculos,
                                indice.BuscarVersiculo(libro, capitulo, versiculo));
                            const bool movida
                                = grupo.LocalizarVersiculo(libro, capitulo, versiculo);
                            QCOMPARE(movida, !hallados.isEmpty());
                            if (movida || !antes.isNull())
                                QCOMPARE(grupo.Texto().ComoTexto(),
                                    movida ? hallados.front() : antes);
                        }
                    }
                }
            }
        }
    }

    // The book list against SQLite's own grouping of the same file, on random tables: book
    // values of every storage class, columns of every affinity and collation, indexes that do
    // or do not serve the search (or none), rows stored in any order, and files whose column
    // type was declared after their rows were stored, as a file SQLite did not write may hold
    // any value under any type.
    void librosContraAgrupar()
    {
        const QStringList tipos { u"INT"_s, u"TEXT"_s, QString(), u"NUMERIC"_s, u"REAL"_s };
        const QStringList colaciones { QString(), u" COLLATE NOCASE"_s, u" COLLATE RTRIM"_s };
        const QStringList indices { QString(), u"(Book)"_s, u"(Book, Chapter, Verse)"_s,
            u"(Book COLLATE BINARY)"_s, u"(Book COLLATE NOCASE, Verse)"_s, u"(Chapter)"_s };
        const QVariantList valores { QVariant(), 1, 2, 40, 66, 67, -3, 1.0, 1.5, 40.0, u"7"_s,
            u"07"_s, u" 7"_s, u"7 "_s, u"abc"_s, u"ABC"_s, u"Abc "_s, QByteArray("\x01"),
            QByteArray("a") };
        QRandomGenerator azar(1618);
        const auto elegir = [&](const auto& lista) { return lista.at(azar.bounded(lista.size())); };
        for (int vuelta = 0; vuelta < 150; ++vuelta) {
            const QString tipo = elegir(tipos);
            const QString colacion = elegir(colaciones);
            const QString indice = elegir(indices);
            const bool sinRowid = vuelta % 10 == 0;
            const bool tipoPosterior = vuelta % 3 == 1;
            const auto tabla = [&](const QString& tipoLibro) {
                return u"CREATE TABLE Bible (Book %1%2, Chapter INT, Verse INT, Scripture TEXT%3)%4"_s
                    .arg(tipoLibro, colacion,
                        sinRowid ? u", PRIMARY KEY (Book, Chapter, Verse)"_s : QString(),
                        sinRowid ? u" WITHOUT ROWID"_s : QString());
            };
            const TConexionSqlite base = TConexionSqlite::EnMemoria();
            base.Ejecutar(u"CREATE TABLE Details (Description TEXT)"_s);
            base.Ejecutar(tabla(tipoPosterior ? QString() : tipo));
            if (!indice.isEmpty())
                base.Ejecutar(u"CREATE INDEX Libros ON Bible %1"_s.arg(indice));
            const int filas = int(azar.bounded(40));
            for (int fila = 0; fila < filas; ++fila) {
                QVariant libro = elegir(valores);
                // a blob under a column declared as text is read as text: not this test's case
                if (tipo == u"TEXT" && libro.typeId() == QMetaType::QByteArray)
                    libro = QVariant();
                EjecutarConValores(base, u"INSERT OR IGNORE INTO Bible VALUES (?, ?, ?, 'v')"_s,
                    { libro, int(azar.bounded(3)), int(azar.bounded(3)) });
            }
            const QString ruta = Ruta(u"libros.bblx"_s);
            GuardarBaseComo(base, ruta);
            if (tipoPosterior) {
                const TConexionSqlite edicion = TConexionSqlite::EnMemoria();
                EjecutarConValores(edicion, u"ATTACH ? AS archivo"_s, { ruta });
                edicion.Ejecutar(u"PRAGMA writable_schema = ON"_s);
                EjecutarConValores(edicion,
                    u"UPDATE archivo.sqlite_master SET sql = ? WHERE name = 'Bible'"_s,
                    { tabla(tipo) });
            }
            const QVector<QVariantList> esperados = FilasSqlite(
                TConexionSqlite::AbrirModulo(ruta), u"select Book from Bible group by Book"_s);
            const auto lector = AbrirLectorModulo(TFormatoBiblia::fbESword9, ruta, {});
            const TFilasModulo& libros = lector->Libros();
            // each value as the model gives it: integers as qlonglong, text as QString
            const auto valor = [&](qsizetype fila) -> QVariant {
                const TCelda& celda = libros.Celda(fila, 0);
                switch (celda.Tipo) {
                case TTipoDato::Entero:
                    return qlonglong(celda.Entero);
                case TTipoDato::Real:
                    return celda.Real;
                case TTipoDato::Texto:
                    return DatoDeFilas(libros, fila, 0).ComoTexto();
                case TTipoDato::Blob:
                    return QByteArray(celda.Bytes, celda.Largo);
                default:
                    return QVariant();
                }
            };
            QVector<QVariantList> leidos;
            for (qsizetype fila = 0; fila < libros.CantidadFilas(); ++fila)
                leidos.append(QVariantList { valor(fila) });
            if (leidos != esperados)
                QFAIL(qPrintable(u"round %1: %2, index %3"_s.arg(vuelta).arg(tabla(tipo), indice)));
            QCOMPARE(libros.Columnas(), QStringList { u"Book"_s });
        }
    }

    // Bible read in one pass against the same books read through the index, on random tables:
    // rows stored in any order and repeated, keys now and then stored as text, real or NULL or
    // as whole numbers beyond 32 bits (which the verse order cannot tell apart), and indexes
    // that order rows alike in their numbers by another column, or hold only some rows. Where
    // the pass is given, each book asked for has the same rows in the same order.
    void unaPasadaComoPorIndice()
    {
        const QStringList indices { QString(), u"(Book, Chapter, Verse)"_s, u"(Book)"_s,
            u"(Book, Scripture)"_s, u"(Chapter)"_s, u"(Book) WHERE Verse > 1"_s };
        QRandomGenerator azar(577);
        const auto clave = [&](int maximo) -> QVariant {
            switch (azar.bounded(30)) {
            case 0:
                return QVariant();
            case 1:
                return QString::number(1 + azar.bounded(maximo));
            case 2:
                return 1.0 + azar.bounded(maximo);
            default:
                return 1 + int(azar.bounded(maximo));
            }
        };
        int pasadas = 0;
        for (int vuelta = 0; vuelta < 240; ++vuelta) {
            const QString indice = indices.at(azar.bounded(indices.size()));
            const TConexionSqlite base = TConexionSqlite::EnMemoria();
            base.Ejecutar(u"CREATE TABLE Details (Description TEXT)"_s);
            base.Ejecutar(
                u"CREATE TABLE Bible (Book %1, Chapter INT, Verse INT, Scripture TEXT)"_s.arg(
                    vuelta % 2 == 0 ? u"INT"_s : QString()));
            if (!indice.isEmpty())
                base.Ejecutar(u"CREATE INDEX Claves ON Bible %1"_s.arg(indice));
            const bool soloEnteras = vuelta % 3 != 0;
            const bool grandes = vuelta % 3 == 2;
            const int filas = int(azar.bounded(60));
            for (int fila = 0; fila < filas; ++fila) {
                const qlonglong capitulo = grandes && azar.bounded(4) == 0
                    ? (qlonglong(1) << 40) + azar.bounded(2)
                    : 1 + azar.bounded(2);
                const QVariantList valores = soloEnteras
                    ? QVariantList { 1 + int(azar.bounded(5)), capitulo, 1 + int(azar.bounded(3)) }
                    : QVariantList { clave(5), clave(2), clave(3) };
                EjecutarConValores(base, u"INSERT INTO Bible VALUES (?, ?, ?, ?)"_s,
                    valores + QVariantList { u"fila %1"_s.arg(fila) });
            }
            const QString ruta = Ruta(u"pasada.bblx"_s);
            GuardarBaseComo(base, ruta);
            TNumerosLibro libros;
            for (quint8 libro = 1; libro <= 5; ++libro) {
                if (azar.bounded(4) != 0)
                    libros.append(libro);
            }
            const auto lector = AbrirLectorModulo(TFormatoBiblia::fbESword9, ruta, {});
            const auto pasada = lector->VersiculosEnUnaPasada(libros);
            if (!pasada)
                continue;
            ++pasadas;
            const auto porIndice = lector->Versiculos(libros);
            for (const quint8 libro : libros) {
                if (Textos(*pasada, pasada->Orden.BuscarLibro(libro))
                    != Textos(*porIndice, porIndice->Orden.BuscarLibro(libro)))
                    QFAIL(qPrintable(
                        u"round %1, book %2, index %3"_s.arg(vuelta).arg(libro).arg(indice)));
            }
        }
        QVERIFY(pasadas > 30);
    }

    // The walk's movements, in verse order: Anterior on the first row stays, Ultimo and Siguiente
    // on the last row set the end of data and stay, a group without rows is at its end at once.
    void navegacion()
    {
        const TVersiculos versiculos
            = Versiculos({ { 2, 1, 1, u"c"_s }, { 1, 1, 1, u"a"_s }, { 1, 1, 2, u"b"_s } });
        TVersiculosGrupo v(versiculos, { 1, 2 }, u"navegacion.bblx"_s);
        v.Anterior();
        QCOMPARE(v.Versiculo(), 1);
        QVERIFY(!v.FinDeDatos());
        v.Ultimo();
        QVERIFY(v.FinDeDatos());
        QCOMPARE(v.Libro(), 2);
        v.Anterior();
        QVERIFY(!v.FinDeDatos());
        QCOMPARE(v.Versiculo(), 2);
        v.Siguiente();
        QVERIFY(!v.Siguiente()); // past the last row: still the last row, end of data
        QVERIFY(v.FinDeDatos());
        QCOMPARE(v.Libro(), 2);
        QVERIFY(!v.LocalizarVersiculo(1, 1, 3)); // not found: the row unchanged
        QCOMPARE(v.Libro(), 2);
        QVERIFY(v.LocalizarLibro(1));
        QCOMPARE(v.Texto().ComoTexto(), u"a"_s);

        TVersiculosGrupo vacio(versiculos, { 3 }, u"navegacion.bblx"_s);
        QVERIFY(vacio.FinDeDatos());
    }

    // A group far larger than one block of the rows store, with a verse larger than a block.
    void gruposGrandes()
    {
        const int filas = 150000;
        const auto lector = Abrir(Ruta(u"grande.bblx"_s),
            { u"CREATE TABLE Details (Description TEXT)"_s,
                u"CREATE TABLE Bible (Book INT, Chapter INT, Verse INT, Scripture TEXT)"_s,
                u"INSERT INTO Bible WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                u"WHERE i < %1) SELECT 1 + i % 3, i, 1, 'texto ' || i FROM n"_s.arg(filas),
                u"INSERT INTO Bible VALUES (2, 0, 1, printf('%.3000000c', 'x'))"_s });
        const std::shared_ptr<const TVersiculos> versiculos = lector->Versiculos({ 1, 2, 3 });
        TVersiculosGrupo v(*versiculos, { 1, 2, 3 }, u"grande.bblx"_s);
        QVERIFY(v.LocalizarCapitulo(2, 0));
        QCOMPARE(v.Texto().ComoTexto().size(), 3000000);
        for (const int i : { 1, 4096, 70000, filas }) {
            QVERIFY(v.LocalizarVersiculo(1 + i % 3, i, 1));
            QCOMPARE(v.Texto().ComoTexto(), u"texto "_s + QString::number(i));
        }
        v.Ultimo();
        QCOMPARE(v.Libro(), 3);
        QCOMPARE(v.Capitulo(), 149999);
    }
};

QTEST_GUILESS_MAIN(TestLectores)
#include "test_lectores.moc"
