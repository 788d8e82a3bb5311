#include "app/Funciones.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextDocument>

bool EsNumero(const QString& texto)
{
    static const QRegularExpression numero(
        QStringLiteral("^ *[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    return numero.match(texto).hasMatch();
}

int AnchoTexto(const QFont& fuente, const QString& texto)
{
    return QFontMetrics(fuente).horizontalAdvance(texto);
}

bool ExisteArchivo(const QString& ruta) { return !ruta.isEmpty() && QFileInfo(ruta).isFile(); }

QString AyudaLlana(const QString& texto)
{
    return Qt::mightBeRichText(texto) ? Qt::convertFromPlainText(texto, Qt::WhiteSpaceNormal)
                                      : texto;
}
