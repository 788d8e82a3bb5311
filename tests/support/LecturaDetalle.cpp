#include "LecturaDetalle.h"

#include <QStringView>

namespace {

// The pieces a word-diff line holds: equal text, or text of one side between its opening and
// closing marks.
struct TMarcaDetalle {
    QStringView Abre;
    QStringView Cierra;
    bool Antes;
    bool Despues;
};
constexpr TMarcaDetalle Marcas[] = {
    { u"[-", u"-]", true, false },
    { u"{+", u"+}", false, true },
    { u"[~", u"~]", true, false },
    { u"{~", u"~}", false, true },
};

} // namespace

std::pair<QString, QString> TextosDeLinea(const QString& linea)
{
    const TMarcaDetalle* abierta = nullptr;
    QString antes;
    QString despues;
    for (qsizetype i = 0; i < linea.size(); ++i) {
        const QStringView resto = QStringView(linea).sliced(i);
        if (!abierta) {
            for (const TMarcaDetalle& marca : Marcas) {
                if (resto.startsWith(marca.Abre))
                    abierta = &marca;
            }
            if (abierta) {
                ++i;
                continue;
            }
        } else if (resto.startsWith(abierta->Cierra)) {
            abierta = nullptr;
            ++i;
            continue;
        }
        QChar caracter = linea.at(i);
        if (caracter == u'\\') {
            caracter = linea.at(++i);
            if (caracter == u'n') {
                caracter = u'\n';
            } else if (caracter == u'r') {
                caracter = u'\r';
            } else if (caracter == u'u') {
                caracter = QChar(linea.mid(i + 1, 4).toUShort(nullptr, 16));
                i += 4;
            } else if (caracter == u'x') {
                caracter = QChar(0xdc00 + linea.mid(i + 1, 2).toUShort(nullptr, 16));
                i += 2;
            }
        }
        if (!abierta || abierta->Antes)
            antes += caracter;
        if (!abierta || abierta->Despues)
            despues += caracter;
    }
    return { antes, despues };
}
