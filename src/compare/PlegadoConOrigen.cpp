/*
 * Folds a text piece by piece, noting for each folded unit where its piece began in the written
 * text. Whitespace and dash runs are collapsed in the loop, since a piece folded alone cannot see
 * its neighbours. The result is then checked against folding the whole text at once.
 */
#include "compare/PlegadoConOrigen.h"

namespace {

char32_t CaracterEn(const QString& texto, qsizetype& i)
{
    const QChar alto = texto.at(i++);
    if (alto.isHighSurrogate() && i < texto.size() && texto.at(i).isLowSurrogate())
        return QChar::surrogateToUcs4(alto, texto.at(i++));
    return alto.unicode();
}

// Where the piece that starts at `inicio` ends: a character and the combining marks after it.
qsizetype FinPieza(const QString& texto, qsizetype inicio)
{
    qsizetype fin = inicio;
    CaracterEn(texto, fin);
    for (qsizetype siguiente = fin; fin < texto.size(); fin = siguiente) {
        if (!QChar::isMark(CaracterEn(texto, siguiente)))
            break;
    }
    return fin;
}

} // namespace

std::optional<TPlegadoConOrigen> PlegadoConOrigen(const QString& texto, const TIgnorar& ignorar)
{
    TPlegadoConOrigen resultado;
    resultado.Plegado.reserve(texto.size());
    resultado.Origen.reserve(texto.size());
    const bool colapsar = ignorar.Tipografia || ignorar.Puntuacion;
    // It is -1 when none is pending. The space is written only before a later piece that leaves
    // text, so trailing whitespace never is.
    qsizetype espacio = -1; // where a pending space's run starts
    bool guionAnterior = false;
    for (qsizetype inicio = 0, fin = 0; inicio < texto.size(); inicio = fin) {
        fin = FinPieza(texto, inicio);
        const QStringView pieza = QStringView(texto).sliced(inicio, fin - inicio);
        if (colapsar && pieza.size() == 1 && pieza.front().isSpace()) {
            // The first run keeps its place: where a comma folds to nothing, "a , b" gives one
            // space, with origin 1.
            if (espacio < 0 && !resultado.Plegado.isEmpty())
                espacio = inicio;
            guionAnterior = false;
            continue;
        }
        const bool guion
            = ignorar.Tipografia && pieza.size() == 1 && EsGuion(pieza.front().unicode());
        // The flag stays set, so a third dash in a row is skipped too.
        if (guion && guionAnterior)
            continue;
        guionAnterior = guion;
        const QString plegada = Normalizado(pieza.toString(), ignorar);
        if (plegada.isEmpty())
            continue;
        if (espacio >= 0) {
            resultado.Plegado += u' ';
            resultado.Origen.append(espacio);
            espacio = -1;
        }
        resultado.Plegado += plegada;
        resultado.Origen.insert(resultado.Origen.size(), plegada.size(), inicio);
    }
    // The origins hold only when both readings agree unit for unit.
    if (resultado.Plegado != Normalizado(texto, ignorar))
        return std::nullopt;
    return resultado;
}
