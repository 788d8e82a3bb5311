// One Bible published as an e-Sword 9 module, in RTF, and as a MySword module, in tags, each
// with random markup of its own: with -f the two read alike, and a word changed in either is
// found at its verse and nowhere else.
#include "ModuloPrueba.h"
#include "VersiculoMarcado.h"
#include "cli/ComparacionLinea.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int Capitulos = 10;
constexpr int VersiculosPorCapitulo = 30;

struct TBiblia {
    QList<TVersiculoVisible> Versiculos; // Génesis, chapter by chapter

    TModuloPrueba Modulo(const QString& abreviatura, bool etiquetas, QRandomGenerator& azar) const
    {
        TModuloPrueba modulo;
        modulo.Abreviatura = abreviatura;
        for (qsizetype i = 0; i < Versiculos.size(); ++i) {
            const TVersiculoVisible& versiculo = Versiculos.at(i);
            modulo.Versiculos.append(
                { 1, int(i / VersiculosPorCapitulo) + 1, int(i % VersiculosPorCapitulo) + 1,
                    etiquetas ? ConEtiquetas(versiculo, azar) : ConRtf(versiculo, azar) });
        }
        return modulo;
    }
};

} // namespace

class TestMarcasAlAzar : public QObject {
    Q_OBJECT

    QTemporaryDir Carpeta;

    // The findings of `-f` on the two modules, and the run's status.
    QStringList Hallazgos(
        const TBiblia& eSword, const TBiblia& mySword, QRandomGenerator& azar, EstadoSalida& estado)
    {
        const QString rtf = Carpeta.filePath(u"rtf.bblx"_qs);
        const QString etiquetas = Carpeta.filePath(u"etiquetas.mybible"_qs);
        QFile::remove(rtf);
        QFile::remove(etiquetas);
        EscribirBblx(rtf, eSword.Modulo(u"ESW"_qs, false, azar));
        EscribirMySword(etiquetas, mySword.Modulo(u"MSW"_qs, true, azar), false);
        QBuffer salida;
        QBuffer errores;
        salida.open(QIODevice::WriteOnly);
        errores.open(QIODevice::WriteOnly);
        estado = CompararDesdeLinea(
            LeerOpcionesLinea({ u"quelvaro-cli"_qs, u"-f"_qs, rtf, etiquetas }), salida, errores);
        QStringList lineas = QString::fromUtf8(salida.data()).split(u'\n');
        lineas.removeIf([](const QString& linea) {
            return !linea.startsWith(u"ESW: "_qs) && !linea.startsWith(u"MSW: "_qs);
        });
        return lineas;
    }

private slots:
    void igualesYUnaPalabraCambiada()
    {
        QRandomGenerator azar(3517);
        TBiblia biblia;
        for (int i = 0; i < Capitulos * VersiculosPorCapitulo; ++i)
            biblia.Versiculos.append(VersiculoAlAzar(azar));

        EstadoSalida estado = ConError;
        QCOMPARE(Hallazgos(biblia, biblia, azar, estado), QStringList());
        QCOMPARE(estado, SinDiferencias);

        for (int ronda = 0; ronda < 4; ++ronda) {
            TBiblia cambiada = biblia;
            const int cual = azar.bounded(cambiada.Versiculos.size());
            QStringList& palabras = cambiada.Versiculos[cual].Palabras;
            palabras[azar.bounded(palabras.size())] = u"Zorobabel"_qs;
            const bool enMySword = ronda % 2 == 0;
            const QStringList hallazgos = Hallazgos(
                enMySword ? biblia : cambiada, enMySword ? cambiada : biblia, azar, estado);
            const QString donde = QStringLiteral("Génesis %1:%2 es distinto")
                                      .arg(cual / VersiculosPorCapitulo + 1)
                                      .arg(cual % VersiculosPorCapitulo + 1);
            QCOMPARE(hallazgos, QStringList({ u"MSW: "_qs + donde, u"ESW: "_qs + donde }));
            QCOMPARE(estado, ConDiferencias);
        }
    }
};

QTEST_GUILESS_MAIN(TestMarcasAlAzar)
#include "test_marcas_al_azar.moc"
