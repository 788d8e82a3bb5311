#include "app/LineasMemo.h"

namespace {

// The breaks that start a new block when the memo takes plain text.
int BloquesDeLinea(QStringView linea)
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

qsizetype LineaDeBloque(const TLineasInforme& lineas, int bloque)
{
    int primerBloque = 0;
    for (qsizetype linea = 0; linea < lineas.Cantidad(); ++linea) {
        primerBloque += BloquesDeLinea(lineas.Linea(linea));
        if (bloque < primerBloque)
            return linea;
    }
    return -1;
}

int BloqueDeLinea(const TLineasInforme& lineas, qsizetype linea)
{
    int bloque = 0;
    for (qsizetype anterior = 0; anterior < linea && anterior < lineas.Cantidad(); ++anterior)
        bloque += BloquesDeLinea(lineas.Linea(anterior));
    return bloque;
}
