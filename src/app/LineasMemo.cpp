#include "app/LineasMemo.h"

namespace {

// The breaks that start a new block when the memo takes plain text.
int BloquesDeLinea(const QString& linea)
{
    int bloques = 1;
    for (qsizetype i = 0; i < linea.size(); ++i) {
        const QChar caracter = linea.at(i);
        if (caracter == u'\r' && i + 1 < linea.size() && linea.at(i + 1) == u'\n')
            ++i;
        if (caracter == u'\n' || caracter == u'\r' || caracter == QChar::ParagraphSeparator)
            ++bloques;
    }
    return bloques;
}

} // namespace

qsizetype LineaDeBloque(const QStringList& lineas, int bloque)
{
    int primerBloque = 0;
    for (qsizetype linea = 0; linea < lineas.size(); ++linea) {
        primerBloque += BloquesDeLinea(lineas.at(linea));
        if (bloque < primerBloque)
            return linea;
    }
    return -1;
}

int BloqueDeLinea(const QStringList& lineas, qsizetype linea)
{
    int bloque = 0;
    for (qsizetype anterior = 0; anterior < linea && anterior < lineas.size(); ++anterior)
        bloque += BloquesDeLinea(lineas.at(anterior));
    return bloque;
}
