// One Bible published as an e-Sword 9 module, in RTF, as a MySword module and as a theWord
// module, in tags, each with random markup of its own: with -f any two read alike, and a word
// changed in one is found at its verse and nowhere else.
#include "EscribirTheWord.h"
#include "ModuloPrueba.h"
#include "VersiculoMarcado.h"
#include "cli/ComparacionLinea.h"
#include "modules/VersificacionKjv.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

namespace {

// Mateo, as theWord numbers its verses by the King James table: the first chapters, up to
// thirty verses of each.
constexpr int Libro = VersificacionKjv::PrimerLibroNuevoTestamento;
constexpr int Capitulos = 10;
constexpr int MaximoPorCapitulo = 30;

struct TClave {
    int Capitulo;
    int Versiculo;
};

QList<TClave> Claves()
{
    QList<TClave> claves;
    for (int capitulo = 1; capitulo <= Capitulos; ++capitulo) {
        const int versiculos
            = qMin<int>(VersificacionKjv::Capitulos(Libro)[capitulo - 1], MaximoPorCapitulo);
        for (int versiculo = 1; versiculo <= versiculos; ++versiculo)
            claves.append({ capitulo, versiculo });
    }
    return claves;
}

// The three forms of a module, each with the markup of its format.
enum class TForma { Rtf, MySword, TheWord };
constexpr std::array<TForma, 3> Formas { TForma::Rtf, TForma::MySword, TForma::TheWord };

QString Abreviatura(TForma forma)
{
    switch (forma) {
    case TForma::Rtf:
        return u"ESW"_qs;
    case TForma::MySword:
        return u"MSW"_qs;
    case TForma::TheWord:
        return u"TWD"_qs;
    }
    return {};
}

struct TBiblia {
    QList<TVersiculoVisible> Versiculos; // in the order of Claves()

    TModuloPrueba Modulo(TForma forma, QRandomGenerator& azar) const
    {
        const QList<TClave> claves = Claves();
        TModuloPrueba modulo;
        modulo.Abreviatura = Abreviatura(forma);
        for (qsizetype i = 0; i < Versiculos.size(); ++i) {
            const TVersiculoVisible& versiculo = Versiculos.at(i);
            modulo.Versiculos.append({ Libro, claves.at(i).Capitulo, claves.at(i).Versiculo,
                forma == TForma::Rtf ? ConRtf(versiculo, azar) : ConEtiquetas(versiculo, azar) });
        }
        return modulo;
    }
};

} // namespace

class TestMarcasAlAzar : public QObject {
    Q_OBJECT

    QTemporaryDir Carpeta;

    // The module written in its form, to a file of its own.
    QString Escribir(const TBiblia& biblia, TForma forma, QRandomGenerator& azar)
    {
        const TModuloPrueba modulo = biblia.Modulo(forma, azar);
        const QString ruta = Carpeta.filePath(Abreviatura(forma)
            + (forma == TForma::Rtf            ? u".bblx"_qs
                    : forma == TForma::MySword ? u".mybible"_qs
                                               : u".nt"_qs));
        QFile::remove(ruta);
        if (forma == TForma::Rtf)
            EscribirBblx(ruta, modulo);
        else if (forma == TForma::MySword)
            EscribirMySword(ruta, modulo, false);
        else
            EscribirTheWord(ruta, modulo);
        return ruta;
    }

    // The findings of `-f` on the two modules, sorted, and the run's status.
    QStringList Hallazgos(const TBiblia& una, TForma formaUna, const TBiblia& otra,
        TForma formaOtra, QRandomGenerator& azar, EstadoSalida& estado)
    {
        const QString ruta = Escribir(una, formaUna, azar);
        const QString otraRuta = Escribir(otra, formaOtra, azar);
        QBuffer salida;
        QBuffer errores;
        salida.open(QIODevice::WriteOnly);
        errores.open(QIODevice::WriteOnly);
        estado = CompararDesdeLinea(
            LeerOpcionesLinea({ u"quelvaro-cli"_qs, u"-f"_qs, ruta, otraRuta }), salida, errores);
        QStringList lineas = QString::fromUtf8(salida.data()).split(u'\n');
        lineas.removeIf([&](const QString& linea) {
            return !linea.startsWith(Abreviatura(formaUna) + u": "_qs)
                && !linea.startsWith(Abreviatura(formaOtra) + u": "_qs);
        });
        lineas.sort();
        return lineas;
    }

private slots:
    void igualesYUnaPalabraCambiada()
    {
        QRandomGenerator azar(3517);
        const QList<TClave> claves = Claves();
        TBiblia biblia;
        for (qsizetype i = 0; i < claves.size(); ++i)
            biblia.Versiculos.append(VersiculoAlAzar(azar));

        const qsizetype formas = qsizetype(Formas.size());
        EstadoSalida estado = ConError;
        for (qsizetype i = 0; i < formas; ++i) {
            const TForma una = Formas.at(i);
            const TForma otra = Formas.at((i + 1) % formas);
            QCOMPARE(Hallazgos(biblia, una, biblia, otra, azar, estado), QStringList());
            QCOMPARE(estado, SinDiferencias);
        }

        // each form changed once against each of the others
        for (qsizetype ronda = 0; ronda < 2 * formas; ++ronda) {
            const TForma cambiadaEn = Formas.at(ronda % formas);
            const TForma otra = Formas.at((ronda + 1 + ronda / formas) % formas);
            TBiblia cambiada = biblia;
            const int cual = azar.bounded(int(cambiada.Versiculos.size()));
            QStringList& palabras = cambiada.Versiculos[cual].Palabras;
            palabras[azar.bounded(int(palabras.size()))] = u"Zorobabel"_qs;
            const QString donde = QStringLiteral(": Mateo %1:%2 es distinto")
                                      .arg(claves.at(cual).Capitulo)
                                      .arg(claves.at(cual).Versiculo);
            QStringList esperados { Abreviatura(cambiadaEn) + donde, Abreviatura(otra) + donde };
            esperados.sort();
            QCOMPARE(Hallazgos(cambiada, cambiadaEn, biblia, otra, azar, estado), esperados);
            QCOMPARE(estado, ConDiferencias);
        }
    }
};

QTEST_GUILESS_MAIN(TestMarcasAlAzar)
#include "test_marcas_al_azar.moc"
