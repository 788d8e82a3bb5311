#include "compare/DiferenciasPalabras.h"

#include "modules/Dato.h"
#include "texts/Constantes.h"
#include "texts/Formato.h"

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

// Calls `palabra(inicio, largo)` for each piece of PalabrasTexto, in order.
template <typename Palabra> void RecorrerPalabras(const QString& texto, Palabra palabra)
{
    qsizetype inicio = 0;
    TClase claseActual = TClase::Signo;
    for (qsizetype posicion = 0, siguiente = 0; posicion < texto.size(); posicion = siguiente) {
        const char32_t caracter = CaracterEn(texto, posicion, siguiente);
        const TClase clase = Clase(caracter);
        if (posicion == 0) {
            claseActual = clase;
        } else if ((clase != claseActual || clase == TClase::Signo) && !QChar::isMark(caracter)) {
            // a combining mark stays with whatever it follows
            palabra(inicio, posicion - inicio);
            inicio = posicion;
            claseActual = clase;
        }
    }
    if (inicio < texto.size())
        palabra(inicio, texto.size() - inicio);
}

bool FormaMarca(QChar caracter, QChar siguiente)
{
    return (caracter == u'[' && siguiente == u'-') || (caracter == u'-' && siguiente == u']')
        || (caracter == u'{' && siguiente == u'+') || (caracter == u'+' && siguiente == u'}');
}

// A piece of one of the texts, as the word-diff line writes it.
void AgregarEscapado(QString& linea, const QString& texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar caracter = texto.at(i);
        switch (caracter.unicode()) {
        case u'\\':
            linea += QStringLiteral("\\\\");
            break;
        case u'\n':
            linea += QStringLiteral("\\n");
            break;
        case u'\r':
            linea += QStringLiteral("\\r");
            break;
        case 0x0b:
        case 0x0c:
        case 0x85:
        case 0x2028:
        case 0x2029:
            linea += QStringLiteral("\\u")
                + QString::number(caracter.unicode(), 16).toUpper().rightJustified(4, u'0');
            break;
        default:
            if (i + 1 < texto.size() && FormaMarca(caracter, texto.at(i + 1)))
                linea += u'\\';
            linea += caracter;
        }
    }
}

} // namespace

QStringList PalabrasTexto(const QString& texto)
{
    QStringList palabras;
    RecorrerPalabras(texto,
        [&](qsizetype inicio, qsizetype largo) { palabras.append(texto.mid(inicio, largo)); });
    return palabras;
}

qsizetype CantidadPalabras(const QString& texto)
{
    qsizetype cantidad = 0;
    RecorrerPalabras(texto, [&](qsizetype, qsizetype) { ++cantidad; });
    return cantidad;
}

std::optional<QVector<TTramo>> DiferenciasPalabras(const QString& antes, const QString& despues)
{
    if (CantidadPalabras(antes) > MaximoPalabrasMarcadas
        || CantidadPalabras(despues) > MaximoPalabrasMarcadas)
        return std::nullopt;
    dtl::Diff<QString, QStringList> diferencia(PalabrasTexto(antes), PalabrasTexto(despues));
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

QString LineaDiferencias(const QString& antes, const QString& despues)
{
    const std::optional<QVector<TTramo>> tramos = DiferenciasPalabras(antes, despues);
    if (!tramos) {
        return Formatear(Constantes::Texto(Constantes::Msj::TEXTOSMUYLARGOS),
            { CantidadCaracteres(antes), CantidadCaracteres(despues) });
    }
    QString linea;
    for (const TTramo& tramo : *tramos) {
        switch (tramo.Tipo) {
        case TTipoTramo::Igual:
            AgregarEscapado(linea, tramo.Texto);
            break;
        case TTipoTramo::Quitado:
            linea += QStringLiteral("[-");
            AgregarEscapado(linea, tramo.Texto);
            linea += QStringLiteral("-]");
            break;
        case TTipoTramo::Agregado:
            linea += QStringLiteral("{+");
            AgregarEscapado(linea, tramo.Texto);
            linea += QStringLiteral("+}");
            break;
        }
    }
    return linea;
}
