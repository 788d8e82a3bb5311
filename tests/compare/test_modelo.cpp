// The run against a second, plain model of its rules, on small random module pairs whose
// differences lie where the walk turns: at the starts and ends of groups, books and chapters.
#include "CorridaPrueba.h"
#include "ModeloComparacion.h"
#include "modules/LibrosBiblia.h"
#include "texts/Constantes.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

namespace {

constexpr quint32 Semilla = 20261214;
constexpr int CantidadPares = 300;

const QStringList Palabras { u"luz"_qs, u"tierra"_qs, u"Dios"_qs, u"agua"_qs, u"día"_qs,
    u"noche"_qs, u"cielos"_qs, u"señor"_qs };
// Markup a reader does not see, and a text that is only markup.
const QStringList Formatos { uR"(\cf6 )"_qs, uR"(\b )"_qs, uR"(\i0 )"_qs, uR"(\up12 3\up0 )"_qs };
const QString SoloFormato = uR"(\cf6\up12 1\cf0\up0 )"_qs;

// One random pair with everything its run needs.
struct TPar {
    TModuloPrueba Origen;
    TModuloPrueba Comparar;
    bool ConApocrifos = false;
    bool CompararESword8 = false;
    QVector<int> Libros; // checked, in the order they are checked
    TOpcionesComparacion Opciones;
};

class TGenerador {
public:
    explicit TGenerador(quint32 semilla)
        : Azar(semilla)
    {
    }

    TPar Par()
    {
        TPar par;
        par.ConApocrifos = Probable(25);
        const int catalogo
            = par.ConApocrifos ? CantidadLibrosConApocrifos : CantidadLibrosCanonicos;
        // Many one-chapter Old Testament books, so that the selection may be split in three.
        const bool muchos = Probable(20);
        QVector<int> antiguo;
        for (int libro = 1; libro <= catalogo; ++libro) {
            if (DatosLibro(Catalogo(par.ConApocrifos), libro).Testamento == u"A")
                antiguo.append(libro);
        }
        QVector<int> libros;
        const qsizetype cuantos = muchos ? Entre(18, 30) : Entre(1, 6);
        while (libros.size() < cuantos) {
            const int libro = muchos ? Uno(antiguo) : Entre(1, catalogo);
            if (!libros.contains(libro))
                libros.append(libro);
            // neighbours, so that the next listed book is often the next book
            if (Probable(40) && libro < catalogo && !libros.contains(libro + 1)
                && libros.size() < cuantos)
                libros.append(libro + 1);
        }
        std::sort(libros.begin(), libros.end());
        TModuloPrueba base;
        for (const int libro : libros) {
            const int capitulos = muchos ? 1 : Entre(1, 4);
            for (int c = 1; c <= capitulos; ++c) {
                for (int v = 1, fin = Entre(1, 4); v <= fin; ++v)
                    base.Versiculos.append({ libro, c, v, Texto() });
            }
        }
        // A book past chapter 255, whose chapter 256 one of the modules lacks.
        const bool largo = Probable(3);
        if (largo) {
            int libro = Entre(40, 66);
            while (libros.contains(libro))
                libro = Entre(40, 66);
            for (int c = 1, fin = Entre(257, 259); c <= fin; ++c)
                base.Versiculos.append({ libro, c, 1, Texto() });
            libros.append(libro);
        }
        par.Origen = Modificado(base);
        par.Origen.Abreviatura = u"UNO"_qs;
        par.Comparar = Modificado(base);
        par.Comparar.Abreviatura = u"DOS"_qs;
        if (largo)
            QuitarCapitulo(Probable(30) ? par.Origen : par.Comparar, libros.last(), 256);
        // A chapter the compared module lacks, and the origin's next one missing too: the walk
        // resumes at the origin's chapter after that, whatever its number.
        if (Probable(25)) {
            const TVersiculoPrueba fila = Uno(base.Versiculos);
            QuitarCapitulo(par.Comparar, fila.Libro, fila.Capitulo);
            QuitarCapitulo(par.Origen, fila.Libro, fila.Capitulo + 1);
        }
        // A verse stored twice in both modules, with the same texts or not.
        if (Probable(25)) {
            const TVersiculoPrueba fila = Uno(base.Versiculos);
            for (TModuloPrueba* modulo : { &par.Origen, &par.Comparar }) {
                const QVariant texto = Probable(60) ? fila.Texto : QVariant(Texto());
                modulo->Versiculos.append({ fila.Libro, fila.Capitulo, fila.Versiculo, texto });
            }
        }
        par.Origen.Apocrifos = par.ConApocrifos;
        par.CompararESword8 = Probable(10);
        par.Comparar.Claves
            = !par.CompararESword8 && Probable(10) ? TClavesPrueba::Texto : TClavesPrueba::Enteras;

        for (const int libro : libros) {
            if (Probable(85))
                par.Libros.append(libro);
        }
        if (Probable(20))
            par.Libros.append(Entre(1, catalogo));
        if (par.Libros.isEmpty())
            par.Libros.append(libros.first());
        std::sort(par.Libros.begin(), par.Libros.end());
        par.Libros.erase(std::unique(par.Libros.begin(), par.Libros.end()), par.Libros.end());
        Barajar(par.Libros);

        TOpcionesComparacion& o = par.Opciones;
        o = { Probable(75), Probable(50), Probable(60), Probable(30), Probable(50), Probable(70),
            Probable(30) };
        o.TextoPorcentaje = QString::number(QVector<int> { 1, 5, 25, 50, 100 }.at(Entre(0, 4)));
        o.Ignorar = { Probable(30), Probable(30), Probable(30), Probable(30) };

        // Keys held as text, padded text or reals, in a table of no declared types, on either
        // side: a module reads them as the numbers they stand for, and finds the same.
        for (TModuloPrueba* modulo : { &par.Origen, &par.Comparar }) {
            if (modulo->Claves != TClavesPrueba::Enteras
                || (modulo == &par.Comparar && par.CompararESword8) || !Probable(30))
                continue;
            modulo->Claves = TClavesPrueba::SinTipo;
            modulo->SemillaClaves = Azar.generate();
        }
        return par;
    }

private:
    bool Probable(int porCiento) { return Entre(1, 100) <= porCiento; }
    int Entre(int desde, int hasta) { return desde + int(Azar.bounded(hasta - desde + 1)); }
    template <typename T> const T& Uno(const QVector<T>& valores)
    {
        return valores.at(Entre(0, int(valores.size()) - 1));
    }
    template <typename T> void Barajar(QVector<T>& valores)
    {
        for (qsizetype i = valores.size() - 1; i > 0; --i)
            std::swap(valores[i], valores[Entre(0, int(i))]);
    }

    // Every draw in its own statement: the order in which a call's arguments are worked out
    // is the compiler's, and the pairs must be the same whichever compiles them.
    QString Texto()
    {
        QStringList palabras;
        for (int i = 0, fin = Entre(1, 4); i < fin; ++i) {
            const QString formato = Probable(15) ? Uno(Formatos) : QString();
            palabras.append(formato + Uno(Palabras));
        }
        return palabras.join(u' ');
    }

    // Another word, or the same words in other markup, letter case, punctuation, accents or
    // typography, or with a blank more.
    QString Cambiado(const QString& texto)
    {
        switch (Entre(0, 6)) {
        case 0:
            return Texto();
        case 1:
            return Uno(Formatos) + texto;
        case 2:
            return texto.toUpper();
        case 3:
            return u"¡"_qs + texto + u"!"_qs;
        case 4:
            return texto.normalized(QString::NormalizationForm_D);
        case 5:
            return QString(texto).replace(u' ', u'\u00a0') + u" —"_qs;
        default:
            return texto + u' ';
        }
    }

    // The base with a few differences planted, mostly at a start or an end, and its rows in
    // another order now and then.
    TModuloPrueba Modificado(const TModuloPrueba& base)
    {
        TModuloPrueba m = base;
        QVector<TVersiculoPrueba>& filas = m.Versiculos;
        for (int cambio = 0, fin = Entre(0, 4); cambio < fin && !filas.isEmpty(); ++cambio) {
            const TVersiculoPrueba fila = Extremo(filas);
            switch (Entre(0, 7)) {
            case 0:
                filas.removeIf([&](const auto& v) { return v.Libro == fila.Libro; });
                break;
            case 1:
                QuitarCapitulo(m, fila.Libro, fila.Capitulo);
                break;
            case 2:
                filas.removeIf([&](const auto& v) {
                    return std::tie(v.Libro, v.Capitulo, v.Versiculo)
                        == std::tie(fila.Libro, fila.Capitulo, fila.Versiculo);
                });
                break;
            case 3: { // another row with the same numbers, with its text or another one
                const QVariant texto = Probable(50) ? fila.Texto : QVariant(Texto());
                filas.insert(Entre(0, int(filas.size())),
                    { fila.Libro, fila.Capitulo, fila.Versiculo, texto });
                break;
            }
            case 4:
                Reescribir(
                    filas, fila, QStringList { u""_qs, u"  "_qs, SoloFormato }.at(Entre(0, 2)));
                break;
            case 5:
                Reescribir(filas, fila, Cambiado(fila.Texto.toString()));
                break;
            case 6:
                Reescribir(filas, fila, fila.Texto.toString() + u' ' + Texto());
                break;
            case 7:
                Reescribir(filas, fila, fila.Texto.toString().left(Entre(0, 6)));
                break;
            }
        }
        if (Probable(15)) // a book that is never selected
            filas.append({ Probable(50) ? 0 : 79, 1, 1, Texto() });
        if (Probable(50))
            Barajar(filas);
        return m;
    }

    // A row at the first or last verse of a chapter or book, or any row.
    TVersiculoPrueba Extremo(const QVector<TVersiculoPrueba>& filas)
    {
        const TVersiculoPrueba& elegida = Uno(filas);
        const bool delLibro = Probable(50);
        QVector<TVersiculoPrueba> candidatas;
        for (const TVersiculoPrueba& v : filas) {
            if (v.Libro == elegida.Libro && (delLibro || v.Capitulo == elegida.Capitulo))
                candidatas.append(v);
        }
        std::sort(candidatas.begin(), candidatas.end(), [](const auto& a, const auto& b) {
            return std::tie(a.Capitulo, a.Versiculo) < std::tie(b.Capitulo, b.Versiculo);
        });
        switch (Entre(0, 2)) {
        case 0:
            return candidatas.first();
        case 1:
            return candidatas.last();
        default:
            return elegida;
        }
    }

    static void Reescribir(
        QVector<TVersiculoPrueba>& filas, const TVersiculoPrueba& fila, const QString& texto)
    {
        for (TVersiculoPrueba& v : filas) {
            if (std::tie(v.Libro, v.Capitulo, v.Versiculo)
                == std::tie(fila.Libro, fila.Capitulo, fila.Versiculo)) {
                v.Texto = texto;
                return;
            }
        }
    }

    static void QuitarCapitulo(TModuloPrueba& m, int libro, int capitulo)
    {
        m.Versiculos.removeIf(
            [&](const auto& v) { return v.Libro == libro && v.Capitulo == capitulo; });
    }

    QRandomGenerator Azar;
};

// A finding as data, in one line, its report line after it.
QString Describir(const THallazgo& h, const TPar& par)
{
    QString d = QStringLiteral("%1 %2:%3:%4 fila %6%5")
                    .arg(int(h.Tipo))
                    .arg(h.Libro)
                    .arg(h.Capitulo)
                    .arg(h.Versiculo)
                    .arg(h.Inverso ? u" inversa"_qs : QString())
                    .arg(h.Fila);
    if (h.Tipo == TTipoHallazgo::DistintoEnPorcentaje)
        d += u' ' + QString::number(h.Porcentaje, 'g', 17);
    return d + u" \""_qs
        + LineaModelo(
            h, h.Inverso ? par.Origen.Abreviatura : par.Comparar.Abreviatura, par.ConApocrifos)
        + u'"';
}

QString Filas(const TModuloPrueba& modulo)
{
    QStringList filas;
    for (const TVersiculoPrueba& v : modulo.Versiculos)
        filas.append(QStringLiteral("%1:%2:%3\"%4\"")
                         .arg(v.Libro)
                         .arg(v.Capitulo)
                         .arg(v.Versiculo)
                         .arg(v.Texto.toString()));
    return filas.join(u' ');
}

QString Claves(const TModuloPrueba& modulo)
{
    switch (modulo.Claves) {
    case TClavesPrueba::Texto:
        return u" (claves de texto)"_qs;
    case TClavesPrueba::SinTipo:
        return QStringLiteral(" (claves sin tipo, semilla %1)").arg(modulo.SemillaClaves);
    default:
        return QString();
    }
}

QString Lista(const QVector<int>& numeros)
{
    QStringList textos;
    for (const int n : numeros)
        textos.append(QString::number(n));
    return textos.join(u',');
}

QString DescribirPar(const TPar& par)
{
    const TOpcionesComparacion& o = par.Opciones;
    return QStringLiteral(
        "libros %1%2; opciones existencia %3 duplicados %4 igualdad %5 porcentaje %6 (%7) "
        "blancos %8 ambos %9 sin formato %10 ignorar %17\n%11: %12\n%13%14%15: %16")
        .arg(Lista(par.Libros))
        .arg(par.ConApocrifos ? u" (con apócrifos)"_qs : QString())
        .arg(o.ExistenciaLibCapVer)
        .arg(o.VersiculosDuplicados)
        .arg(o.IgualdadVersiculos)
        .arg(o.PorcentajeLargo)
        .arg(o.TextoPorcentaje)
        .arg(o.DetectarVersiculosBlanco)
        .arg(o.InvertirComparacion)
        .arg(o.IgnorarFormato)
        .arg(par.Origen.Abreviatura + Claves(par.Origen), Filas(par.Origen),
            par.Comparar.Abreviatura)
        .arg(par.CompararESword8 ? u" (.bbl)"_qs : QString())
        .arg(Claves(par.Comparar))
        .arg(Filas(par.Comparar))
        .arg(QString::number(o.Ignorar.Mayusculas) + QString::number(o.Ignorar.Puntuacion)
            + QString::number(o.Ignorar.Acentos) + QString::number(o.Ignorar.Tipografia));
}

} // namespace

class TestModelo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Constantes::RestaurarTextosIncorporados(); }

    void corridaIgualAlModelo_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < CantidadPares; ++i)
            QTest::newRow(qPrintable(QStringLiteral("semilla %1, par %2").arg(Semilla).arg(i)))
                << i;
    }

    void corridaIgualAlModelo()
    {
        QFETCH(int, indice);
        const TPar par = TGenerador(Semilla + quint32(indice)).Par();
        TCorridaPrueba corrida;
        corrida.Origen = par.Origen;
        corrida.Comparar = par.Comparar;
        corrida.CompararESword8 = par.CompararESword8;
        corrida.Datos.OrigenConApocrifos = par.ConApocrifos;
        corrida.Datos.Opciones = par.Opciones;
        corrida.Marcar(par.Libros);
        // Each row begins at most one chapter: a run that begins more walks in a circle.
        const int tope = int(par.Origen.Versiculos.size() + par.Comparar.Versiculos.size()) + 1;
        corrida.Ventana.CancelarEnEvento = tope;
        corrida.Ejecutar();
        const TModeloCorrida modelo = ModeloComparacion(
            par.Origen, par.Comparar, par.Libros, par.ConApocrifos, par.Opciones);

        const QString caso = DescribirPar(par);
        QVERIFY2(corrida.Ventana.Eventos < tope,
            qPrintable(u"the run does not end: it began chapter after chapter\n"_qs + caso));
        QVERIFY2(corrida.Ventana.Errores.isEmpty(),
            qPrintable(corrida.Ventana.Errores.join(u'\n') + u'\n' + caso));
        QStringList obtenidos;
        for (const THallazgo& h : corrida.Resultado.Hallazgos)
            obtenidos.append(Describir(h, par));
        QStringList esperados;
        for (const THallazgo& h : modelo.Hallazgos)
            esperados.append(Describir(h, par));
        if (obtenidos != esperados) {
            qsizetype i = 0;
            while (i < obtenidos.size() && i < esperados.size() && obtenidos[i] == esperados[i])
                ++i;
            QFAIL(qPrintable(QStringLiteral("finding %1 differs\n  run:   %2\n  model: %3\n%4")
                                 .arg(i)
                                 .arg(obtenidos.value(i, u"(none)"_qs),
                                     esperados.value(i, u"(none)"_qs), caso)));
        }

        // Each finding is its line of the report, and the report holds no other.
        for (const THallazgo& h : corrida.Resultado.Hallazgos) {
            const QString abreviatura
                = h.Inverso ? par.Origen.Abreviatura : par.Comparar.Abreviatura;
            QCOMPARE(corrida.Ventana.Lineas.at(h.Linea).Texto,
                LineaModelo(h, abreviatura, par.ConApocrifos));
        }
        QCOMPARE(corrida.Ventana.Hallazgos().size(), modelo.Hallazgos.size());
        QCOMPARE(corrida.Ventana.Textos().contains(u"No hubo diferencias en la comparación."_qs),
            modelo.Hallazgos.isEmpty());
        QCOMPARE(corrida.Ventana.Progreso, modelo.LibrosComenzados);
    }
};

QTEST_GUILESS_MAIN(TestModelo)
#include "test_modelo.moc"
