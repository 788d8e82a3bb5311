/*
 * Runs whole comparisons of two small Bible modules and checks what comes out: the report lines,
 * the findings kept as data, the progress figures, the error messages and the module each slot
 * holds afterwards. A typical test fills the two modules of a TCorridaPrueba, sets the options,
 * marks the books, calls Ejecutar and then reads the recording window and Resultado. The tests of
 * the verse view go one step further and hand a finding from that result back to VistaVersiculo,
 * so they need a finished run first. Some tests hook the window's events or the function that
 * opens readers, to cancel, to replace a file or to count openings in the middle of a run. Finding
 * lines name the module that was searched, so the two passes can be told apart by their prefix.
 */
#include "CorridaPrueba.h"
#include "OtroPrograma.h"
#include "compare/VistaVersiculo.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"

#include <QtTest>

namespace {

// The text is a QVariant so that a row can hold a string, a blob (QByteArray) or NULL (an invalid
// QVariant); the failure tests depend on the last.
TVersiculoPrueba V(int libro, int capitulo, int versiculo, const QVariant& texto)
{
    return { libro, capitulo, versiculo, texto };
}

// Génesis 1 and 2 of the worked example; chapters 3 to 50 hold one verse each.
QVector<TVersiculoPrueba> GenesisDeEstudio(bool comparado)
{
    // The two sides differ in one place for each kind of finding. The compared side has 1:1 twice,
    // 1:2 empty and 1:3 longer, and it lacks 2:25, chapter 50 and Rut. Changing a text here moves
    // the percentages, the line numbers and the view rows expected further down.
    QVector<TVersiculoPrueba> versiculos {
        V(1, 1, 1, u"En el principio"_qs),
        V(1, 1, 2, comparado ? QString(u""_qs) : u"Y la tierra"_qs),
        V(1, 1, 3, comparado ? u"Y dijo Dios: Sea la luz y"_qs : u"Y dijo Dios: Sea luz"_qs),
        V(1, 2, 1, u"Fueron acabados"_qs),
    };
    // Index 1 puts the second 1:1 straight after the first, so the two rows of the duplicate are
    // neighbours.
    if (comparado)
        versiculos.insert(1, V(1, 1, 1, u"En el principio"_qs));
    else
        versiculos.append(V(1, 2, 25, u"Y estaban ambos desnudos"_qs));
    // The compared side stops at chapter 49, which makes chapter 50 a missing chapter in a book
    // that does exist there.
    for (int capitulo = 3; capitulo <= (comparado ? 49 : 50); ++capitulo)
        versiculos.append(V(1, capitulo, 1, u"Texto"_qs));
    // Both sides share this verse, so Éxodo adds no finding of its own apart from 2:3.
    versiculos.append(V(2, 1, 1, u"Estos son los nombres"_qs));
    // 14 characters against 10. The first pass sees a text that got shorter and reports nothing;
    // the reverse pass measures (14 - 10) / 10 = 40%. This is the one finding that needs the
    // reverse pass.
    versiculos.append(V(2, 2, 3, comparado ? u"La canasta"_qs : u"Una canastilla"_qs));
    if (!comparado)
        versiculos.append(V(8, 1, 1, u"Aconteció en los días"_qs));
    // For Génesis 1:3 the lengths are 20 and 25 characters, so the first pass gives 25% and the
    // reverse pass, where the text shrinks, gives no line.
    return versiculos;
}

// A finding as data, in one line: kind, book:chapter:verse, pass, report line.
QString Describir(const THallazgo& h)
{
    // Tipo is printed as its integer value, so reordering that enumeration breaks the expected
    // strings. A missing chapter shows verse 0, and a missing book shows chapter and verse 0.
    // Linea counts from 0 in the report: "6 1:1:3 directa 22" is the 23rd line.
    return QStringLiteral("%1 %2:%3:%4 %5 %6")
        .arg(static_cast<int>(h.Tipo))
        .arg(h.Libro)
        .arg(h.Capitulo)
        .arg(h.Versiculo)
        .arg(h.Inverso ? u"inversa"_qs : u"directa"_qs)
        .arg(h.Linea);
}

// Flattens the rows of a view to "chapter:verse text" so that a whole side can be compared in one
// check. A blank verse still gives an entry, "1:2 " with its closing space, which sets it apart
// from a missing verse, where the list is empty.
QStringList Textos(const QVector<TFilaVersiculo>& filas)
{
    QStringList textos;
    // The text goes in with the last arg, so a percent sign followed by a digit inside a verse
    // can't be taken for a marker still to be filled.
    for (const TFilaVersiculo& fila : filas)
        textos.append(QStringLiteral("%1:%2 %3").arg(fila.Capitulo).arg(fila.Versiculo).arg(fila.Texto));
    return textos;
}

// The names must match the QFETCH calls of ModulosDeLaFila and of the tests. Rows give their
// values in the order the columns were added, so a test that adds a column of its own after this
// call puts that value last.
void ColumnasModulos()
{
    QTest::addColumn<QVector<TVersiculoPrueba>>("origen");
    QTest::addColumn<QVector<TVersiculoPrueba>>("comparar");
    QTest::addColumn<QStringList>("hallazgos");
}

// Only the verses are set; options and marked books stay with the caller. It can be called more
// than once for the same row, as pasaSobreLoQueFalta does to give two runs the same modules.
void ModulosDeLaFila(TCorridaPrueba& corrida)
{
    QFETCH(QVector<TVersiculoPrueba>, origen);
    QFETCH(QVector<TVersiculoPrueba>, comparar);
    corrida.Origen.Versiculos = origen;
    corrida.Comparar.Versiculos = comparar;
}

// One verse on each side; content and blank checks, and the percentage when one is given.
void ColumnasContenido()
{
    QTest::addColumn<QVariant>("origen"); // a QByteArray is stored as a blob
    QTest::addColumn<QVariant>("comparar");
    QTest::addColumn<QString>("porcentaje"); // empty: plain difference
    QTest::addColumn<QStringList>("hallazgos");
}

// Shared body of contenido, contenidoSinFormato and contenidoIgnorando. It reads the four columns
// of ColumnasContenido, puts one verse at Génesis 1:1 on each side and runs the first pass alone,
// so each expected line starts with DOS.
void CompararContenido(bool ignorarFormato, const TIgnorar& ignorar = {})
{
    QFETCH(QVariant, origen);
    QFETCH(QVariant, comparar);
    QFETCH(QString, porcentaje);
    QFETCH(QStringList, hallazgos);
    TCorridaPrueba corrida;
    corrida.Origen.Versiculos = { V(1, 1, 1, origen) };
    corrida.Comparar.Versiculos = { V(1, 1, 1, comparar) };
    // The values go by position: existence, duplicates, difference, percentage, blank verses, both
    // directions, without markup, and then the rules for ignoring. Here the difference and blank
    // checks are on, and the percentage is on just when the row gives a threshold.
    corrida.Datos.Opciones = { false, false, true, !porcentaje.isEmpty(), true, false, ignorarFormato,
        ignorar };
    // Without a threshold in the row the default text stays in place, and the percentage flag set
    // above is off.
    if (!porcentaje.isEmpty())
        corrida.Datos.Opciones.TextoPorcentaje = porcentaje;
    corrida.Marcar({ 1 });
    corrida.Ejecutar();
    QCOMPARE(corrida.Ventana.Hallazgos(), hallazgos);
}

} // namespace

// Each private slot is a test, except init, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. Tests share no members, since each builds its own
// TCorridaPrueba.
class TestEjecucion : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each row of each test. The texts in Constantes are shared by the
    // whole process, so without it the texts changed in encabezadoConTextosDelIdioma would leak
    // into later tests. The _data functions run before it, not after.
    void init() { Constantes::RestaurarTextosIncorporados(); }

    void ejemploDelInforme_data()
    {
        // Both rows expect the same report to the letter: the format of the compared module must
        // not show in the result.
        QTest::addColumn<bool>("esword8");
        QTest::newRow("e-Sword 9") << false;
        QTest::newRow("comparada e-Sword 8") << true;
    }

    void ejemploDelInforme()
    {
        QFETCH(bool, esword8);
        TCorridaPrueba corrida;
        corrida.CompararESword8 = esword8;
        corrida.Origen.Descripcion = u"Biblia de Estudio Uno"_qs;
        corrida.Origen.Abreviatura = u"BEU"_qs;
        corrida.Origen.Versiculos = GenesisDeEstudio(false);
        corrida.Comparar.Descripcion = u"Biblia de Estudio Dos"_qs;
        corrida.Comparar.Abreviatura = u"BED"_qs;
        corrida.Comparar.Versiculos = GenesisDeEstudio(true);
        corrida.Datos.Opciones = TCorridaPrueba::Todas(u"20"_qs);
        corrida.Datos.Captions = TCaptionsOpciones::Incorporados();
        // These are the texts the report prints between brackets, not the files that get opened;
        // the real paths are checked separately at the end through RutaOrigen and RutaComparar.
        corrida.Datos.TextoRutaOrigen = u"C:\\Biblias\\estudio_uno.bblx"_qs;
        corrida.Datos.TextoRutaComparar = u"C:\\Biblias\\estudio_dos.bbl"_qs;
        corrida.Marcar({ 1, 2, 8 });
        // The report prints the date with hours and minutes, and the duration as the distance from
        // start to end: 18:31:12 less 18:30:05 is 00:01:07.
        QVector<QDateTime> momentos { { QDate(2026, 12, 14), QTime(18, 30, 5) },
            { QDate(2026, 12, 14), QTime(18, 30, 5) }, { QDate(2026, 12, 14), QTime(18, 31, 12) } };
        // The lambda owns its copy of the list and hands out one moment per call, hence mutable.
        // It has three to give; a fourth reading of the clock would call takeFirst on an empty
        // list, which Qt does not allow.
        corrida.Datos.Reloj = [momentos]() mutable { return momentos.takeFirst(); };
        corrida.Ejecutar();

        const QStringList esperado {
            u"Informe de comparación de biblias e-Sword"_qs,
            QString(),
            u"Fecha y hora: 14/12/2026 18:30"_qs,
            u"Se comparó la biblia: \"Biblia de Estudio Uno\""_qs,
            u"[C:\\Biblias\\estudio_uno.bblx]"_qs,
            u"Contra la biblia: \"Biblia de Estudio Dos\""_qs,
            u"[C:\\Biblias\\estudio_dos.bbl]"_qs,
            QString(),
            u"Se verificó: "_qs,
            u"* Existencia de libros, capítulos y versículos"_qs,
            u"* Versículos duplicados"_qs,
            u"* Versículos que sean distintos en su largo en un 20% o más"_qs,
            u"* Detectar versículos en blanco"_qs,
            u"* Comparar en ambos sentidos las biblias seleccionadas"_qs,
            QString(),
            u"En los siguentes libros:"_qs,
            u"Génesis, Éxodo, Rut."_qs,
            QString(),
            u"Se encontró:"_qs,
            QString(),
            u"BED: Génesis 1:1 está duplicado"_qs,
            u"BED: Génesis 1:2 está en blanco"_qs,
            u"BED: Génesis 1:3 es distinto en un 25.00%"_qs,
            u"BED: Génesis 2:25 no existe"_qs,
            u"BED: Génesis 50 no existe"_qs,
            u"BED: Rut no existe"_qs,
            u"BEU: Éxodo 2:3 es distinto en un 40.00%"_qs,
            QString(),
            u"El proceso de comparación tardó: 00:01:07"_qs,
        };
        const QStringList informe = corrida.Ventana.Textos();
        // Lines are compared before the count, so a failure names the first line that differs
        // instead of just two sizes. The qMin keeps at() inside both lists when one is shorter.
        for (qsizetype i = 0; i < qMin(informe.size(), esperado.size()); ++i)
            QCOMPARE(informe.at(i), esperado.at(i));
        QCOMPARE(informe.size(), esperado.size());
        // A run that starts sets the state to true once and back to false once. The cancelled and
        // the failed runs below expect the same pair; a run with no book chosen expects none.
        QCOMPARE(corrida.Ventana.Estados, (QVector<bool> { true, false }));
        QVERIFY(corrida.Ventana.Informaciones.isEmpty());
        // Three marked books times two passes. Progress advances for a book that the walked module
        // holds: 3 in the first pass and 2 in the reverse pass give 5, so it need not reach the
        // maximum.
        QCOMPARE(corrida.Ventana.Maximo, 6);
        QCOMPARE(corrida.Ventana.Progreso, 5); // the compared module lacks Rut
        // The passes swap the roles of the two modules, so this checks that each is back in its
        // slot when the run ends.
        QCOMPARE(corrida.Biblias.RutaOrigen(), corrida.RutaOrigen);
        QCOMPARE(corrida.Biblias.RutaComparar(), corrida.RutaComparar);

        // Every finding line is kept as data, pointing at its line.
        QStringList hallazgos;
        for (const THallazgo& hallazgo : corrida.Resultado.Hallazgos)
            hallazgos.append(Describir(hallazgo));
        QCOMPARE(hallazgos,
            (QStringList { u"3 1:1:1 directa 20"_qs, u"4 1:1:2 directa 21"_qs,
                u"6 1:1:3 directa 22"_qs, u"2 1:2:25 directa 23"_qs, u"1 1:50:0 directa 24"_qs,
                u"0 8:0:0 directa 25"_qs, u"6 2:2:3 inversa 26"_qs }));
        // Derived from the lengths: (25 - 20) / 20 for Génesis 1:3 here, and (14 - 10) / 10 for
        // Éxodo 2:3 in the next check.
        QCOMPARE(corrida.Resultado.Hallazgos.at(2).Porcentaje, 25.0);
        QCOMPARE(corrida.Resultado.Hallazgos.at(6).Porcentaje, 40.0);
        // The result carries the options it was made with, so a reader of the findings need not
        // ask the window for them.
        QCOMPARE(corrida.Resultado.Opciones.TextoPorcentaje, u"20"_qs);
    }

    // What the verse view reads back for each kind of finding, in both passes.
    void vistaDeCadaHallazgo_data()
    {
        // An index into Resultado.Hallazgos, in the order ejemploDelInforme checks. The rows
        // depend on that order and on GenesisDeEstudio, so a new finding in the sample shifts
        // these numbers.
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<QString>("abreviaturaOrigen");
        QTest::addColumn<QStringList>("origen");
        QTest::addColumn<QStringList>("comparar");
        QTest::newRow("duplicado: todas las filas") << 0 << u"Génesis 1:1"_qs << u"BEU"_qs
            << QStringList { u"1:1 En el principio"_qs }
            << QStringList { u"1:1 En el principio"_qs, u"1:1 En el principio"_qs };
        // The verse exists but is empty, so the compared side has one row with no text. The
        // missing verse below has no row at all.
        QTest::newRow("en blanco") << 1 << u"Génesis 1:2"_qs << u"BEU"_qs
            << QStringList { u"1:2 Y la tierra"_qs } << QStringList { u"1:2 "_qs };
        QTest::newRow("distinto") << 2 << u"Génesis 1:3"_qs << u"BEU"_qs
            << QStringList { u"1:3 Y dijo Dios: Sea luz"_qs }
            << QStringList { u"1:3 Y dijo Dios: Sea la luz y"_qs };
        QTest::newRow("versículo que falta") << 3 << u"Génesis 2:25"_qs << u"BEU"_qs
            << QStringList { u"2:25 Y estaban ambos desnudos"_qs } << QStringList();
        // The finding has no verse, so the view brings the rows of the chapter from the side that
        // has it and nothing from the other. The reference likewise stops at the chapter.
        QTest::newRow("capítulo que falta") << 4 << u"Génesis 50"_qs << u"BEU"_qs
            << QStringList { u"50:1 Texto"_qs } << QStringList();
        QTest::newRow("libro que falta") << 5 << u"Rut"_qs << u"BEU"_qs
            << QStringList { u"1:1 Aconteció en los días"_qs } << QStringList();
        // The sides follow the pass and not the slot: in the reverse pass BED is the module
        // walked, so its text is shown as the origin even though the module sits in the compared
        // slot.
        QTest::newRow("pasada inversa: origen la comparada") << 6 << u"Éxodo 2:3"_qs << u"BED"_qs
            << QStringList { u"2:3 La canasta"_qs } << QStringList { u"2:3 Una canastilla"_qs };
    }

    // Repeats the run of ejemploDelInforme with the same modules and options, then asks the view
    // for one finding. The reader is built on the same Biblias the run used, with the modules
    // still open.
    void vistaDeCadaHallazgo()
    {
        QFETCH(int, indice);
        QFETCH(QString, referencia);
        QFETCH(QString, abreviaturaOrigen);
        QFETCH(QStringList, origen);
        QFETCH(QStringList, comparar);
        TCorridaPrueba corrida;
        corrida.Origen.Abreviatura = u"BEU"_qs;
        corrida.Origen.Versiculos = GenesisDeEstudio(false);
        corrida.Comparar.Abreviatura = u"BED"_qs;
        corrida.Comparar.Versiculos = GenesisDeEstudio(true);
        corrida.Datos.Opciones = TCorridaPrueba::Todas(u"20"_qs);
        corrida.Marcar({ 1, 2, 8 });
        corrida.Ejecutar();

        TLecturaVersiculos lectura(corrida.Biblias);
        const TVistaVersiculo vista = VistaVersiculo(
            corrida.Biblias, lectura, corrida.Resultado, corrida.Resultado.Hallazgos.at(indice));
        QCOMPARE(vista.Referencia, referencia);
        QCOMPARE(vista.Origen.Abreviatura, abreviaturaOrigen);
        QCOMPARE(Textos(vista.Origen.Filas), origen);
        QCOMPARE(Textos(vista.Comparar.Filas), comparar);
    }

    // A chapter or a verse numbered 0 is read as itself, not as the whole book or chapter.
    void vistaConNumeroCero_data()
    {
        // Only the beginning of what Describir gives. The report line is left off so the rows
        // don't depend on the length of the header.
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QStringList>("origen");
        QTest::addColumn<QStringList>("comparar");
        QTest::newRow("versículo 0") << u"5 1:1:0 directa"_qs << QStringList { u"1:0 Título"_qs }
                                     << QStringList { u"1:0 Otro título"_qs };
        // Verse 0:5 is stored as well, with the same text on both sides. If chapter 0 or verse 6
        // were dropped from the lookup, more rows than the one expected would come back.
        QTest::newRow("capítulo 0, versículo 6")
            << u"5 1:0:6 directa"_qs << QStringList { u"0:6 Seis"_qs }
            << QStringList { u"0:6 Otro seis"_qs };
        // Kind 1 means a missing chapter. Its 2:0:0 looks like that of a missing book, so the kind
        // and not the zeros must decide what is read; reading the whole book would also bring 1:1.
        QTest::newRow("capítulo 0 que falta")
            << u"1 2:0:0 directa"_qs << QStringList { u"0:1 Prólogo"_qs } << QStringList();
    }

    void vistaConNumeroCero()
    {
        QFETCH(QString, descripcion);
        QFETCH(QStringList, origen);
        QFETCH(QStringList, comparar);
        TCorridaPrueba corrida;
        // Book 2 holds chapter 1 on both sides and chapter 0 only here, so the book is found and
        // just its chapter 0 is reported missing.
        corrida.Origen.Versiculos = { V(1, 0, 5, u"Cinco"_qs), V(1, 0, 6, u"Seis"_qs),
            V(1, 1, 0, u"Título"_qs), V(1, 1, 1, u"Uno"_qs), V(2, 0, 1, u"Prólogo"_qs),
            V(2, 1, 1, u"Uno"_qs) };
        corrida.Comparar.Versiculos = { V(1, 0, 5, u"Cinco"_qs), V(1, 0, 6, u"Otro seis"_qs),
            V(1, 1, 0, u"Otro título"_qs), V(1, 1, 1, u"Uno"_qs), V(2, 1, 1, u"Uno"_qs) };
        // Without a threshold Todas asks for the plain difference, which gives findings of kind 5.
        // It includes the reverse pass, so the same verse is found again there; the word "directa"
        // in the description picks the first one.
        corrida.Datos.Opciones = TCorridaPrueba::Todas();
        corrida.Marcar({ 1, 2 });
        corrida.Ejecutar();

        TLecturaVersiculos lectura(corrida.Biblias);
        const auto hallazgo = std::find_if(corrida.Resultado.Hallazgos.cbegin(),
            corrida.Resultado.Hallazgos.cend(), [&](const THallazgo& h) {
                return Describir(h).startsWith(descripcion);
            });
        // Must come before the iterator is used: on failure QVERIFY leaves the test, and the end
        // iterator is never dereferenced.
        QVERIFY(hallazgo != corrida.Resultado.Hallazgos.cend());
        const TVistaVersiculo vista
            = VistaVersiculo(corrida.Biblias, lectura, corrida.Resultado, *hallazgo);
        QCOMPARE(Textos(vista.Origen.Filas), origen);
        QCOMPARE(Textos(vista.Comparar.Filas), comparar);
    }

    // A module closed or replaced since the run is never read in its place.
    void vistaConModuloCambiado_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::newRow("cerrado") << u"cerrar"_qs;
        QTest::newRow("otro archivo en la ranura") << u"otro"_qs;
        QTest::newRow("el mismo archivo abierto de nuevo") << u"reabrir"_qs;
    }

    void vistaConModuloCambiado()
    {
        QFETCH(QString, cambio);
        TCorridaPrueba corrida;
        // Libro writes the reference as the text of each verse, here "1:1:1", so the compared text
        // "otro" differs and each pass reports it once.
        corrida.Origen.Versiculos = Libro(1, { { 1 } });
        corrida.Comparar.Versiculos = { V(1, 1, 1, u"otro"_qs) };
        corrida.Datos.Opciones = TCorridaPrueba::Todas();
        corrida.Marcar({ 1 });
        corrida.Ejecutar();
        QCOMPARE(corrida.Resultado.Hallazgos.size(), 2);
        // Checked before the change, so that the refusal further down can be put down to the
        // change alone.
        QVERIFY(MismasBiblias(corrida.Biblias, corrida.Resultado));
        if (cambio == u"otro"_qs) {
            // A different path in the same slot, with the contents of the origin module. The
            // finding still exists in the result, but the slot no longer holds the module it was
            // made from.
            const QString otra = corrida.RutaComparar + u".otra.bblx"_qs;
            EscribirBblx(otra, corrida.Origen);
            QVERIFY(corrida.Biblias.AbrirBibliaComparar(otra, {}, false));
        } else if (cambio == u"reabrir"_qs) {
#ifdef Q_OS_WIN
            QSKIP("Windows lets no program replace a file that another one has open");
#endif
            // The path stays the same and just the file behind it is new, so comparing paths would
            // not notice it. What counts is the module as it was opened for the run.
            EscribirBblx(corrida.RutaComparar, corrida.Origen);
            QVERIFY(corrida.Biblias.AbrirBibliaComparar(corrida.RutaComparar, {}, false));
        } else {
            corrida.Biblias.CerrarBibliaComparar();
        }
        TLecturaVersiculos lectura(corrida.Biblias);
        // The call must throw. If it returns, QFAIL ends the test; if it throws, the message must
        // be the one saying that the Bibles changed, so another kind of ErrorQuelvaro does not
        // pass either.
        try {
            VistaVersiculo(
                corrida.Biblias, lectura, corrida.Resultado, corrida.Resultado.Hallazgos.first());
            QFAIL("a text was read from a module the run did not compare");
        } catch (const ErrorQuelvaro& error) {
            QCOMPARE(error.mensaje(), Constantes::Texto(Constantes::Msj::BIBLIASCAMBIARON));
        }
    }

    // Another program writes into a WAL module while the run compares it. The findings are
    // read in the state the run compared while a state taken around the run lasts (as the
    // command line takes one around the run, -D and the export); once it is let go, what was
    // written is no state the run compared, and reading is refused.
    void moduloEscritoDuranteLaCorrida_data()
    {
        QTest::addColumn<bool>("estadoExterior");
        QTest::newRow("con el estado de la corrida") << true;
        QTest::newRow("sin el") << false;
    }

    void moduloEscritoDuranteLaCorrida()
    {
        QFETCH(bool, estadoExterior);
        // Locals are destroyed in reverse order. With the folder declared first, the other
        // program's connection and the modules of the run are gone before the files under them are
        // removed.
        QTemporaryDir carpeta;
        TCorridaPrueba corrida;
        corrida.Origen.Versiculos = Libro(1, { { 1 } });
        corrida.Comparar.Versiculos = { V(1, 1, 1, u"otro"_qs) };
        corrida.Datos.Opciones = TCorridaPrueba::Todas();
        corrida.Marcar({ 1 });
        corrida.RutaOrigen = carpeta.filePath(u"origen.bblx"_qs);
        corrida.RutaComparar = carpeta.filePath(u"comparar.bblx"_qs);
        EscribirBblx(corrida.RutaOrigen, corrida.Origen);
        EscribirBblx(corrida.RutaComparar, corrida.Comparar);
        // This connection stays open for the length of the test. In WAL mode a writer does not
        // block readers, and with automatic checkpoints off its commits stay in the -wal file, so
        // it can write while the run is reading.
        TOtroPrograma otro(corrida.RutaComparar);
        // still open in the other program, its -wal and -shm beside it
        QVERIFY(otro.Ejecutar("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                              "UPDATE Bible SET Scripture = 'otro'"));
        // Opened here and not left to the run, since the modules must be open before a state can
        // be taken around them.
        QVERIFY(corrida.Biblias.AbrirBibliaOrigen(corrida.RutaOrigen, {}, false));
        QVERIFY(corrida.Biblias.AbrirBibliaComparar(corrida.RutaComparar, {}, false));
        bool escrito = false;
        // Writes on the first event of the run and not again once it has worked. The new text
        // equals the origin's, so a run that read it would lose its difference: two findings prove
        // that both passes read the earlier text "otro".
        corrida.Ventana.AlProcesarEventos = [&] {
            if (!escrito)
                escrito = otro.Ejecutar("UPDATE Bible SET Scripture = '1:1:1'");
        };
        // An optional, so that one test body serves both rows and the state can be let go at a
        // chosen moment. It is declared after corrida and so destroyed before the modules it was
        // taken from.
        std::optional<TInstantaneaBiblias> instantanea;
        if (estadoExterior)
            instantanea.emplace(corrida.Biblias);
        corrida.Ejecutar();
        // Without this check the test could pass although the write never happened.
        QVERIFY(escrito);
        QCOMPARE(corrida.Resultado.Hallazgos.size(), 2);
        TLecturaVersiculos lectura(corrida.Biblias);
        // No outer state holds the text compared, so after the run the module already reads as the
        // other program left it, and the result no longer matches.
        if (!estadoExterior) {
            QVERIFY(!MismasBiblias(corrida.Biblias, corrida.Resultado));
            return;
        }
        // The file now says "1:1:1" on both sides, yet the view must give "otro" for the compared
        // module: the state still held is the one the run read.
        const TVistaVersiculo vista = VistaVersiculo(
            corrida.Biblias, lectura, corrida.Resultado, corrida.Resultado.Hallazgos.first());
        QCOMPARE(Textos(vista.Origen.Filas), QStringList { u"1:1 1:1:1"_qs });
        QCOMPARE(Textos(vista.Comparar.Filas), QStringList { u"1:1 otro"_qs });
        // once let go, the module reads as it is now: no longer the state compared
        instantanea.reset();
        QVERIFY(!MismasBiblias(corrida.Biblias, corrida.Resultado));
    }

    void encabezadoVerificaciones_data()
    {
        QTest::addColumn<TOpcionesComparacion>("opciones");
        QTest::addColumn<QStringList>("verificado");
        const TCaptionsOpciones c = TCaptionsOpciones::Incorporados();
        // The percentage flag has no line of its own. It changes the wording of the difference
        // line and prints nothing while the difference check is off.
        QTest::newRow("porcentaje sin igualdad") << TOpcionesComparacion { true, false, false, true,
            false, false } << QStringList { u"* "_qs + c.ExistenciaLibCapVer };
        QTest::newRow("igualdad sin porcentaje")
            << TOpcionesComparacion { false, true, true, false, true, false }
            << QStringList { u"* "_qs + c.VersiculosDuplicados, u"* "_qs + c.IgualdadVersiculos,
                   u"* "_qs + c.DetectarVersiculosBlanco };
        QTest::newRow("solo ambos sentidos") << TOpcionesComparacion { false, false, false, false,
            false, true } << QStringList { u"* "_qs + c.InvertirComparacion };
        // The seventh value turns on the comparison without markup. Its line comes after those of
        // the checks, since it describes how texts are compared and not what is looked for.
        QTest::newRow("sin formato") << TOpcionesComparacion { false, false, true, false, false,
            false, true } << QStringList { u"* "_qs + c.IgualdadVersiculos,
            u"* Texto comparado sin formato (códigos RTF, notas)"_qs };
        // The inner braces hold the rules for ignoring, by position: case, punctuation, accents,
        // typography.
        QTest::newRow("sin acentos") << TOpcionesComparacion { false, false, true, false, false,
            false, false, { false, false, true, false } } << QStringList { u"* "_qs + c.IgualdadVersiculos,
            u"* Texto comparado sin acentos"_qs };
        // Fixes the order of the lines: checks first, displaced verses after the line for both
        // directions, then the markup rule and the four rules for ignoring. The last value is the
        // one for displaced verses.
        QTest::newRow("todas las reglas de texto y desplazados")
            << TOpcionesComparacion { true, false, true, false, false, true, true,
                   { true, true, true, true }, true }
            << QStringList { u"* "_qs + c.ExistenciaLibCapVer, u"* "_qs + c.IgualdadVersiculos,
                   u"* "_qs + c.InvertirComparacion, u"* Detectar versículos desplazados"_qs,
                   u"* Texto comparado sin formato (códigos RTF, notas)"_qs,
                   u"* Texto comparado sin distinguir mayúsculas de minúsculas"_qs,
                   u"* Texto comparado sin puntuación"_qs, u"* Texto comparado sin acentos"_qs,
                   u"* Texto comparado sin diferencias tipográficas (comillas, guiones, espacios)"_qs };
    }

    void encabezadoVerificaciones()
    {
        QFETCH(TOpcionesComparacion, opciones);
        QFETCH(QStringList, verificado);
        TCorridaPrueba corrida;
        corrida.Origen.Versiculos = Libro(1, { { 1 } });
        corrida.Comparar.Versiculos = Libro(1, { { 1 } });
        corrida.Datos.Opciones = opciones;
        corrida.Datos.Captions = TCaptionsOpciones::Incorporados();
        corrida.Marcar({ 1 });
        corrida.Ejecutar();
        const QStringList textos = corrida.Ventana.Textos();
        const qsizetype desde = textos.indexOf(u"Se verificó: "_qs) + 1;
        QCOMPARE(textos.mid(desde, textos.indexOf(QString(), desde) - desde), verificado);
    }

    void encabezadoConTextosDelIdioma()
    {
        // These change texts shared by the whole process, and the next init puts them back. The
        // first has no place for the date; the second asks for a number where the description of
        // the Bible goes.
        Constantes::FijarTexto(Constantes::Msj::FECHAHORA, u"Fecha"_qs);
        Constantes::FijarTexto(Constantes::Msj::CONTRALABIBLIA, u"Contra %d"_qs);
        TCorridaPrueba corrida;
        corrida.Origen.Versiculos = Libro(1, { { 1 } });
        corrida.Comparar.Versiculos = Libro(1, { { 1 } });
        corrida.Datos.Opciones = TCorridaPrueba::Todas();
        corrida.Marcar({ 1 });
        corrida.Ejecutar();
        // a text without its marker stands alone; a wrong marker fails the run there
        QCOMPARE(corrida.Ventana.Textos().at(2), u"Fecha"_qs);
        // Title, empty line, date, first Bible and its path. The next line would be the text with
        // the wrong marker, so the run stops there with one error and the lines already written
        // remain.
        QCOMPARE(corrida.Ventana.Lineas.size(), 5); // up to the path
        QCOMPARE(corrida.Ventana.Errores.size(), 1);
    }

    void pasaSobreLoQueFalta_data()
    {
        ColumnasModulos();

        // The missing chapter has a single verse, so there is nothing more of it to skip. Going
        // one row too far would swallow 3:1, and going on from the wrong place could lose the line
        // for 3:2.
        QTest::newRow("capitulo de un versiculo: sigue en el siguiente")
            << Libro(1, { { 1, 2 }, { 1 }, { 1, 2 } }) << Libro(1, { { 1, 2 }, {}, { 1 } })
            << QStringList { u"DOS: Génesis 2 no existe"_qs, u"DOS: Génesis 3:2 no existe"_qs };
        // Three verses are missing with the chapter, but they give a single line for it and none
        // of their own.
        QTest::newRow("capitulo de varios versiculos: una linea")
            << Libro(1, { { 1 }, { 1, 2, 3 }, { 1, 2 } }) << Libro(1, { { 1 }, {}, { 1 } })
            << QStringList { u"DOS: Génesis 2 no existe"_qs, u"DOS: Génesis 3:2 no existe"_qs };
        // The origin itself has no chapter 3. The walk goes on with the next chapter stored, 4,
        // which is missing too, and then with Éxodo; numbers absent from the origin are not
        // reported.
        QTest::newRow("sin capitulo siguiente: sigue en el siguiente que tenga")
            << Libro(1, { { 1 }, { 1, 2 }, {}, { 1 } }) + Libro(2, { { 1, 2 } })
            << Libro(1, { { 1 } }) + Libro(2, { { 1 } })
            << QStringList { u"DOS: Génesis 2 no existe"_qs, u"DOS: Génesis 4 no existe"_qs,
                   u"DOS: Éxodo 1:2 no existe"_qs };
        QTest::newRow("ultimo capitulo que falta: sigue en el libro siguiente")
            << Libro(1, { { 1 }, { 1, 2 } }) + Libro(2, { { 1, 2 } })
            << Libro(1, { { 1 } }) + Libro(2, { { 1 } })
            << QStringList { u"DOS: Génesis 2 no existe"_qs, u"DOS: Éxodo 1:2 no existe"_qs };
        // The book passed over has two verses and gives one line. Levítico must then be read from
        // its first chapter, or its missing 1:2 would not be seen.
        QTest::newRow("libro que falta: sigue con el siguiente del grupo")
            << Libro(1, { { 1 } }) + Libro(2, { { 1, 2 } }) + Libro(3, { { 1, 2 } })
            << Libro(1, { { 1 } }) + Libro(3, { { 1 } })
            << QStringList { u"DOS: Éxodo no existe"_qs, u"DOS: Levítico 1:2 no existe"_qs };
        QTest::newRow("versiculos sueltos")
            << Libro(1, { { 1, 2, 3, 4 } }) << Libro(1, { { 1, 3 } })
            << QStringList { u"DOS: Génesis 1:2 no existe"_qs, u"DOS: Génesis 1:4 no existe"_qs };
        // The compared module begins Génesis at chapter 2. A book counts as present when it has
        // some chapter, so just chapter 1 is reported and 2:2 is still checked.
        QTest::newRow("libro sin su capitulo 1: solo ese capitulo falta")
            << Libro(1, { { 1 }, { 1, 2 }, { 1 } }) << Libro(1, { {}, { 1 }, { 1 } })
            << QStringList { u"DOS: Génesis 1 no existe"_qs, u"DOS: Génesis 2:2 no existe"_qs };
        // The book to jump to has no chapter 1, so the jump can't look for 1:1 of the next book.
        QTest::newRow("libro que falta: salta al siguiente aunque empiece en el capitulo 2")
            << Libro(1, { { 1, 2 } }) + Libro(2, { {}, { 1 } }) << Libro(2, { {}, { 1 } })
            << QStringList { u"DOS: Génesis no existe"_qs };
        // Only 256 is missing. Chapter numbers kept in eight bits would turn 256 into 0 and 257
        // into 1 and give other lines. The text of 257 is written the way Libro writes it because
        // the second run of the test compares texts and expects no difference.
        QTest::newRow("capitulo sobre 255")
            << Libro(1, QVector<QVector<int>>(257, { 1 }))
            << Libro(1, QVector<QVector<int>>(255, { 1 })) + QVector { V(1, 257, 1, u"1:257:1"_qs) }
            << QStringList { u"DOS: Génesis 256 no existe"_qs };
    }

    void pasaSobreLoQueFalta()
    {
        QFETCH(QStringList, hallazgos);
        TCorridaPrueba corrida;
        ModulosDeLaFila(corrida);
        // Existence check alone, first pass alone. The percentage, blank and duplicate checks
        // would add lines that have nothing to do with the gaps.
        corrida.Datos.Opciones = { true, false, false, false, false, false };
        corrida.Marcar({ 1, 2, 3 });
        corrida.Ejecutar();
        QCOMPARE(corrida.Ventana.Hallazgos(), hallazgos);

        // without the existence check the same things are passed over silently
        TCorridaPrueba silenciosa;
        ModulosDeLaFila(silenciosa);
        // Difference check alone. The verses present on both sides have equal texts, so a line
        // here would mean that a missing verse was compared with the wrong one.
        silenciosa.Datos.Opciones = { false, false, true, false, false, false };
        silenciosa.Marcar({ 1, 2, 3 });
        silenciosa.Ejecutar();
        QCOMPARE(silenciosa.Ventana.Hallazgos(), QStringList());
    }

    // Key numbers are numbers whatever the columns are declared as: a module whose book,
    // chapter and verse are held as text finds and is found as one that holds them as integers.
    void clavesComoTexto_data()
    {
        QTest::addColumn<bool>("origenTexto");
        QTest::addColumn<bool>("compararTexto");
        QTest::newRow("comparada") << false << true;
        QTest::newRow("origen") << true << false;
        QTest::newRow("ambas") << true << true;
    }

    void clavesComoTexto()
    {
        QFETCH(bool, origenTexto);
        QFETCH(bool, compararTexto);
        TCorridaPrueba corrida;
        // The list expected is the same for the three rows. SQLite orders an integer before a text
        // of the same digits and does not take them as equal without a conversion, so a lookup
        // that trusted the declared type would report books as missing.
        corrida.Origen.Versiculos = Libro(1, { { 1, 2 }, { 1 } }) + Libro(40, { { 1, 2, 3 } });
        corrida.Origen.Claves = origenTexto ? TClavesPrueba::Texto : TClavesPrueba::Enteras;
        corrida.Comparar.Versiculos = Libro(1, { { 1, 2 }, { 1 } }) + Libro(40, { { 1, 3 } });
        // Index 1 is Génesis 1:2. It is found different in both passes, while the missing Mateo
        // 1:2 can show only in the first, because the origin holds each verse the compared module
        // has.
        corrida.Comparar.Versiculos[1].Texto = u"otro"_qs;
        corrida.Comparar.Claves = compararTexto ? TClavesPrueba::Texto : TClavesPrueba::Enteras;
        corrida.Datos.Opciones = TCorridaPrueba::Todas();
        corrida.Marcar({ 1, 40 });
        corrida.Ejecutar();
        QCOMPARE(corrida.Ventana.Hallazgos(),
            (QStringList { u"DOS: Génesis 1:2 es distinto"_qs, u"DOS: Mateo 1:2 no existe"_qs,
                u"UNO: Génesis 1:2 es distinto"_qs }));
    }

    // The reverse pass walks a module that lacks the group's first book: the book passed over
    // there is followed by the next listed book, and no book is walked twice.
    void pasadaInversaNoRepiteLibros()
    {
        // The first pass walks books 1 and 3 and the reverse pass walks 2 and 3, so each pass
        // passes over a missing book and then goes on to Levítico.
        TCorridaPrueba corrida;
        corrida.Origen.Versiculos = Libro(1, { { 1 } }) + Libro(3, { { 1 } });
        corrida.Comparar.Versiculos = Libro(2, { { 1, 2 } }) + Libro(3, { { 1, 2 } });
        corrida.Datos.Opciones = { true, false, false, false, false, true };
        corrida.Marcar({ 1, 2, 3 });
        corrida.Ejecutar();
        // Walking Levítico twice in the reverse pass would repeat its line for 1:2.
        QCOMPARE(corrida.Ventana.Hallazgos(),
            (QStringList { u"DOS: Génesis no existe"_qs, u"UNO: Éxodo no existe"_qs,
                u"UNO: Levítico 1:2 no existe"_qs }));
        QCOMPARE(corrida.Ventana.Maximo, 6);
        // Two books in each module make four steps out of six. A book walked twice would push the
        // count higher.
        QCOMPARE(corrida.Ventana.Progreso, 4);
    }

    // The reverse pass takes the rows the first pass read only while the module file is the
    // one that was read: a file replaced meanwhile is read again.
    // The compared module is replaced while the first pass runs: the reverse pass still reads
    // the state the first one read, also when the new file has the same size and its
    // modification time was put back (as cp -p, rsync -a and tar do).
    void ambasPasadasLeenUnEstado_data()
    {
        QTest::addColumn<bool>("enElMismoArchivo");
        QTest::newRow("archivo nuevo") << false;
        QTest::newRow("reescrito con igual tamano y hora") << true;
    }

    void ambasPasadasLeenUnEstado()
    {
        QFETCH(bool, enElMismoArchivo);
#ifdef Q_OS_WIN
        if (!enElMismoArchivo)
            QSKIP("Windows lets no program replace a file that another one has open");
#endif
        TCorridaPrueba corrida;
        corrida.Origen.Versiculos = Libro(1, { { 1, 2 } });
        corrida.Comparar.Versiculos = Libro(1, { { 1, 2 } });
        corrida.Datos.Opciones = { true, false, true, false, false, true };
        corrida.Marcar({ 1 });
        // Opens the modules ahead of the run, so that the hook replaces a file that is already
        // open.
        corrida.Abrir();
        TModuloPrueba cambiado = corrida.Comparar;
        // Same length as the "1:1:2" it replaces, so the rewritten file can come out with the same
        // size. A reverse pass that read it would report Génesis 1:2 as different.
        cambiado.Versiculos[1].Texto = u"1:1:9"_qs;
        // The checks inside this lambda leave the lambda when they fail, not the test: the failure
        // is recorded and the run still goes on to its end.
        corrida.Ventana.AlProcesarEventos = [&] {
            // There is one event for each chapter and the module has one chapter, so event 1 falls
            // in the first pass and event 2 in the reverse one. The file is changed once, before
            // the second reading.
            if (corrida.Ventana.Eventos != 1)
                return;
            if (!enElMismoArchivo) {
                EscribirBblx(corrida.RutaComparar, cambiado);
                return;
            }
            QFile archivo(corrida.RutaComparar);
            // Time and size are taken before anything is written, to be put back and checked
            // afterwards.
            const QDateTime hora = QFileInfo(archivo).lastModified();
            const qint64 tamano = archivo.size();
            const QString otra = corrida.RutaComparar + u".nuevo"_qs;
            EscribirBblx(otra, cambiado);
            QFile nuevo(otra);
            QVERIFY(nuevo.open(QIODevice::ReadOnly));
            // ReadWrite keeps the contents and starts at the beginning, where WriteOnly would
            // first cut the file to nothing.
            QVERIFY(archivo.open(QIODevice::ReadWrite)); // the same file, written over
            const QByteArray bytes = nuevo.readAll();
            // Equal sizes mean the old bytes are covered completely and no tail of the old file is
            // left; they also make size useless as a sign of change.
            QCOMPARE(bytes.size(), tamano);
            archivo.write(bytes);
            // The buffer has to reach the file before the time is set, or the later write on
            // closing would move the modification time again.
            archivo.flush();
            QVERIFY(archivo.setFileTime(hora, QFileDevice::FileModificationTime));
            archivo.close();
            QCOMPARE(QFileInfo(corrida.RutaComparar).lastModified(), hora);
        };
        corrida.Ejecutar();
        QVERIFY(corrida.Ventana.Errores.isEmpty());
        QCOMPARE(corrida.Ventana.Hallazgos(), QStringList());
    }

    // After a run in both directions, one that fails in the reverse pass and one cancelled in
    // it, each slot holds the module the user put there, as it was opened: no module file is
    // opened again.
    void intercambioNoReabreModulos_data()
    {
        // An invalid QVariant stores NULL. The first pass meets one origin row for 1:1 and looks
        // at the first compared row, so the NULL is reached only when the reverse pass walks the
        // module.
        QTest::addColumn<QVariant>("textoDuplicado"); // a second row of the compared 1:1:1
        QTest::addColumn<int>("cancelarEnEvento");
        QTest::addColumn<int>("errores");
        QTest::newRow("ambos sentidos") << QVariant(u"otra"_qs) << 0 << 0;
        QTest::newRow("falla en la pasada inversa") << QVariant() << 0 << 1;
        // With two chapters on each side, events 1 and 2 belong to the first pass; event 3 is the
        // first of the reverse pass, when the roles are swapped.
        QTest::newRow("cancelada en la pasada inversa") << QVariant(u"otra"_qs) << 3 << 0;
    }

    void intercambioNoReabreModulos()
    {
        QFETCH(QVariant, textoDuplicado);
        QFETCH(int, cancelarEnEvento);
        QFETCH(int, errores);
        TCorridaPrueba corrida;
        corrida.Origen.Versiculos = Libro(1, { { 1, 2 }, { 1 } });
        corrida.Comparar.Versiculos = Libro(1, { { 1, 2 }, { 1 } });
        corrida.Comparar.Versiculos.insert(1, V(1, 1, 1, textoDuplicado));
        // Gives the slots different formats, so a module left in the wrong slot also shows in
        // FormatoOrigen and FormatoComparar.
        corrida.CompararESword8 = true;
        corrida.Datos.Opciones = { false, false, true, false, false, true };
        corrida.Marcar({ 1 });
        int aperturas = 0;
        // Wraps the ordinary opener to count calls. It has to be in place before Abrir, or the
        // first two openings would not be counted.
        corrida.Biblias.FijarAbridorLector(
            [&aperturas](TFormatoBiblia formato, const QString& ruta, const QString& clave) {
                ++aperturas;
                return AbrirLectorModulo(formato, ruta, clave);
            });
        corrida.Abrir();
        QCOMPARE(aperturas, 2);
        const TIdentidadModulo origen = corrida.Biblias.IdentidadOrigen();
        const TIdentidadModulo comparar = corrida.Biblias.IdentidadComparar();
        // If the two identities were equal, the checks after the run could not tell a swapped pair
        // from one put back.
        QVERIFY(!(origen == comparar));
        corrida.Ventana.CancelarEnEvento = cancelarEnEvento;
        corrida.Ejecutar();

        QCOMPARE(corrida.Ventana.Errores.size(), errores);
        // Still the two openings made before the run: swapping the roles for the reverse pass, and
        // swapping them back after an error or a cancel, must move the readers and not open files.
        QCOMPARE(aperturas, 2);
        QCOMPARE(corrida.Biblias.RutaOrigen(), corrida.RutaOrigen);
        QCOMPARE(corrida.Biblias.RutaComparar(), corrida.RutaComparar);
        QCOMPARE(corrida.Biblias.FormatoOrigen(), TFormatoBiblia::fbESword9);
        QCOMPARE(corrida.Biblias.FormatoComparar(), TFormatoBiblia::fbESword8);
        QVERIFY(corrida.Biblias.IdentidadOrigen() == origen);
        QVERIFY(corrida.Biblias.IdentidadComparar() == comparar);
        // Asks the readers themselves, so the slot must hold a reader that still works and not
        // just the right path. The last check also runs a query for the books through it.
        QCOMPARE(corrida.Biblias.LectorOrigen().Detalle(u"Abbreviation"_qs).ComoTexto(), u"UNO"_qs);
        QCOMPARE(corrida.Biblias.LectorComparar().Detalle(u"Abbreviation"_qs).ComoTexto(), u"DOS"_qs);
        QCOMPARE(DatoDeFilas(corrida.Biblias.LectorOrigen().Libros(), 0, 0).ComoEntero(), 1);
    }

    void apocrifosContraCanonica()
    {
        // Only the origin has the two apocryphal books. Each gives one line however many verses it
        // has, and Mateo, marked after them, must still be walked to find its missing 1:2.
        TCorridaPrueba corrida;
        corrida.Origen.Apocrifos = true;
        corrida.Origen.Versiculos = Libro(1, { { 1 } }) + Libro(67, { { 1, 2 } })
            + Libro(74, { { 1 } }) + Libro(40, { { 1, 2 } });
        corrida.Comparar.Versiculos = Libro(1, { { 1 } }) + Libro(40, { { 1 } });
        corrida.Datos.OrigenConApocrifos = true;
        corrida.Datos.Opciones = { true, false, false, false, false, false };
        corrida.Marcar({ 1, 74, 67, 40 }); // the display order interleaves the apocrypha
        corrida.Ejecutar();
        QCOMPARE(corrida.Ventana.Hallazgos(),
            (QStringList { u"DOS: Tobías no existe"_qs, u"DOS: 1 Esdras no existe"_qs,
                u"DOS: Mateo 1:2 no existe"_qs }));
    }

    // A translation in progress against last year's edition, which lacks chapters 2 and 7 and
    // words chapter 5 otherwise: the chapters after a gap are compared, whatever their number.
    void capitulosTrasUnHueco()
    {
        TCorridaPrueba corrida;
        // An empty list stands for a chapter that is not stored. Chapters 3, 4 and 6 are absent
        // from both sides and give no line; chapter 5 comes after the gap left by 2, 3 and 4 and
        // must still be compared.
        corrida.Origen.Versiculos = Libro(41, { { 1, 2 }, { 1, 2 }, {}, {}, { 1, 2 }, {}, { 1 } });
        corrida.Comparar.Versiculos = Libro(41, { { 1, 2 }, {}, {}, {}, { 1, 2 } });
        // Rewords chapter 5 on the compared side, so both its verses must be reported; silence
        // there would mean the chapter was skipped.
        for (TVersiculoPrueba& versiculo : corrida.Comparar.Versiculos) {
            if (versiculo.Capitulo == 5)
                versiculo.Texto = u"reescrito"_qs;
        }
        corrida.Datos.Opciones = { true, false, true, false, false, false };
        corrida.Marcar({ 41 });
        corrida.Ejecutar();
        QCOMPARE(corrida.Ventana.Hallazgos(),
            (QStringList { u"DOS: Marcos 2 no existe"_qs, u"DOS: Marcos 5:1 es distinto"_qs,
                u"DOS: Marcos 5:2 es distinto"_qs, u"DOS: Marcos 7 no existe"_qs }));
    }

    void duplicados_data()
    {
        ColumnasModulos();

        // The origin has one row for 1:1 and so asks once. The second compared row gives no line
        // of its own.
        QTest::newRow("dos veces, y la ultima fila del grupo sin linea")
            << Libro(1, { { 1, 2 } }) << Libro(1, { { 1, 1, 2 } })
            << QStringList { u"DOS: Génesis 1:1 está duplicado"_qs };
        // Two neighbouring rows have verse number 1 but belong to different chapters, so the
        // chapter has to take part in deciding what a duplicate is.
        QTest::newRow("versiculo 1 seguido del 1 del capitulo siguiente")
            << Libro(1, { { 1 }, { 1 } }) << Libro(1, { { 1 }, { 1 } }) << QStringList();
        // The line is written for each origin row that meets the duplicate. Two origin rows give
        // two equal lines, and that repetition is expected.
        QTest::newRow("una linea por cada fila del origen que lo halla")
            << Libro(1, { { 1, 1 }, { 1 } }) << Libro(1, { { 1, 1 }, { 1 } })
            << QStringList { u"DOS: Génesis 1:1 está duplicado"_qs,
                   u"DOS: Génesis 1:1 está duplicado"_qs };
    }

    void duplicados()
    {
        QFETCH(QStringList, hallazgos);
        TCorridaPrueba corrida;
        ModulosDeLaFila(corrida);
        corrida.Datos.Opciones = { false, true, false, false, false, false };
        corrida.Marcar({ 1 });
        corrida.Ejecutar();
        QCOMPARE(corrida.Ventana.Hallazgos(), hallazgos);
    }

    // A verse stored more than once on both sides: row k of one faces row k of the other, or
    // the other's last when it holds fewer. Both modules hold the verse twice: the duplicate
    // lines stay.
    void versiculoRepetidoEnAmbos_data()
    {
        QTest::addColumn<QStringList>("origen");
        QTest::addColumn<QStringList>("comparar");
        QTest::addColumn<QStringList>("hallazgos");
        const QString duplicado = u"DOS: Génesis 1:1 está duplicado"_qs;
        const QString distinto = u"DOS: Génesis 1:1 es distinto"_qs;
        QTest::newRow("iguales") << QStringList { u"a"_qs, u"b"_qs }
                                 << QStringList { u"a"_qs, u"b"_qs }
                                 << QStringList { duplicado, duplicado };
        // Row 0 compares "a" with "a" and row 1 compares "b" with "c". The duplicate line comes
        // before the difference of the same row.
        QTest::newRow("segunda fila distinta")
            << QStringList { u"a"_qs, u"b"_qs } << QStringList { u"a"_qs, u"c"_qs }
            << QStringList { duplicado, duplicado, distinto };
        // Origin row 2 has no partner and faces the compared module's last row, "b", which is
        // equal. That adds a duplicate line but no difference.
        QTest::newRow("una fila mas en el origen: contra la ultima")
            << QStringList { u"a"_qs, u"b"_qs, u"b"_qs } << QStringList { u"a"_qs, u"b"_qs }
            << QStringList { duplicado, duplicado, duplicado };
        // The third compared row, "c", is faced by no origin row. With no reverse pass in this
        // test it goes without a line.
        QTest::newRow("una fila mas en el comparado")
            << QStringList { u"a"_qs, u"b"_qs } << QStringList { u"a"_qs, u"b"_qs, u"c"_qs }
            << QStringList { duplicado, duplicado };
    }

    void versiculoRepetidoEnAmbos()
    {
        QFETCH(QStringList, origen);
        QFETCH(QStringList, comparar);
        QFETCH(QStringList, hallazgos);
        TCorridaPrueba corrida;
        for (const QString& texto : origen)
            corrida.Origen.Versiculos.append(V(1, 1, 1, texto));
        for (const QString& texto : comparar)
            corrida.Comparar.Versiculos.append(V(1, 1, 1, texto));
        // Equal on both sides, so it adds no finding; it makes the repeated group end before the
        // module does.
        corrida.Origen.Versiculos.append(V(1, 1, 2, u"fin"_qs));
        corrida.Comparar.Versiculos.append(V(1, 1, 2, u"fin"_qs));
        corrida.Datos.Opciones = { false, true, true, false, false, false };
        corrida.Marcar({ 1 });
        corrida.Ejecutar();
        QCOMPARE(corrida.Ventana.Hallazgos(), hallazgos);
    }

    // Each finding names which of the rows stored under its verse, in the module walked in its
    // pass, found it: the verse view marks that row.
    void filaDelVersiculoRepetido()
    {
        TCorridaPrueba corrida;
        // Traced for the first pass: rows "a" and "c" of 1:1 face the single "b" and differ,
        // giving rows 0 and 2; in 1:2 row 1 compares "e" with "x". In the reverse pass "b" faces
        // "a" (row 0) and "x" faces "e" (row 1). Fila counts from 0.
        corrida.Origen.Versiculos = { V(1, 1, 1, u"a"_qs), V(1, 1, 1, u"b"_qs), V(1, 1, 1, u"c"_qs),
            V(1, 1, 2, u"d"_qs), V(1, 1, 2, u"e"_qs) };
        corrida.Comparar.Versiculos = { V(1, 1, 1, u"b"_qs), V(1, 1, 2, u"d"_qs), V(1, 1, 2, u"x"_qs) };
        corrida.Datos.Opciones = { false, false, true, false, false, true };
        corrida.Marcar({ 1 });
        corrida.Ejecutar();
        QStringList filas;
        for (const THallazgo& hallazgo : corrida.Resultado.Hallazgos)
            filas.append(QStringLiteral("%1:%2 %3 %4")
                             .arg(hallazgo.Capitulo)
                             .arg(hallazgo.Versiculo)
                             .arg(hallazgo.Inverso ? u"inversa"_qs : u"directa"_qs)
                             .arg(hallazgo.Fila));
        QCOMPARE(filas,
            (QStringList { u"1:1 directa 0"_qs, u"1:1 directa 2"_qs, u"1:2 directa 1"_qs,
                u"1:1 inversa 0"_qs, u"1:2 inversa 1"_qs }));
    }

    void contenido_data()
    {
        ColumnasContenido();

        // An empty text gives two lines for one verse, since the blank check does not end the work
        // on it and the difference check still runs.
        QTest::newRow("en blanco y luego distinto")
            << QVariant(u"Texto"_qs) << QVariant(u""_qs) << QString()
            << QStringList { u"DOS: Génesis 1:1 está en blanco"_qs,
                   u"DOS: Génesis 1:1 es distinto"_qs };
        // A single space is a text like others here. It turns blank when markup is ignored, as
        // contenidoSinFormato shows.
        QTest::newRow("blancos no es vacio") << QVariant(u"Texto"_qs) << QVariant(u" "_qs) << QString()
                                             << QStringList { u"DOS: Génesis 1:1 es distinto"_qs };
        QTest::newRow("mayusculas") << QVariant(u"texto"_qs) << QVariant(u"Texto"_qs) << QString()
                                    << QStringList { u"DOS: Génesis 1:1 es distinto"_qs };
        QTest::newRow("blancos al final") << QVariant(u"Texto"_qs) << QVariant(u"Texto "_qs) << QString()
                                          << QStringList { u"DOS: Génesis 1:1 es distinto"_qs };
        QTest::newRow("iguales") << QVariant(u"Texto"_qs) << QVariant(u"Texto"_qs) << QString() << QStringList();
        // (5 - 4) / 4 is exactly 25%, and a difference equal to the threshold is reported.
        QTest::newRow("4 a 5: 25")
            << QVariant(u"abcd"_qs) << QVariant(u"abcde"_qs) << u"25"_qs
            << QStringList { u"DOS: Génesis 1:1 es distinto en un 25.00%"_qs };
        // Only growth counts: a text shorter than the origin's measures as 0, whatever it lost.
        QTest::newRow("4 a 3: 0") << QVariant(u"abcd"_qs) << QVariant(u"abc"_qs) << u"25"_qs << QStringList();
        // There is no length to divide by, so the result is 0 and not an infinite percentage.
        QTest::newRow("origen vacio: 0") << QVariant(u""_qs) << QVariant(u"abc"_qs) << u"25"_qs << QStringList();
        // (6 - 5) / 5 is 20%, below 25.
        QTest::newRow("bajo el umbral") << QVariant(u"abcde"_qs) << QVariant(u"abcdef"_qs) << u"25"_qs << QStringList();
        // (32 - 2) / 2 is 1500%, so the figure is not capped at 100.
        QTest::newRow("1500") << QVariant(u"ab"_qs) << QVariant(QString(32, u'x')) << u"25"_qs
                              << QStringList { u"DOS: Génesis 1:1 es distinto en un 1500.00%"_qs };
        // 5 characters against 7 give 40%. In UTF-8 bytes it would be 7 against 9, about 28.57%,
        // which also passes the threshold, so only the printed figure tells the two apart.
        QTest::newRow("caracteres, no bytes")
            << QVariant(u"ñandú"_qs) << QVariant(u"ñandúes"_qs) << u"25"_qs
            << QStringList { u"DOS: Génesis 1:1 es distinto en un 40.00%"_qs };
        // A blob in the text column is text, its bytes read as the module's text.
        QTest::newRow("blob en la columna de texto")
            << QVariant(u"más"_qs) << QVariant(QByteArray("m\xc3\xa1s")) << QString() << QStringList();
        // The literal is split because a hexadecimal escape takes as many hexadecimal digits as
        // follow: without the break, the "a" of "and" would become part of it.
        QTest::newRow("blob medido en caracteres")
            << QVariant(QByteArray("\xc3\xb1" "and\xc3\xba")) << QVariant(u"ñandúes"_qs) << u"25"_qs
            << QStringList { u"DOS: Génesis 1:1 es distinto en un 40.00%"_qs };
        // Windows-1252 bytes in an e-Sword 9 module are not UTF-8: different bytes are
        // different texts, though both decode to U+FFFD.
        QTest::newRow("bytes que no son UTF-8")
            << QVariant(QByteArray("m\xe1s")) << QVariant(QByteArray("m\xe9s")) << QString()
            << QStringList { u"DOS: Génesis 1:1 es distinto"_qs };
    }

    void contenido() { CompararContenido(false); }

    // Two editions of Génesis 1 that differ only in markup: notes, a heading, colour, italics.
    void soloFormato_data()
    {
        QTest::addColumn<bool>("ignorarFormato");
        QTest::addColumn<QStringList>("hallazgos");
        // The difference shows in both passes, so three verses give six lines; ignoring the markup
        // must leave none of them.
        QTest::newRow("con formato") << false
                                     << QStringList { u"DOS: Génesis 1:1 es distinto"_qs,
                                            u"DOS: Génesis 1:2 es distinto"_qs,
                                            u"DOS: Génesis 1:3 es distinto"_qs,
                                            u"UNO: Génesis 1:1 es distinto"_qs,
                                            u"UNO: Génesis 1:2 es distinto"_qs,
                                            u"UNO: Génesis 1:3 es distinto"_qs };
        QTest::newRow("sin formato") << true << QStringList();
    }

    void soloFormato()
    {
        QFETCH(bool, ignorarFormato);
        QFETCH(QStringList, hallazgos);
        TCorridaPrueba corrida;
        // Each verse tests other codes: a coloured heading closed by \line with a raised note
        // number, an italic group in braces, and plain text whose codes are on the other side.
        corrida.Origen.Versiculos = {
            V(1, 1, 1, uR"(\b\cf10 La creación\b0\cf0\line En el principio creó Dios los cielos y la tierra.\cf6\up12 1\cf0\up0 )"_qs),
            V(1, 1, 2, uR"(Y la tierra estaba {\i desordenada} y vacía.)"_qs),
            V(1, 1, 3, u"Y dijo Dios: Sea la luz; y fue la luz."_qs),
        };
        // To be equal, \line must count as a space and raised text must be dropped. In RTF the
        // first space after a control word only ends that word, so the two spaces after \i0 leave
        // one in the text.
        corrida.Comparar.Versiculos = {
            V(1, 1, 1, u"La creación En el principio creó Dios los cielos y la tierra."_qs),
            V(1, 1, 2, uR"(Y la tierra estaba \i desordenada\i0  y vacía.\cf6\up12 2\cf0\up0 )"_qs),
            V(1, 1, 3, uR"(\cf2 Y dijo Dios:\cf0  Sea la luz; y fue la luz.\super a\nosupersub)"_qs),
        };
        corrida.Datos.Opciones = TCorridaPrueba::Todas();
        corrida.Datos.Opciones.IgnorarFormato = ignorarFormato;
        corrida.Marcar({ 1 });
        corrida.Ejecutar();
        QCOMPARE(corrida.Ventana.Hallazgos(), hallazgos);
    }

    void contenidoSinFormato_data()
    {
        ColumnasContenido();
        // The markup is identical on both sides, and a changed word between codes must still be
        // found.
        QTest::newRow("una palabra entre el formato")
            << QVariant(uR"(\b\cf10 Título\b0\cf0\line Y vio Dios que era bueno.\cf6\up12 4\cf0\up0 )"_qs)
            << QVariant(uR"(\b\cf10 Título\b0\cf0\line Y vio Dios que era malo.\cf6\up12 4\cf0\up0 )"_qs)
            << QString() << QStringList { u"DOS: Génesis 1:1 es distinto"_qs };
        // Heading text stays in the comparison, unlike a note: only the codes around it are
        // dropped.
        QTest::newRow("una palabra en el título")
            << QVariant(uR"(\b\cf10 La luz\b0\cf0\line Texto)"_qs)
            << QVariant(uR"(\b\cf10 Las luces\b0\cf0\line Texto)"_qs) << QString()
            << QStringList { u"DOS: Génesis 1:1 es distinto"_qs };
        // The raised number is the whole verse, so nothing is left once it is dropped and the
        // verse counts as blank.
        QTest::newRow("solo una nota es blanco")
            << QVariant(u"Texto"_qs) << QVariant(uR"(\cf6\up12 1\cf0\up0 )"_qs) << QString()
            << QStringList { u"DOS: Génesis 1:1 está en blanco"_qs,
                   u"DOS: Génesis 1:1 es distinto"_qs };
        QTest::newRow("solo espacios es blanco")
            << QVariant(u"Texto"_qs) << QVariant(u"  "_qs) << QString()
            << QStringList { u"DOS: Génesis 1:1 está en blanco"_qs,
                   u"DOS: Génesis 1:1 es distinto"_qs };
        // The visible texts are "abcd" and "abcde", 4 and 5 characters. Neither the codes nor the
        // raised 12345 enter the measure.
        QTest::newRow("largo del texto visible")
            << QVariant(uR"(\cf6 abcd\cf0 )"_qs) << QVariant(uR"(\b abcde\b0\up6 12345\up0 )"_qs) << u"25"_qs
            << QStringList { u"DOS: Génesis 1:1 es distinto en un 25.00%"_qs };
        // The visible texts are equal, so the measure is 0 and even a threshold of 1 gives no
        // line.
        QTest::newRow("solo formato bajo el umbral")
            << QVariant(u"abcd"_qs) << QVariant(uR"(\b abcd\b0\up6 12345\up0 )"_qs) << u"1"_qs << QStringList();
        QTest::newRow("bytes que no son UTF-8")
            << QVariant(QByteArray("m\xe1s")) << QVariant(QByteArray("m\xe9s")) << QString()
            << QStringList { u"DOS: Génesis 1:1 es distinto"_qs };
    }

    void contenidoSinFormato() { CompararContenido(true); }

    // The content check, the blank check and the percentage on the texts as compared.
    void contenidoIgnorando_data()
    {
        // The two columns added after this call come last in each row. CompararContenido fetches
        // the first four and the test itself the other two.
        ColumnasContenido();
        QTest::addColumn<bool>("formato");
        QTest::addColumn<TIgnorar>("ignorar");
        const TIgnorar todas { true, true, true, true };
        QTest::newRow("mayusculas") << QVariant(u"Y dijo Dios"_qs) << QVariant(u"Y DIJO DIOS"_qs)
                                    << QString() << QStringList() << false << TIgnorar { true };
        // With punctuation ignored no character of the sign-only text is left but spaces, so it is
        // blank as well as different. The next row ignores case instead, and the blank line
        // disappears.
        QTest::newRow("solo signos es blanco")
            << QVariant(u"Selah."_qs) << QVariant(u"¶ —"_qs) << QString()
            << QStringList { u"DOS: Génesis 1:1 está en blanco"_qs, u"DOS: Génesis 1:1 es distinto"_qs }
            << false << TIgnorar { false, true };
        QTest::newRow("solo signos no es blanco sin la regla")
            << QVariant(u"Selah."_qs) << QVariant(u"¶ —"_qs) << QString()
            << QStringList { u"DOS: Génesis 1:1 es distinto"_qs } << false << TIgnorar { true };
        // Without punctuation "dijo sea" has 8 characters and "dijo sea la luz" has 15: (15 - 8) /
        // 8 is 87.50%.
        QTest::newRow("porcentaje sobre el texto comparado")
            << QVariant(u"dijo: “Sea”"_qs) << QVariant(u"DIJO: «SEA LA LUZ»"_qs) << u"25"_qs
            << QStringList { u"DOS: Génesis 1:1 es distinto en un 87.50%"_qs } << false
            << TIgnorar { true, true };
        // The same pair as stored has 11 and 18 characters: (18 - 11) / 11 is 63.64%. The rules
        // therefore change the length measured and not just whether the texts are equal.
        QTest::newRow("porcentaje del texto guardado")
            << QVariant(u"dijo: “Sea”"_qs) << QVariant(u"DIJO: «SEA LA LUZ»"_qs) << u"25"_qs
            << QStringList { u"DOS: Génesis 1:1 es distinto en un 63.64%"_qs } << false << TIgnorar {};
        QTest::newRow("formato y mayusculas")
            << QVariant(uR"(\b\cf10 Salmo de David\b0\line Jehová es mi pastor)"_qs)
            << QVariant(u"SALMO DE DAVID JEHOVÁ ES MI PASTOR"_qs) << QString() << QStringList()
            << true << TIgnorar { true };
        // The same texts as in the row above with markup kept: the codes are then part of the
        // text, so ignoring case is not enough to make them equal.
        QTest::newRow("mayusculas sin formato: los codigos cuentan")
            << QVariant(uR"(\b\cf10 Salmo de David\b0\line Jehová es mi pastor)"_qs)
            << QVariant(u"SALMO DE DAVID JEHOVÁ ES MI PASTOR"_qs) << QString()
            << QStringList { u"DOS: Génesis 1:1 es distinto"_qs } << false << TIgnorar { true };
        QTest::newRow("formato, acentos y puntuacion")
            << QVariant(uR"(Jesús lloró.\cf6\up12 4\cf0\up0 )"_qs) << QVariant(u"Jesus lloro"_qs)
            << QString() << QStringList() << true << TIgnorar { false, true, true };
        // Takes both rules at once: dropping the note leaves a full stop, and dropping punctuation
        // leaves nothing.
        QTest::newRow("solo una nota y un punto es blanco")
            << QVariant(u"Texto"_qs) << QVariant(uR"(.\cf6\up12 1\cf0\up0 )"_qs) << QString()
            << QStringList { u"DOS: Génesis 1:1 está en blanco"_qs, u"DOS: Génesis 1:1 es distinto"_qs }
            << true << TIgnorar { false, true };
        // The no-break spaces, the long dash and the curly quotes match their plain forms, and the
        // space at the end of the compared text does not count.
        QTest::newRow("tipografia") << QVariant(u"Dios\u00a0—\u00a0el “Señor”"_qs)
                                    << QVariant(u"Dios - el \"Señor\" "_qs) << QString() << QStringList()
                                    << false << TIgnorar { false, false, false, true };
        QTest::newRow("una palabra distinta con todas")
            << QVariant(u"Y vio Dios que era bueno."_qs) << QVariant(u"y vio dios que era malo"_qs)
            << QString() << QStringList { u"DOS: Génesis 1:1 es distinto"_qs } << true << todas;
        // The differing bytes must survive all the rules. If both became the same replacement
        // character, two different words would pass as equal.
        QTest::newRow("bytes que no son UTF-8 con todas")
            << QVariant(QByteArray("m\xe1s")) << QVariant(QByteArray("M\xe9S")) << QString()
            << QStringList { u"DOS: Génesis 1:1 es distinto"_qs } << false << todas;
        // The counterpart of the row above: with the undecodable byte equal on both sides, case
        // and the full stop around it are still ignored.
        QTest::newRow("los mismos bytes que no son UTF-8")
            << QVariant(QByteArray("m\xe1s.")) << QVariant(QByteArray("M\xe1S")) << QString()
            << QStringList() << false << todas;
    }

    void contenidoIgnorando()
    {
        QFETCH(bool, formato);
        QFETCH(TIgnorar, ignorar);
        CompararContenido(formato, ignorar);
    }

    void separadorDecimalDelLugar()
    {
        TCorridaPrueba corrida;
        // From 3 to 4 characters is 33.33%; the separator changes how the figure is written in the
        // finding, not its value.
        corrida.Regional.SeparadorDecimal = u',';
        corrida.Origen.Versiculos = { V(1, 1, 1, u"abc"_qs) };
        corrida.Comparar.Versiculos = { V(1, 1, 1, u"abcd"_qs) };
        corrida.Datos.Opciones = TCorridaPrueba::Todas(u"1"_qs);
        corrida.Marcar({ 1 });
        corrida.Ejecutar();
        QCOMPARE(corrida.Ventana.Hallazgos(),
            QStringList { u"DOS: Génesis 1:1 es distinto en un 33,33%"_qs });
    }

    void sinLibrosSoloAdvierte()
    {
        TCorridaPrueba corrida;
        corrida.Origen.Versiculos = Libro(1, { { 1 } });
        corrida.Comparar.Versiculos = Libro(1, { { 1 } });
        corrida.Datos.Opciones = TCorridaPrueba::Todas();
        // Génesis is in the list but not chosen, and Marcar is not called, so the run has no book
        // to work on.
        corrida.Datos.Libros = { { 1, false, u"Génesis"_qs } };
        corrida.Ejecutar();
        QCOMPARE(corrida.Ventana.Advertencias,
            QStringList { u"Debe seleccionar por lo menos un libro para comparar."_qs });
        // The warning comes before the run touches the window: no change of state and no report
        // line, not even the title.
        QVERIFY(corrida.Ventana.Estados.isEmpty());
        QVERIFY(corrida.Ventana.Lineas.isEmpty());
    }

    void igualesTerminaSinDiferencias()
    {
        TCorridaPrueba corrida;
        corrida.Origen.Versiculos = Libro(1, { { 1, 2 }, { 1 } });
        corrida.Comparar.Versiculos = Libro(1, { { 1, 2 }, { 1 } });
        corrida.Datos.Opciones = TCorridaPrueba::Todas();
        corrida.Marcar({ 1 });
        corrida.Ejecutar();
        // Reads the last three lines. The message that nothing differs takes the place of the
        // findings, and the duration still closes the report.
        QCOMPARE(corrida.Ventana.Textos().mid(corrida.Ventana.Lineas.size() - 3),
            (QStringList { u"No hubo diferencias en la comparación."_qs, QString(),
                u"El proceso de comparación tardó: 00:00:00"_qs }));
        // In each pass the label shows the book first and then each of its chapters, so two
        // chapters give three labels and the two passes give six.
        QCOMPARE(corrida.Ventana.Etiquetas,
            (QStringList { u"Génesis"_qs, u"Génesis, capítulo:  1"_qs, u"Génesis, capítulo:  2"_qs,
                u"Génesis"_qs, u"Génesis, capítulo:  1"_qs, u"Génesis, capítulo:  2"_qs }));
    }

    void cancelar_data()
    {
        QTest::addColumn<int>("evento");
        QTest::addColumn<QString>("libro");
        QTest::addColumn<QStringList>("hallazgos");

        // the first pass meets three chapters (Génesis 1 and 2, Éxodo 1)
        QTest::newRow("primera pasada") << 2 << u"Génesis"_qs << QStringList();
        // Event 6 is the third chapter of the reverse pass, Éxodo 1. By then Génesis 1:2, stored
        // only in the compared module, has been reported, and that line has to survive the cancel.
        QTest::newRow("pasada inversa")
            << 6 << u"Éxodo"_qs << QStringList { u"UNO: Génesis 1:2 no existe"_qs };
    }

    void cancelar()
    {
        QFETCH(int, evento);
        QFETCH(QString, libro);
        QFETCH(QStringList, hallazgos);
        TCorridaPrueba corrida;
        corrida.Origen.Versiculos = Libro(1, { { 1 }, { 1 } }) + Libro(2, { { 1 } });
        corrida.Comparar.Versiculos = Libro(1, { { 1, 2 }, { 1 } }) + Libro(2, { { 1 } });
        corrida.Datos.Opciones = TCorridaPrueba::Todas();
        corrida.Marcar({ 1, 2 });
        corrida.Ventana.CancelarEnEvento = evento;
        corrida.Ejecutar();

        // The count stops at the event that cancelled, so no later chapter was visited.
        QCOMPARE(corrida.Ventana.Eventos, evento);
        QCOMPARE(corrida.Ventana.Hallazgos(), hallazgos);
        // a cancelled run never says that nothing differs: it did not look at every book
        const QStringList cola { QString(),
            u"El usuario canceló el porceso de comparación en el libro: "_qs + libro, QString(),
            u"El proceso de comparación tardó: 00:00:00"_qs };
        const QStringList textos = corrida.Ventana.Textos();
        // Compares just the closing lines, so the same list serves the row with a finding and the
        // row without one.
        QCOMPARE(textos.mid(textos.size() - cola.size()), cola);
        QVERIFY(!textos.contains(u"No hubo diferencias en la comparación."_qs));
        QVERIFY(corrida.Ventana.Informaciones.isEmpty());
        QCOMPARE(corrida.Ventana.Estados, (QVector<bool> { true, false }));
        QVERIFY(corrida.Resultado.Cancelada);
        // the modules are back in the roles they had
        QCOMPARE(corrida.Biblias.RutaOrigen(), corrida.RutaOrigen);
        QCOMPARE(corrida.Biblias.RutaComparar(), corrida.RutaComparar);
        QCOMPARE(corrida.Biblias.LectorComparar().Detalle(u"Abbreviation"_qs).ComoTexto(), u"DOS"_qs);
    }

    // A cancel heard while a module's query runs stops the query (SQLite asks the cancel flag
    // as it works): the run ends as a cancel, naming the book it was reading, with no error.
    void cancelacionEnConsulta()
    {
        TCorridaPrueba corrida;
        // A single chapter of 300 verses, which gives Mateo's query enough rows to work through.
        QVector<QVector<int>> mateo(1);
        for (int versiculo = 1; versiculo <= 300; ++versiculo)
            mateo[0].append(versiculo);
        corrida.Origen.Versiculos = Libro(1, { { 1 } }) + Libro(40, mateo);
        corrida.Comparar.Versiculos = corrida.Origen.Versiculos;
        // The only difference between the marked books. It causes the finding that sets off the
        // cancel below, so the moment of the cancel depends on it.
        corrida.Comparar.Versiculos[0].Texto = u"otro"_qs;
        // books not asked for: the module compared against is read a group at a time, so
        // Mateo's query runs after the cancel
        corrida.Comparar.Versiculos
            += Libro(2, { { 1 } }) + Libro(3, { { 1 } }) + Libro(4, { { 1 } });
        corrida.Datos.Opciones = { false, false, true, false, false, true };
        corrida.Marcar({ 1, 40 });
        // the cancel comes with the finding in Génesis, the last chapter of the first group
        corrida.Ventana.CancelarEnHallazgo = 1;
        // Set before Ejecutar, which opens the modules in this test. Each reader gets a function
        // that asks the window whether to stop, and that is how a cancel reaches a query already
        // under way.
        corrida.Biblias.FijarAbridorLector(
            [&corrida](TFormatoBiblia formato, const QString& ruta, const QString& clave) {
                return AbrirLectorModulo(formato, ruta, clave,
                    [&corrida] { return corrida.Ventana.CancelarComparacion(); });
            });
        corrida.Ejecutar();

        // SQLite ends an interrupted query with an error code. The run must turn that into a
        // cancel and not show it to the user as a failure.
        QCOMPARE(corrida.Ventana.Errores, QStringList());
        QCOMPARE(corrida.Ventana.Eventos, 1); // Mateo's first chapter was never reached
        const QStringList textos = corrida.Ventana.Textos();
        // The closing message names Mateo although no chapter of it was reached: its query was
        // running when the cancel took effect.
        QCOMPARE(textos.mid(textos.size() - 5),
            (QStringList { u"DOS: Génesis 1:1 es distinto"_qs, QString(),
                u"El usuario canceló el porceso de comparación en el libro: Mateo"_qs, QString(),
                u"El proceso de comparación tardó: 00:00:00"_qs }));
        QCOMPARE(corrida.Ventana.Estados, (QVector<bool> { true, false }));
        QVERIFY(corrida.Resultado.Cancelada);
        QCOMPARE(corrida.Biblias.RutaOrigen(), corrida.RutaOrigen);
    }

    void fallaConservaLineas_data()
    {
        ColumnasModulos();
        QTest::addColumn<QString>("fila"); // of the compared module, whose text is NULL

        // Verse 1 differs and is reported before the NULL text of verse 2 stops the run, so one
        // finding line must remain.
        QTest::newRow("primera pasada")
            << QVector<TVersiculoPrueba> { V(1, 1, 1, u"a"_qs), V(1, 1, 2, u"b"_qs) }
            << QVector<TVersiculoPrueba> { V(1, 1, 1, u"x"_qs), V(1, 1, 2, QVariant()) }
            << QStringList { u"DOS: Génesis 1:1 es distinto"_qs } << u"Verse 2"_qs;
        // the second row of a duplicate is only read when the module is walked
        QTest::newRow("pasada inversa")
            << QVector<TVersiculoPrueba> { V(1, 1, 1, u"a"_qs) }
            << QVector<TVersiculoPrueba> { V(1, 1, 1, u"a"_qs), V(1, 1, 1, QVariant()) }
            << QStringList() << u"Verse 1"_qs;
    }

    void fallaConservaLineas()
    {
        QFETCH(QStringList, hallazgos);
        QFETCH(QString, fila);
        TCorridaPrueba corrida;
        ModulosDeLaFila(corrida);
        corrida.Datos.Opciones = { false, false, true, false, false, true };
        corrida.Marcar({ 1 });
        corrida.Ejecutar();

        // The message names the file, the table, the column and the row, and the row's column
        // supplies just the verse. Adjacent literals join before the _qs suffix applies, so the
        // pieces form one QString.
        QCOMPARE(corrida.Ventana.Errores,
            QStringList { u"Ocurrió un error mientras se comparaba las biblias. Error: [El módulo "
                          u"\"comparar.bblx\" no se puede leer: tabla Bible, columna Scripture, "
                          u"fila (Book 1, Chapter 1, "_qs
                + fila + u"): Could not convert variant of type (Null) into type (String)]"_qs });
        QCOMPARE(corrida.Ventana.Estados, (QVector<bool> { true, false }));
        QCOMPARE(corrida.Ventana.Hallazgos(), hallazgos);
        const QStringList textos = corrida.Ventana.Textos();
        QCOMPARE(textos.first(), u"Informe de comparación de biblias e-Sword"_qs);
        // A failed run keeps its header and its findings but gets no line with the duration,
        // unlike a cancelled one.
        QVERIFY(!textos.last().startsWith(u"El proceso"_qs));
        // a failure is no comparison without differences
        QVERIFY(!textos.contains(u"No hubo diferencias en la comparación."_qs));
        QVERIFY(corrida.Ventana.Informaciones.isEmpty());
        // This also holds for the row that fails in the reverse pass, where the roles are swapped
        // at the moment of the error.
        QCOMPARE(corrida.Biblias.RutaOrigen(), corrida.RutaOrigen);
        QCOMPARE(corrida.Biblias.RutaComparar(), corrida.RutaComparar);
    }

    void abreviaturaNulaSoloAlEscribir()
    {
        TCorridaPrueba corrida;
        corrida.Origen.Versiculos = Libro(1, { { 1 } });
        corrida.Comparar.Versiculos = Libro(1, { { 1 } });
        // A null abbreviation. The modules are equal, so no finding line needs it, and the run has
        // to end without an error.
        corrida.Comparar.Abreviatura = QString();
        corrida.Datos.Opciones = TCorridaPrueba::Todas();
        corrida.Marcar({ 1 });
        corrida.Ejecutar();
        QVERIFY(corrida.Ventana.Errores.isEmpty());
        QVERIFY(corrida.Ventana.Hallazgos().isEmpty());
    }
};

// Gives the tests a main with a QCoreApplication, so they run without a display. The include after
// it is needed because the class with Q_OBJECT is declared in a .cpp file, and moc's code for it
// has to be compiled here.
QTEST_GUILESS_MAIN(TestEjecucion)
#include "test_ejecucion.moc"
