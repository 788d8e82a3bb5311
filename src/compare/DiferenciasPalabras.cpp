#include "compare/DiferenciasPalabras.h"

#include <dtl/dtl.hpp>

#include <vector>

namespace {

enum class TClase { Palabra, Espacio, Signo };

TClase Clase(char32_t caracter)
{
    if (QChar::isLetterOrNumber(caracter) || QChar::isMark(caracter))
        return TClase::Palabra;
    if (QChar::isSpace(caracter))
        return TClase::Espacio;
    return TClase::Signo;
}

// The code point at `posicion`, a surrogate pair read as one; `siguiente` is where the next
// one starts.
char32_t CaracterEn(const QString& texto, qsizetype posicion, qsizetype& siguiente)
{
    const QChar alto = texto.at(posicion);
    siguiente = posicion + 1;
    if (alto.isHighSurrogate() && siguiente < texto.size() && texto.at(siguiente).isLowSurrogate())
        return QChar::surrogateToUcs4(alto, texto.at(siguiente++));
    return alto.unicode();
}

bool SoloEspacios(const QString& texto)
{
    for (const QChar caracter : texto) {
        if (!caracter.isSpace())
            return false;
    }
    return true;
}

// Appends to the last piece when it is of the same kind.
void Agregar(QVector<TTramo>& tramos, TTipoTramo tipo, const QString& texto)
{
    if (!tramos.isEmpty() && tramos.last().Tipo == tipo)
        tramos.last().Texto += texto;
    else
        tramos.append({ tipo, texto });
}

} // namespace

QStringList PalabrasTexto(const QString& texto)
{
    QStringList palabras;
    qsizetype inicio = 0;
    TClase claseActual = TClase::Signo;
    for (qsizetype posicion = 0, siguiente = 0; posicion < texto.size(); posicion = siguiente) {
        const char32_t caracter = CaracterEn(texto, posicion, siguiente);
        const TClase clase = Clase(caracter);
        if (posicion == 0) {
            claseActual = clase;
        } else if ((clase != claseActual || clase == TClase::Signo) && !QChar::isMark(caracter)) {
            // a combining mark stays with whatever it follows
            palabras.append(texto.mid(inicio, posicion - inicio));
            inicio = posicion;
            claseActual = clase;
        }
    }
    if (inicio < texto.size())
        palabras.append(texto.mid(inicio));
    return palabras;
}

QVector<TTramo> DiferenciasPalabras(const QString& antes, const QString& despues)
{
    dtl::Diff<QString, QStringList> diferencia(PalabrasTexto(antes), PalabrasTexto(despues));
    diferencia.onHuge();
    diferencia.compose();

    // A change runs on through whitespace that both texts share, up to the next equal word.
    QVector<TTramo> tramos;
    QString quitado;
    QString agregado;
    QString espacio; // equal whitespace after a change
    const auto cerrarCambio = [&] {
        // whitespace that both sides end with, after a change that stays on both sides, is
        // equal text after it
        qsizetype comun = 0;
        if (!quitado.isEmpty() && !agregado.isEmpty()) {
            while (comun + 1 < quitado.size() && comun + 1 < agregado.size()) {
                const QChar caracter = quitado.at(quitado.size() - 1 - comun);
                if (!caracter.isSpace() || caracter != agregado.at(agregado.size() - 1 - comun))
                    break;
                ++comun;
            }
        }
        if (quitado.size() > comun)
            Agregar(tramos, TTipoTramo::Quitado, quitado.chopped(comun));
        if (agregado.size() > comun)
            Agregar(tramos, TTipoTramo::Agregado, agregado.chopped(comun));
        if (comun > 0)
            Agregar(tramos, TTipoTramo::Igual, quitado.right(comun));
        quitado.clear();
        agregado.clear();
    };
    const auto cerrarEspacio = [&] {
        cerrarCambio();
        if (!espacio.isEmpty())
            Agregar(tramos, TTipoTramo::Igual, espacio);
        espacio.clear();
    };
    for (const auto& [palabra, info] : diferencia.getSes().getSequence()) {
        const bool hayCambio = !quitado.isEmpty() || !agregado.isEmpty();
        if (info.type == dtl::SES_COMMON) {
            if (hayCambio && SoloEspacios(palabra)) {
                espacio += palabra;
            } else {
                cerrarEspacio();
                Agregar(tramos, TTipoTramo::Igual, palabra);
            }
            continue;
        }
        if (!espacio.isEmpty()) {
            // joined only when both texts changed before it, so that each side keeps its order
            if (!quitado.isEmpty() && !agregado.isEmpty()) {
                quitado += espacio;
                agregado += espacio;
                espacio.clear();
            } else {
                cerrarEspacio();
            }
        }
        (info.type == dtl::SES_DELETE ? quitado : agregado) += palabra;
    }
    cerrarEspacio();
    return tramos;
}

QString LineaDiferencias(const QVector<TTramo>& tramos)
{
    QString linea;
    for (const TTramo& tramo : tramos) {
        switch (tramo.Tipo) {
        case TTipoTramo::Igual:
            linea += tramo.Texto;
            break;
        case TTipoTramo::Quitado:
            linea += QStringLiteral("[-") + tramo.Texto + QStringLiteral("-]");
            break;
        case TTipoTramo::Agregado:
            linea += QStringLiteral("{+") + tramo.Texto + QStringLiteral("+}");
            break;
        }
    }
    return linea;
}
