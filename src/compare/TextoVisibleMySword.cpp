#include "compare/TextoVisibleMySword.h"

namespace {

enum class TEtiqueta { Texto, Ninguna, Espacio, Nota };

bool SoloDigitos(QStringView texto)
{
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !texto.isEmpty();
}

// What a tag stands for, by what lies between its angle brackets.
TEtiqueta Etiqueta(QStringView nombre)
{
    if (nombre == u"CM" || nombre == u"CL" || nombre == u"TS" || nombre == u"Ts"
        || (nombre.startsWith(u"PF") && SoloDigitos(nombre.sliced(2))))
        return TEtiqueta::Espacio;
    if (nombre == u"FI" || nombre == u"Fi" || nombre == u"FR" || nombre == u"Fr" || nombre == u"FU"
        || nombre == u"Fu")
        return TEtiqueta::Ninguna;
    if (nombre.size() > 2
        && (nombre.startsWith(u"WG") || nombre.startsWith(u"WH") || nombre.startsWith(u"WT")))
        return TEtiqueta::Ninguna;
    if (nombre == u"RF" || nombre.startsWith(u"RF "))
        return TEtiqueta::Nota;
    return TEtiqueta::Texto;
}

} // namespace

QString TextoVisibleMySword(const QString& texto)
{
    const QStringView vista(texto);
    QString visible;
    visible.reserve(texto.size());
    qsizetype desde = 0;
    while (desde < texto.size()) {
        const qsizetype abre = texto.indexOf(u'<', desde);
        if (abre < 0) {
            visible += vista.sliced(desde);
            break;
        }
        visible += vista.sliced(desde, abre - desde);
        const qsizetype cierra = texto.indexOf(u'>', abre + 1);
        const TEtiqueta etiqueta = cierra < 0
            ? TEtiqueta::Texto
            : Etiqueta(vista.sliced(abre + 1, cierra - abre - 1));
        switch (etiqueta) {
        case TEtiqueta::Texto:
            visible += u'<';
            desde = abre + 1;
            break;
        case TEtiqueta::Ninguna:
            desde = cierra + 1;
            break;
        case TEtiqueta::Espacio:
            visible += u' ';
            desde = cierra + 1;
            break;
        case TEtiqueta::Nota: {
            const qsizetype fin = texto.indexOf(u"<Rf>", cierra + 1);
            desde = fin < 0 ? texto.size() : fin + 4;
            break;
        }
        }
    }
    return visible.simplified();
}
