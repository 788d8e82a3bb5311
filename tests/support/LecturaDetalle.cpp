#include "LecturaDetalle.h"

#include <QStringView>

std::pair<QString, QString> TextosDeLinea(const QString& linea)
{
    enum { Igual, Quitado, Agregado } estado = Igual;
    QString antes;
    QString despues;
    for (qsizetype i = 0; i < linea.size(); ++i) {
        const QStringView resto = QStringView(linea).sliced(i);
        if (estado == Igual && (resto.startsWith(u"[-") || resto.startsWith(u"{+"))) {
            estado = resto.front() == u'[' ? Quitado : Agregado;
            ++i;
            continue;
        }
        if ((estado == Quitado && resto.startsWith(u"-]"))
            || (estado == Agregado && resto.startsWith(u"+}"))) {
            estado = Igual;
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
            }
        }
        if (estado != Agregado)
            antes += caracter;
        if (estado != Quitado)
            despues += caracter;
    }
    return { antes, despues };
}
