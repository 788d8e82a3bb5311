#include "app/Funciones.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>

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

namespace {

QFont Fuente(const QString& metricas, const QString& original, int alto)
{
    QFont fuente(QStringList{ metricas, original });
    fuente.setPixelSize(alto);
    return fuente;
}

} // namespace

QFont Calibri(int alto)
{
    return Fuente(QStringLiteral("Carlito"), QStringLiteral("Calibri"), alto);
}

QFont Arial(int alto)
{
    return Fuente(QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), alto);
}

bool ExisteArchivo(const QString& ruta) { return !ruta.isEmpty() && QFileInfo(ruta).isFile(); }
