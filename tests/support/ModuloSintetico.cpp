#include "ModuloSintetico.h"

#include "modules/VersificacionKjv.h"

#include <QStringList>

#include <array>

namespace {

// The apocrypha (books 67 to 78) get a plain shape of their own.
constexpr int CapitulosApocrifo = 10;
constexpr int VersiculosApocrifo = 20;

const QStringList Palabras = {
    QStringLiteral("Dios"),     QString::fromUtf8("creó"),  QStringLiteral("los"),
    QStringLiteral("cielos"),   QStringLiteral("y"),        QStringLiteral("la"),
    QStringLiteral("tierra"),   QString::fromUtf8("espíritu"), QStringLiteral("sobre"),
    QString::fromUtf8("faz"),   QStringLiteral("de"),       QStringLiteral("las"),
    QStringLiteral("aguas"),    QString::fromUtf8("después"), QString::fromUtf8("oración"),
    QString::fromUtf8("niño"),  QStringLiteral("luz"),      QString::fromUtf8("él"),
};

QString TextoVersiculo(int libro, int capitulo, int versiculo)
{
    // deterministic, varied in length, with accented letters
    QString texto;
    const int palabras = 8 + (libro * 7 + capitulo * 3 + versiculo) % 17;
    for (int i = 0; i < palabras; ++i) {
        if (i > 0)
            texto += u' ';
        texto += Palabras.at((libro * 31 + capitulo * 17 + versiculo * 7 + i * 5) % Palabras.size());
    }
    return texto + u'.';
}

// The same words with markup around them, as an e-Sword edition with notes carries it.
QString ConFormato(const QString& texto, int capitulo, int versiculo)
{
    QString marcado = texto;
    const qsizetype primerEspacio = marcado.indexOf(u' ');
    if (primerEspacio > 0) {
        const bool negrita = versiculo % 3 == 0;
        marcado.insert(primerEspacio, negrita ? QStringLiteral("\\b0\\cf0 ") : QStringLiteral("\\i0 "));
        marcado.prepend(negrita ? QStringLiteral("\\b\\cf10 ") : QStringLiteral("\\i "));
    }
    if (versiculo % 2 == 1)
        marcado += QStringLiteral("\\cf6\\up12 %1\\cf0\\up0 ").arg(capitulo + versiculo);
    return marcado;
}

// The same words in MySword tags, as a module with headings and notes carries them.
QString ConEtiquetas(const QString& texto, int capitulo, int versiculo)
{
    QStringList palabras = texto.split(u' ');
    if (versiculo % 3 == 0)
        palabras.first() = u"<FI>"_qs + palabras.first() + u"<Fi>"_qs;
    if (versiculo % 5 == 0 && palabras.size() > 1)
        palabras[1] = u"<u>"_qs + palabras[1] + u"</u><sup>a</sup>"_qs;
    if (versiculo % 7 == 0 && palabras.last().size() > 2)
        palabras.last() = palabras.last().first(1) + u"<font size=-1>"_qs
            + palabras.last().sliced(1) + u"</font>"_qs;
    QString marcado = palabras.join(u' ');
    if (versiculo == 1)
        marcado.prepend(u"<TS1>Capítulo %1<Ts1>"_qs.arg(capitulo));
    if (versiculo % 2 == 1)
        marcado += u"<RF q=a>Heb. nota %1; cf. <i>v. %2</i><Rf>"_qs.arg(capitulo).arg(versiculo);
    if (versiculo % 4 == 0)
        marcado += u"<CM>"_qs;
    return marcado;
}

bool Coincide(const QVector<TClaveVersiculo>& claves, int libro, int capitulo, int versiculo)
{
    for (const TClaveVersiculo& c : claves) {
        if (c.Libro == libro && (c.Capitulo == 0 || c.Capitulo == capitulo)
            && (c.Versiculo == 0 || c.Versiculo == versiculo))
            return true;
    }
    return false;
}

} // namespace

QVector<int> VersiculosDeLibro(int libro)
{
    QVector<int> capitulos;
    if (libro >= 1 && libro <= 66) {
        for (const quint8 versiculos : VersificacionKjv::Capitulos(libro))
            capitulos.append(versiculos);
    } else if (libro >= 67 && libro <= 78) {
        capitulos.fill(VersiculosApocrifo, CapitulosApocrifo);
    }
    return capitulos;
}

TModuloPrueba ModuloSintetico(const TOpcionesSintetico& opciones)
{
    TModuloPrueba modulo;
    modulo.Descripcion = opciones.Descripcion;
    modulo.Abreviatura = opciones.Abreviatura;
    modulo.Apocrifos = opciones.ConApocrifos;
    modulo.Versiculos.reserve(31102 + (opciones.ConApocrifos ? 12 * 200 : 0));
    const int ultimoLibro = opciones.ConApocrifos ? 78 : 66;
    for (int libro = 1; libro <= ultimoLibro; ++libro) {
        if (!opciones.SoloLibros.isEmpty() && !opciones.SoloLibros.contains(libro))
            continue;
        const QVector<int> capitulos = VersiculosDeLibro(libro);
        for (int capitulo = 1; capitulo <= capitulos.size(); ++capitulo) {
            const bool conTitulo = Coincide(opciones.ConTitulo, libro, capitulo, 0);
            if (conTitulo)
                modulo.Versiculos.append({ libro, capitulo, 1,
                    QString::fromUtf8("Título del capítulo %1 del libro %2.").arg(capitulo).arg(libro) });
            for (int versiculo = 1; versiculo <= capitulos.at(capitulo - 1); ++versiculo) {
                if (Coincide(opciones.Quitar, libro, capitulo, versiculo))
                    continue;
                QString texto = TextoVersiculo(libro, capitulo, versiculo);
                if (opciones.CambiarTodos || Coincide(opciones.Cambiar, libro, capitulo, versiculo))
                    texto.replace(0, 1, QStringLiteral("#"));
                if (Coincide(opciones.Alargar, libro, capitulo, versiculo))
                    texto += texto;
                if (opciones.ConFormato)
                    texto = ConFormato(texto, capitulo, versiculo);
                if (opciones.ConEtiquetas)
                    texto = ConEtiquetas(texto, capitulo, versiculo);
                if (Coincide(opciones.EnBlanco, libro, capitulo, versiculo))
                    texto = QStringLiteral("");
                const int numero = conTitulo ? versiculo + 1 : versiculo;
                modulo.Versiculos.append({libro, capitulo, numero, texto});
                if (Coincide(opciones.Duplicar, libro, capitulo, versiculo))
                    modulo.Versiculos.append({libro, capitulo, numero, texto});
            }
        }
    }
    return modulo;
}
