#include "VersiculoMarcado.h"

namespace {

const QStringList Vocabulario {
    u"Dios"_qs,
    u"creó"_qs,
    u"los"_qs,
    u"cielos"_qs,
    u"y"_qs,
    u"la"_qs,
    u"tierra"_qs,
    u"Señor"_qs,
    u"LORD"_qs,
    u"luz"_qs,
    u"él"_qs,
    u"niño"_qs,
    u"Jesús"_qs,
    u"espíritu"_qs,
    u"“Hola”"_qs,
    u"‘sí’"_qs,
    u"—"_qs,
    u"fin—y"_qs,
    u"&"_qs,
    u"R&D"_qs,
    u"a<b"_qs,
    u"x>y"_qs,
    u"\"dijo\""_qs,
    u"C:\\ruta"_qs,
    u"{llave}"_qs,
    u"3:16"_qs,
};

template <typename T> const T& Alguno(const QList<T>& lista, QRandomGenerator& azar)
{
    return lista.at(azar.bounded(lista.size()));
}

bool Alguna(QRandomGenerator& azar, int de)
{
    return azar.bounded(de) == 0;
}

QString RtfDe(const QString& texto, QRandomGenerator& azar)
{
    QString rtf;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            rtf += u'\\';
            rtf += c;
        } else if (u == u'—' && Alguna(azar, 2)) {
            rtf += u"\\emdash "_qs;
        } else if (u == u'“' && Alguna(azar, 2)) {
            rtf += u"\\ldblquote "_qs;
        } else if (u == u'”' && Alguna(azar, 2)) {
            rtf += u"\\rdblquote "_qs;
        } else if (u == u'ñ' && Alguna(azar, 2)) {
            rtf += u"\\'f1"_qs;
        } else if (u >= 0x80 && Alguna(azar, 2)) {
            rtf += QStringLiteral("\\u%1?").arg(u > 32767 ? int(u) - 65536 : int(u));
        } else {
            rtf += c;
        }
    }
    return rtf;
}

QString EtiquetasDe(const QString& texto, QRandomGenerator& azar)
{
    QString etiquetas;
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case u'&':
            etiquetas += Alguna(azar, 2) ? u"&amp;"_qs : u"&#38;"_qs;
            break;
        case u'<':
            etiquetas += Alguna(azar, 2) ? u"&lt;"_qs : u"&#x3C;"_qs;
            break;
        case u'>':
            etiquetas += Alguna(azar, 2) ? u"&gt;"_qs : u">"_qs;
            break;
        case u'"':
            etiquetas += Alguna(azar, 2) ? u"&quot;"_qs : u"\""_qs;
            break;
        case u'—':
            etiquetas += Alguna(azar, 3) ? u"&#8212;"_qs
                : Alguna(azar, 2)        ? u"&mdash;"_qs
                                         : u"—"_qs;
            break;
        default:
            etiquetas += c;
        }
    }
    return etiquetas;
}

// A style around a word: what opens it and what closes it.
using TEstilo = std::pair<QString, QString>;

QString PalabraConRtf(const QString& palabra, QRandomGenerator& azar)
{
    static const QList<TEstilo> estilos {
        { u"\\b "_qs, u"\\b0 "_qs },
        { u"\\i "_qs, u"\\i0 "_qs },
        { u"\\ul "_qs, u"\\ulnone "_qs },
        { u"\\cf2 "_qs, u"\\cf0 "_qs },
        { u"{\\i "_qs, u"}"_qs },
    };
    const QString texto = RtfDe(palabra, azar);
    if (Alguna(azar, 3))
        return texto;
    const auto& [abre, cierra] = Alguno(estilos, azar);
    return abre + texto + cierra;
}

QString PalabraConEtiquetas(const QString& palabra, QRandomGenerator& azar)
{
    static const QList<TEstilo> estilos {
        { u"<FI>"_qs, u"<Fi>"_qs },
        { u"<FR>"_qs, u"<Fr>"_qs },
        { u"<FU>"_qs, u"<Fu>"_qs },
        { u"<FO>"_qs, u"<Fo>"_qs },
        { u"<b>"_qs, u"</b>"_qs },
        { u"<i>"_qs, u"</i>"_qs },
        { u"<u>"_qs, u"</u>"_qs },
        { u"<span class=\"wj\">"_qs, u"</span>"_qs },
        { u"<a href=x.htm>"_qs, u"</a>"_qs },
    };
    if (palabra.size() > 1 && Alguna(azar, 6)) {
        // small capitals, as real modules write LORD
        return EtiquetasDe(palabra.first(1), azar) + u"<font size=-1>"_qs
            + EtiquetasDe(palabra.sliced(1), azar) + u"</font>"_qs;
    }
    const QString texto = EtiquetasDe(palabra, azar);
    if (Alguna(azar, 2))
        return texto;
    const auto& [abre, cierra] = Alguno(estilos, azar);
    return abre + texto + cierra;
}

} // namespace

QString TVersiculoVisible::Texto() const
{
    const QString palabras = Palabras.join(u' ');
    return Titulo.isEmpty() ? palabras : Titulo + u' ' + palabras;
}

TVersiculoVisible VersiculoAlAzar(QRandomGenerator& azar)
{
    TVersiculoVisible versiculo;
    if (Alguna(azar, 4)) {
        QStringList titulo;
        for (int i = azar.bounded(1, 4); i > 0; --i)
            titulo.append(Alguno(Vocabulario, azar));
        versiculo.Titulo = titulo.join(u' ');
    }
    for (int i = azar.bounded(1, 15); i > 0; --i)
        versiculo.Palabras.append(Alguno(Vocabulario, azar));
    return versiculo;
}

QString ConRtf(const TVersiculoVisible& versiculo, QRandomGenerator& azar)
{
    static const QStringList separadores { u" "_qs, u" "_qs, u"  "_qs, u"\\line "_qs,
        u"\\par "_qs };
    QString rtf;
    if (!versiculo.Titulo.isEmpty())
        rtf = u"\\b\\cf10 "_qs + RtfDe(versiculo.Titulo, azar) + u"\\b0\\cf0\\line "_qs;
    for (qsizetype i = 0; i < versiculo.Palabras.size(); ++i) {
        if (i > 0)
            rtf += Alguno(separadores, azar);
        rtf += PalabraConRtf(versiculo.Palabras.at(i), azar);
        if (Alguna(azar, 4))
            rtf += QStringLiteral("\\cf6\\up12 %1\\cf0\\up0 ").arg(azar.bounded(1, 40));
    }
    return rtf;
}

QString ConEtiquetas(const TVersiculoVisible& versiculo, QRandomGenerator& azar)
{
    static const QStringList separadores { u" "_qs, u" "_qs, u"  "_qs, u"<CM>"_qs, u"<CL>"_qs,
        u"<br>"_qs, u"<PF1>"_qs, u"<PI2>"_qs, u"<CI>"_qs, u"&nbsp;"_qs, u" <p>"_qs };
    static const QStringList tras { u"<WH1254>"_qs, u"<WG25><WTV-PAI-3S>"_qs,
        u"<RF q=a>Heb. <i>luz</i>; 1:3<Rf>"_qs, u"<RF>Otra nota<Rf>"_qs, u"<sup>a</sup>"_qs,
        u"<RX 43.1.4>"_qs, u"<RX>Jn 1:4<Rx>"_qs };
    static const QList<TEstilo> titulos {
        { u"<TS>"_qs, u"<Ts>"_qs },
        { u"<TS1>"_qs, u"<Ts1>"_qs },
        { u"<TS2>"_qs, u"<Ts>"_qs },
    };
    QString etiquetas;
    if (!versiculo.Titulo.isEmpty()) {
        const auto& [abre, cierra] = Alguno(titulos, azar);
        etiquetas = abre + EtiquetasDe(versiculo.Titulo, azar) + cierra;
    }
    for (qsizetype i = 0; i < versiculo.Palabras.size(); ++i) {
        if (i > 0)
            etiquetas += Alguno(separadores, azar);
        etiquetas += PalabraConEtiquetas(versiculo.Palabras.at(i), azar);
        if (Alguna(azar, 4))
            etiquetas += Alguno(tras, azar);
    }
    return etiquetas;
}
