/*
 * Runs the command-line comparison over module files that are broken, stored in an odd state or
 * left behind by another program, and checks exit state, messages and folders. initTestCase builds
 * the same synthetic verses twice: as a Jet file, whose bytes stay in Original, and as an SQLite
 * file at Sana. The tests spoil a copy of one of them and pass it to Correr with Sana on the other
 * side, in most cases trying both positions. Snapshots of the folders taken before a run are
 * compared with their state after it. Original and Sana must stay unchanged, since later rows
 * start from them.
 */
#include "CapturaErrores.h"
#include "ModuloPrueba.h"
#include "ModuloSintetico.h"
#include "OtroPrograma.h"
#include "cli/ComparacionLinea.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

// Damaged and unusual module files: a run over them ends with an error that says so, never with
// findings; nothing reaches standard error but our own message; and the folder of each module
// holds exactly the files it held before, byte for byte.
namespace {

// Unit of the page arithmetic below: page n starts at byte n * 4096, so page 4 starts at byte
// 16384.
constexpr int TamanoPagina = 4096;
// The test writer puts the definitions of Details and Bible on pages 3 and 4.
constexpr quint32 DefinicionBible = 4;
// The bytes 4C 56 41 4C read as a little-endian number. Pages of long values carry this mark in
// the place where a table's data pages carry the number of their definition page.
constexpr quint32 DuenoValoresLargos = 0x4C41564C; // "LVAL"
// Page that defines MSysObjects, the table of the catalogue.
constexpr quint32 DefinicionCatalogo = 2;

using TCarpeta = QMap<QString, QByteArray>;

// Names and bytes together, so that one comparison of two maps shows a file added, removed or
// altered. Hidden and system files count too: a -journal, -wal or -shm left behind by a run would
// appear as a new key.
TCarpeta LeerCarpeta(const QString& ruta)
{
    TCarpeta carpeta;
    const QDir dir(ruta);
    for (const QString& nombre : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile archivo(dir.filePath(nombre));
        archivo.open(QIODevice::ReadOnly);
        carpeta.insert(nombre, archivo.readAll());
    }
    return carpeta;
}

// When each file of the folder was last changed.
QMap<QString, QDateTime> FechasCarpeta(const QString& ruta)
{
    // Times show what the bytes cannot: a file written again with the same contents.
    QMap<QString, QDateTime> fechas;
    for (const QFileInfo& archivo :
        QDir(ruta).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        fechas.insert(archivo.fileName(), archivo.lastModified());
    return fechas;
}

void Escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write(bytes);
}

// Data pages of one owner in a module written without page encoding.
QVector<int> PaginasDeDatos(const QByteArray& bytes, quint32 dueno)
{
    QVector<int> paginas;
    // Page 0 is the file's header and is never a data page. The division drops an incomplete last
    // page, so the reads below stay inside the array.
    for (int n = 1; n < bytes.size() / TamanoPagina; ++n) {
        const char* pagina = bytes.constData() + n * TamanoPagina;
        // Byte 0 holds the kind of page, 1 for data, and bytes 4 to 7 its owner. Both must match,
        // since tables and long values share the same kind.
        if (pagina[0] == 0x01 && qFromLittleEndian<quint32>(pagina + 4) == dueno)
            paginas.append(n);
    }
    return paginas;
}

QByteArray Pagina(const QByteArray& bytes, int n)
{
    return bytes.mid(n * TamanoPagina, TamanoPagina);
}

// The array comes by value, so the caller's bytes stay whole and Original can serve many rows. The
// new page must be exactly one page long, or those after it would shift.
QByteArray ConPagina(QByteArray bytes, int n, const QByteArray& pagina)
{
    bytes.replace(n * TamanoPagina, TamanoPagina, pagina);
    return bytes;
}

QByteArray Intercambiadas(const QByteArray& bytes, int a, int b)
{
    // Both pages are taken from the untouched `bytes`; reading the second from the half-changed
    // copy would put the same page in both places.
    return ConPagina(ConPagina(bytes, a, Pagina(bytes, b)), b, Pagina(bytes, a));
}

QByteArray AlAzar()
{
    // The fixed seed gives the same page in each run, so a failure can be repeated.
    QRandomGenerator azar(470);
    QByteArray pagina(TamanoPagina, '\0');
    for (char& byte : pagina)
        byte = char(azar.bounded(256));
    return pagina;
}

QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    archivo.open(QIODevice::ReadOnly);
    return archivo.readAll();
}

} // namespace

class TestDanados : public QObject {
    Q_OBJECT

    QTemporaryDir Temporal;
    QString Sana; // the same verses, sound, as an e-Sword 9 module in a folder of its own
    // Filled before the data functions run, which choose from it the pages to spoil.
    QByteArray Original;

    struct TCorrida {
        int Estado = 0;
        // What the comparison wrote to the buffer it was given, as opposed to what went past it to
        // the process's own standard error.
        QString Errores;
        QByteArray ErroresDelProceso; // what reached file descriptor 2
        QString Informe;
    };

    TCorrida Correr(const QString& origen, const QString& comparar)
    {
        QBuffer salida;
        QBuffer errores;
        salida.open(QIODevice::WriteOnly);
        errores.open(QIODevice::WriteOnly);
        // Starts before the options are read and ends when the result is built, so that anything
        // written to descriptor 2 in between is caught.
        TCapturaErrores captura;
        // Laid out like a command line: program name, source module, compared module.
        const EstadoSalida estado = CompararDesdeLinea(
            LeerOpcionesLinea({ u"quelvaro-cli"_s, origen, comparar }), salida, errores);
        return { int(estado), QString::fromUtf8(errores.data()), captura.Terminar(),
            QString::fromUtf8(salida.data()) };
    }

    // A fresh folder for the module, whatever an earlier failure left behind.
    static bool CarpetaNueva(const QDir& carpeta, const QString& nombre)
    {
        QDir(carpeta.filePath(nombre)).removeRecursively();
        return carpeta.mkpath(nombre);
    }

    // An empty `error`: the module reads as the sound one. Nothing may reach standard error
    // on its own, past our messages.
    static void VerificarCorrida(const TCorrida& corrida, const QString& error)
    {
        // A failed check here returns from this function alone, so callers ask
        // QTest::currentTestFailed() before going on.
        if (error.isEmpty()) {
            QCOMPARE(corrida.Errores, QString());
            QCOMPARE(corrida.Estado, int(SinDiferencias));
        } else {
            QCOMPARE(corrida.Estado, int(ConError));
            // Looked for as a part of the output, so a row may give only the beginning of a
            // message, such as "The file is damaged: ".
            QVERIFY2(corrida.Errores.contains(error), qPrintable(corrida.Errores));
        }
        QCOMPARE(corrida.ErroresDelProceso, QByteArray());
    }

private slots:
    void initTestCase()
    {
        TOpcionesSintetico opciones;
        opciones.SoloLibros = { 1, 2 };
        const TModuloPrueba modulo = ModuloSintetico(opciones);
        const QString original = Temporal.filePath(u"original.bbl"_s);
        EscribirBbl(original, modulo);
        QFile archivo(original);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        Original = archivo.readAll();
        QVERIFY(QDir(Temporal.path()).mkdir(u"sana"_s));
        Sana = Temporal.filePath(u"sana/sana.bblx"_s);
        EscribirBblx(Sana, modulo);
        // The rows below take the first, middle and last data pages. With four pages these are
        // indexes 0, 2 and 3, three different pages; the long values need two, one for the first
        // and one for the last.
        QVERIFY(PaginasDeDatos(Original, DefinicionBible).size() >= 4);
        QVERIFY(PaginasDeDatos(Original, DuenoValoresLargos).size() >= 2);
    }

    void bblDanado_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("error"); // empty: the module reads as the sound one

        const QVector<int> datos = PaginasDeDatos(Original, DefinicionBible);
        const QVector<int> largos = PaginasDeDatos(Original, DuenoValoresLargos);
        const int media = datos.at(datos.size() / 2);
        const QString noEsDeDatos
            = u"The file is damaged: page %1 named by the page map of table %2 is not one of its "
              u"data pages"_s;
        // The page map still names the page, but its first byte is no longer 1, so it cannot pass
        // for a data page of Bible. The random page below meets the same check.
        QTest::newRow("página de datos en ceros") << ConPagina(Original, media,
            QByteArray(TamanoPagina, '\0')) << noEsDeDatos.arg(media).arg(u"Bible"_s);
        QTest::newRow("página de datos al azar")
            << ConPagina(Original, media, AlAzar()) << noEsDeDatos.arg(media).arg(u"Bible"_s);
        const int catalogo = PaginasDeDatos(Original, DefinicionCatalogo).first();
        QTest::newRow("catálogo en ceros") << ConPagina(Original, catalogo,
            QByteArray(TamanoPagina, '\0')) << noEsDeDatos.arg(catalogo).arg(u"MSysObjects"_s);
        // Here the rows of Bible are intact and the damage shows only when the pointer of a long
        // value is followed, hence a message that names no table.
        QTest::newRow("valores largos en ceros")
            << ConPagina(Original, largos.first(), QByteArray(TamanoPagina, '\0'))
            << u"The file is damaged: a long value points to page %1, which holds no data"_s.arg(
                   largos.first());
        // Two things are wrong at once: the map of Bible names a page of long values, and pointers
        // to long values lead to a page of rows. Only the beginning common to these errors is
        // expected, whichever is met first.
        QTest::newRow("página de datos por una de valores largos")
            << Intercambiadas(Original, datos.first(), largos.last()) << u"The file is damaged: "_s;
        // Both pages belong to Bible and its map names both, so only the order of the rows in the
        // file changes. The verses must read the same, since their order comes from their numbers
        // and not from their place.
        QTest::newRow("dos páginas de datos intercambiadas")
            << Intercambiadas(Original, datos.first(), datos.last()) << QString();
        const qsizetype paginas = Original.size() / TamanoPagina;
        // Cutting a full page leaves a size that is still a multiple of 4096, so the size check
        // passes and the loss shows only when the catalogue's page map is read. The next row cuts
        // 2048 bytes and fails at the size.
        QTest::newRow("sin la última página")
            << Original.left((paginas - 1) * TamanoPagina)
            << u"The file is damaged: the page map of table MSysObjects cannot be read"_s;
        QTest::newRow("sin la mitad de la última página")
            << Original.left(Original.size() - TamanoPagina / 2)
            << u"The file is damaged: its size is not a whole number of pages"_s;
    }

    void bblDanado()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, error);
        const QDir carpeta(Temporal.path());
        // The damaged module takes both positions in turn, with the sound one opposite, so that
        // neither way of opening and reading a module goes untested.
        for (const bool esOrigen : { true, false }) {
            const QString nombre = esOrigen ? u"origen"_s : u"comparar"_s;
            QVERIFY(CarpetaNueva(carpeta, nombre));
            const QString modulo = carpeta.filePath(nombre + u"/modulo.bbl"_s);
            Escribir(modulo, contenido);
            const TCarpeta antes = LeerCarpeta(carpeta.filePath(nombre));
            // The sound module's folder is watched as well, since the run opens both.
            const TCarpeta sanaAntes = LeerCarpeta(QFileInfo(Sana).path());

            const TCorrida corrida = esOrigen ? Correr(modulo, Sana) : Correr(Sana, modulo);
            VerificarCorrida(corrida, error);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(LeerCarpeta(carpeta.filePath(nombre)), antes);
            QCOMPARE(LeerCarpeta(QFileInfo(Sana).path()), sanaAntes);
            QVERIFY(QDir(carpeta.filePath(nombre)).removeRecursively());
        }
    }

    // e-Sword 9 modules in states another program leaves them in.
    void bblxInusual_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("error"); // empty: the module reads as the sound one
        // The text of the case steers the test: "wal" at the start switches the module to WAL
        // mode, "solo lectura" at the end also makes its folder read-only, and "diario" takes the
        // branch with the unfinished write.
        QTest::newRow("WAL sin -wal ni -shm") << u"wal"_s << QString();
        QTest::newRow("WAL en carpeta de solo lectura") << u"wal solo lectura"_s << QString();
        QTest::newRow("cambio sin terminar")
            << u"diario"_s
            << u"El módulo \"modulo.bblx\" guarda un cambio sin terminar de otro programa. "
               u"Ábralo una vez en el programa que lo escribió y vuelva a intentarlo."_s;
    }

    void bblxInusual()
    {
        QFETCH(QString, caso);
        QFETCH(QString, error);
        const QDir carpeta(Temporal.path());
        for (const bool esOrigen : { true, false }) {
            const QString nombre = esOrigen ? u"origen"_s : u"comparar"_s;
            QVERIFY(CarpetaNueva(carpeta, nombre));
            const QString modulo = carpeta.filePath(nombre + u"/modulo.bblx"_s);
            QVERIFY(QFile::copy(Sana, modulo));
            if (caso.startsWith(u"wal"_s)) {
                TOtroPrograma otro(modulo);
                // The mode is recorded in the file itself. Once the last connection closes, at the
                // end of this block, SQLite removes the -wal and -shm, so the module says WAL with
                // neither beside it.
                QVERIFY(otro.Ejecutar("PRAGMA journal_mode = WAL"));
            } else {
                // A write caught half way: the changed pages already in the file, the pages
                // they replaced in the journal, no program left to finish or undo it.
                const QString original = carpeta.filePath(nombre + u"/original.bblx"_s);
                // The writer works under another name, so that the copies made below can take the
                // module's name and its -journal, which SQLite looks for by that name.
                QVERIFY(QFile::rename(modulo, original));
                TOtroPrograma otro(original);
                // With a cache of one page SQLite must write changed pages to the file before the
                // transaction ends, after saving the old ones in the journal.
                QVERIFY(otro.Ejecutar("PRAGMA cache_size = 1; BEGIN;"
                                      "UPDATE Bible SET Scripture = Scripture || ' (a medias)'"));
                // Both copies are made while the transaction is open: ROLLBACK would put the old
                // pages back and do away with the journal.
                QVERIFY(QFile::copy(original + u"-journal"_s, modulo + u"-journal"_s));
                QVERIFY(QFile::copy(original, modulo));
                QVERIFY(otro.Ejecutar("ROLLBACK"));
            }
            // In the WAL cases there is no such file and the call does nothing. It waits until the
            // writer above is closed.
            QFile::remove(carpeta.filePath(nombre + u"/original.bblx"_s));
            const QString carpetaModulo = carpeta.filePath(nombre);
            // In such a folder no -wal or -shm can be created beside the module, which must be
            // read all the same.
            if (caso.endsWith(u"solo lectura"_s))
                QFile::setPermissions(carpetaModulo,
                    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
            const TCarpeta antes = LeerCarpeta(carpetaModulo);

            const TCorrida corrida = esOrigen ? Correr(modulo, Sana) : Correr(Sana, modulo);
            // Write permission comes back before the checks, which may return early; without it
            // the folder could not be emptied.
            QFile::setPermissions(carpetaModulo,
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                    | QFile::ExeGroup);
            VerificarCorrida(corrida, error);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(LeerCarpeta(carpetaModulo), antes);
            QVERIFY(QDir(carpetaModulo).removeRecursively());
        }
    }

    // Values of Bible and Details that cannot be read as the comparison reads them, the module
    // in either position: the message names the module and where the value lies, and the run
    // ends as failed. Where a position never reads the value, the run reads the module as it is.
    void valoresErroneos_data()
    {
        QTest::addColumn<QString>("cambio"); // the SQL that spoils a copy of the sound module
        QTest::addColumn<QString>("origen"); // the error, <ruta> the module's path; empty: none
        QTest::addColumn<QString>("comparar");
        // Used only where a position expects no error, so rows that fail in both positions put 0.
        QTest::addColumn<int>("estadoSinError");

        // Two beginnings for the messages: this one when opening the source fails, with the
        // module's path in front, and the next when the comparison itself fails. Both open a
        // bracket that the reason added after them must close.
        const QString abriendo = u"<ruta>: Ocurrió un error abriendo la biblia origen, por lo cual no se "
                                 u"podrá realizar la comparación. Error: [El módulo "
                                 u"\"modulo.bblx\" no se puede leer: tabla "_s;
        const QString comparando = u"Ocurrió un error mientras se comparaba las biblias. Error: "
                                   u"[El módulo \"modulo.bblx\" no se puede leer: "_s;
        const QString deEntero = u"Could not convert variant of type (%1) into type (Integer)]"_s;
        const QString libro = u"UPDATE Bible SET Book = %1 WHERE Book = 2 AND Chapter = 1 AND "
                              u"Verse = 1"_s;
        // Rows for a bad Book expect an error only in the source, which reads the column on
        // opening. As the compared module the row is merely not found under book 2, so the run
        // ends with differences.
        const auto filaLibro = [&](const QString& valor, const QString& tipo) {
            return abriendo + u"Bible, columna Book, fila (Book %1): "_s.arg(valor)
                + deEntero.arg(tipo);
        };
        // 4294967298 is 2^32 + 2: cut to 32 bits it would become 2, the right book, and the bad
        // value would pass unnoticed.
        QTest::newRow("Book de más de 32 bits")
            << libro.arg(u"4294967298"_s) << filaLibro(u"4294967298"_s, u"Int64"_s) << QString()
            << int(ConDiferencias);
        QTest::newRow("Book con texto")
            << libro.arg(u"'dos'"_s) << filaLibro(u"'dos'"_s, u"String"_s) << QString()
            << int(ConDiferencias);
        QTest::newRow("Book nulo") << libro.arg(u"NULL"_s) << filaLibro(u"NULL"_s, u"Null"_s)
                                   << QString() << int(ConDiferencias);

        // One error serves both positions, as these columns are read during the comparison on
        // either side. The row is named by its values as they stand after the change, so a spoiled
        // Chapter shows as "Chapter NULL".
        const auto enLaFila = [&](const QString& cambio, const QString& columna,
                                  const QString& fila, const QString& razon) {
            const QString error = comparando
                + u"tabla Bible, columna %1, fila (%2): %3"_s.arg(columna, fila, razon);
            QTest::newRow(qPrintable(columna + u" nulo"_s))
                << cambio + u" WHERE Book = 2 AND Chapter = 1 AND Verse = 1"_s << error << error
                << 0;
        };
        enLaFila(u"UPDATE Bible SET Chapter = NULL"_s, u"Chapter"_s,
            u"Book 2, Chapter NULL, Verse 1"_s, deEntero.arg(u"Null"_s));
        enLaFila(u"UPDATE Bible SET Verse = NULL"_s, u"Verse"_s, u"Book 2, Chapter 1, Verse NULL"_s,
            deEntero.arg(u"Null"_s));
        enLaFila(u"UPDATE Bible SET Scripture = NULL"_s, u"Scripture"_s,
            u"Book 2, Chapter 1, Verse 1"_s,
            u"Could not convert variant of type (Null) into type (String)]"_s);

        // This text brings its own closing bracket, so the reasons given to it come without one.
        const QString detalles = comparando + u"tabla Details, columna %1, fila 1: %2]"_s;
        // The source reads Apocrypha on opening and fails there. The compared module never reads
        // that column, so it fails later, at Description; for the same reason the rows that spoil
        // only Apocrypha expect no error from it.
        QTest::newRow("sin fila en Details")
            << u"DELETE FROM Details"_s
            << abriendo + u"Details, columna Apocrypha, fila 1: No current record]"_s
            << detalles.arg(u"Description"_s, u"No current record"_s) << 0;
        QTest::newRow("Apocrypha nulo") << u"UPDATE Details SET Apocrypha = NULL"_s
                                        << abriendo
                + u"Details, columna Apocrypha, fila 1: Could not convert variant of type "
                  u"(Null) into type (Boolean)]"_s
                                        << QString() << int(SinDiferencias);
        const QString descripcionNula = detalles.arg(
            u"Description"_s, u"Could not convert variant of type (Null) into type (String)"_s);
        QTest::newRow("Description nula") << u"UPDATE Details SET Description = NULL"_s
                                          << descripcionNula << descripcionNula << 0;
        QTest::newRow("sin columna Apocrypha")
            << u"ALTER TABLE Details DROP COLUMN Apocrypha"_s
            << abriendo + u"Details, columna Apocrypha, fila 1: Field 'APOCRYPHA' not found]"_s
            << QString() << int(SinDiferencias);
        const QString sinDescripcion
            = detalles.arg(u"Description"_s, u"Field 'DESCRIPTION' not found"_s);
        QTest::newRow("sin columna Description") << u"ALTER TABLE Details DROP COLUMN Description"_s
                                                 << sinDescripcion << sinDescripcion << 0;
        // The query itself fails, before there is any row to name, so the message holds SQLite's
        // own words. The index goes first because SQLite refuses to drop a column that an index
        // uses.
        const QString sinCapitulo = comparando + u"no such column: Chapter]"_s;
        QTest::newRow("sin columna Chapter")
            << u"DROP INDEX BookChapterVerseIndex; ALTER TABLE Bible DROP COLUMN Chapter"_s
            << sinCapitulo << sinCapitulo << 0;
    }

    void valoresErroneos()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, origen);
        QFETCH(QString, comparar);
        QFETCH(int, estadoSinError);
        const QDir carpeta(Temporal.path());
        QVERIFY(CarpetaNueva(carpeta, u"valores"_s));
        const QString modulo = carpeta.filePath(u"valores/modulo.bblx"_s);
        QVERIFY(QFile::copy(Sana, modulo));
        // The temporary object ends with this statement, so the other program is gone before the
        // module is read. One spoiled copy serves both positions.
        QVERIFY(TOtroPrograma(modulo).Ejecutar(cambio.toUtf8().constData()));

        for (const bool esOrigen : { true, false }) {
            const QString error = esOrigen ? origen : comparar;
            const TCorrida corrida = esOrigen ? Correr(modulo, Sana) : Correr(Sana, modulo);
            if (error.isEmpty()) {
                QCOMPARE(corrida.Errores, QString());
                QCOMPARE(corrida.Estado, estadoSinError);
            } else {
                // The whole output must match, unlike in VerificarCorrida: one message, its line
                // end and nothing else.
                QCOMPARE(corrida.Errores, QString(error).replace(u"<ruta>"_s, modulo) + u'\n');
                QCOMPARE(corrida.Estado, int(ConError));
                // A run that failed must not also report that there were no differences.
                QVERIFY(!corrida.Informe.contains(u"No hubo diferencias"_s));
            }
            QCOMPARE(corrida.ErroresDelProceso, QByteArray());
        }
    }

    // Another program wrote to the module and left its -wal, changes not yet copied into the
    // file, with or without its -shm, and is gone: the changes are read, and the folder keeps
    // its files, their bytes and their times.
    void walQueDejoOtroPrograma_data()
    {
        QTest::addColumn<QStringList>("dejados"); // what the other program leaves beside it
        QTest::addColumn<bool>("vacio"); // the module itself of no bytes
        QTest::newRow("-wal sin -shm") << QStringList { u"-wal"_s } << false;
        QTest::newRow("-wal y -shm") << QStringList { u"-wal"_s, u"-shm"_s } << false;
        QTest::newRow("-wal sin -shm, carpeta de solo lectura") << QStringList { u"-wal"_s }
                                                                 << false;
        QTest::newRow("-wal y -shm junto a un modulo vacio")
            << QStringList { u"-wal"_s, u"-shm"_s } << true;
    }

    void walQueDejoOtroPrograma()
    {
        QFETCH(QStringList, dejados);
        QFETCH(bool, vacio);
        const QDir carpeta(Temporal.path());
        // The writer has a folder of its own: when it closes, SQLite folds the -wal into the file
        // and deletes it, while the copies in the other folder stay as they were.
        QVERIFY(CarpetaNueva(carpeta, u"escritor"_s));
        QVERIFY(CarpetaNueva(carpeta, u"dejado"_s));
        const QString escrito = carpeta.filePath(u"escritor/modulo.bblx"_s);
        const QString modulo = carpeta.filePath(u"dejado/modulo.bblx"_s);
        const QString carpetaModulo = QFileInfo(modulo).path();
        QVERIFY(QFile::copy(Sana, escrito));
        {
            // the files as they lie while the other program still has the module open
            TOtroPrograma otro(escrito);
            // Without automatic checkpoints the new text stays in the -wal and the copied file
            // holds the old one. Only a run that reads the -wal can find the change.
            QVERIFY(otro.Ejecutar("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                  "UPDATE Bible SET Scripture = 'cambiado' WHERE Book = 2"));
            QVERIFY(QFile::copy(escrito, modulo));
            for (const QString& sufijo : dejados)
                QVERIFY(QFile::copy(escrito + sufijo, modulo + sufijo));
        }
        // Emptied after the copying, so that a -wal with contents lies beside a file of no bytes;
        // this must end as an error.
        if (vacio)
            Escribir(modulo, {});
        // Guards the test itself: with no changes waiting in the -wal, the checks below would
        // prove nothing about reading it.
        QVERIFY(!LeerCarpeta(carpetaModulo).value(u"modulo.bblx-wal"_s).isEmpty());
        // Taken from the end of the row's name, so renaming that row would change what it tests.
        const bool soloLectura = QString::fromLatin1(QTest::currentDataTag()).endsWith(u"lectura"_s);
        if (soloLectura)
            QFile::setPermissions(carpetaModulo,
                QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        const TCarpeta antes = LeerCarpeta(carpetaModulo);
        const QMap<QString, QDateTime> fechasAntes = FechasCarpeta(carpetaModulo);

        for (const bool esOrigen : { true, false }) {
            const TCorrida corrida = esOrigen ? Correr(modulo, Sana) : Correr(Sana, modulo);
            QCOMPARE(corrida.Estado, int(vacio ? ConError : ConDiferencias));
            // Book 2 is Exodus and its verses were all changed, so its first verse in the report
            // shows that the new text was read.
            if (!vacio)
                QVERIFY2(corrida.Informe.contains(u"Éxodo 1:1 es distinto"_s), qPrintable(corrida.Informe));
            QCOMPARE(corrida.ErroresDelProceso, QByteArray());
            QCOMPARE(LeerCarpeta(carpetaModulo), antes);
            QCOMPARE(FechasCarpeta(carpetaModulo), fechasAntes);
        }
        QFile::setPermissions(carpetaModulo,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup);
    }

    // Another program has the module open and has written to it: its -wal holds changes not
    // yet copied back into the file. They are read through its -shm. (That program is this
    // process here, which shares one -shm map between its connections: what another process
    // would see of it is the test above.)
    void walDeOtroPrograma()
    {
        const QString carpetaModulo = Temporal.filePath(u"abierto"_s);
        QVERIFY(QDir(Temporal.path()).mkpath(u"abierto"_s));
        const QString modulo = carpetaModulo + u"/modulo.bblx"_s;
        QVERIFY(QFile::copy(Sana, modulo));
        // Stays open until the test ends, so the -wal is neither folded in nor removed while the
        // run reads.
        TOtroPrograma otro(modulo);
        QVERIFY(otro.Ejecutar("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                              "UPDATE Bible SET Scripture = 'cambiado' WHERE Book = 2"));
        const QByteArray archivo = Leer(modulo);
        const QByteArray wal = Leer(modulo + u"-wal"_s);
        QVERIFY(!wal.isEmpty());
        // For the -shm only the name is compared, not the bytes, because SQLite's readers note
        // their position in it. The module and its -wal must keep their bytes.
        const QStringList nombres = LeerCarpeta(carpetaModulo).keys();

        const TCorrida corrida = Correr(Sana, modulo);
        QCOMPARE(corrida.Estado, int(ConDiferencias));
        QCOMPARE(Leer(modulo), archivo);
        QCOMPARE(Leer(modulo + u"-wal"_s), wal);
        QCOMPARE(LeerCarpeta(carpetaModulo).keys(), nombres);
    }
};

// No graphical application is needed, as the comparisons go through the command-line entry.
QTEST_GUILESS_MAIN(TestDanados)
#include "test_danados.moc"
