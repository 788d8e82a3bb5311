#include "compare/DiferenciasPalabras.h"

#include "compare/PlegadoConOrigen.h"
#include "compare/TextoMostrado.h"
#include "modules/Dato.h"
#include "texts/Constantes.h"
#include "texts/Formato.h"

#include <dtl/dtl.hpp>

#include <QHashFunctions>

#include <vector>

namespace {

enum class TClase { Palabra, Espacio, Signo };

// The same as QChar's answers, which ASCII text need not ask for.
bool EsMarca(char32_t caracter)
{
    return caracter >= 0x80 && QChar::isMark(caracter);
}

TClase Clase(char32_t caracter)
{
    if (caracter < 0x80) {
        if ((caracter | 0x20) - u'a' < 26 || caracter - u'0' < 10)
            return TClase::Palabra;
        return caracter == u' ' || caracter - 0x09 < 5 ? TClase::Espacio : TClase::Signo;
    }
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

bool SoloEspacios(QStringView texto)
{
    for (const QChar caracter : texto) {
        if (!caracter.isSpace())
            return false;
    }
    return true;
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
        } else if ((clase != claseActual || clase == TClase::Signo) && !EsMarca(caracter)) {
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
    const auto signo = [](QChar c) { return c == u'-' || c == u'+' || c == u'~'; };
    return ((caracter == u'[' || caracter == u'{') && signo(siguiente))
        || (signo(caracter) && (siguiente == u']' || siguiente == u'}'));
}

QString Hexadecimal(char16_t valor, int cifras)
{
    return QString::number(valor, 16).toUpper().rightJustified(cifras, u'0');
}

// Whether the word-diff line writes the character as it is, whatever comes next to it.
bool SinEscape(char16_t caracter)
{
    if (caracter < 0x80) {
        return caracter >= 0x20 && caracter != u'\\' && caracter != u'[' && caracter != u'{'
            && caracter != u'-' && caracter != u'+' && caracter != u'~';
    }
    return caracter >= 0xa0 && caracter < 0xd800 && caracter != 0x2028 && caracter != 0x2029;
}

// A piece of one of the texts, as the word-diff line writes it.
void AgregarEscapado(QString& linea, QStringView texto)
{
    qsizetype comun = 0; // where the run of characters written as they are starts
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar caracter = texto.at(i);
        if (SinEscape(caracter.unicode()))
            continue;
        linea += texto.sliced(comun, i - comun);
        comun = i + 1;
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
            linea += QStringLiteral("\\u") + Hexadecimal(caracter.unicode(), 4);
            break;
        default:
            if (EsCaracterMarcado(texto, i)) {
                const char16_t valor = caracter.unicode();
                linea += valor >= 0xdc80 && valor <= 0xdcff
                    ? QStringLiteral("\\x") + Hexadecimal(valor - 0xdc00, 2)
                    : QStringLiteral("\\u") + Hexadecimal(valor, 4);
                break;
            }
            if (i + 1 < texto.size() && FormaMarca(caracter, texto.at(i + 1)))
                linea += u'\\';
            linea += caracter;
        }
    }
    linea += texto.sliced(comun);
}

// A text cut into the words the diff compares, each standing for a stretch of the text as
// written; the stretches, in order, give that text back.
struct TPalabrasCortadas {
    QString Comparado; // the text the words are cut from
    QVector<QStringView> Palabras; // in Comparado
    QString Escrito;
    QVector<qsizetype> Inicios; // where each word's stretch of Escrito starts
    QString Resto; // Escrito, when it has no words

    // Room for the words of a verse, at most one per character, without growing.
    void Reservar()
    {
        const qsizetype cantidad = std::min(Comparado.size(), qsizetype(4096));
        Palabras.reserve(cantidad);
        Inicios.reserve(cantidad);
    }

    QStringView Escrita(qsizetype palabra) const
    {
        const qsizetype fin
            = palabra + 1 < Inicios.size() ? Inicios.at(palabra + 1) : Escrito.size();
        return QStringView(Escrito).sliced(Inicios.at(palabra), fin - Inicios.at(palabra));
    }
};

// Each word of the text stands for itself.
TPalabrasCortadas Cortar(const QString& texto)
{
    TPalabrasCortadas cortadas { texto, {}, texto, {}, {} };
    cortadas.Reservar();
    RecorrerPalabras(cortadas.Comparado, [&](qsizetype inicio, qsizetype largo) {
        cortadas.Palabras.append(QStringView(cortadas.Comparado).sliced(inicio, largo));
        cortadas.Inicios.append(inicio);
    });
    return cortadas;
}

// The words of the folded text, each for the written text from where its first character
// comes from up to the next word's; what comes before the first word goes with it. Nothing
// when two words come from one written character.
std::optional<TPalabrasCortadas> Cortar(const QString& texto, TPlegadoConOrigen plegado)
{
    TPalabrasCortadas cortadas { std::move(plegado.Plegado), {}, texto, {}, {} };
    cortadas.Reservar();
    bool separadas = true;
    RecorrerPalabras(cortadas.Comparado, [&](qsizetype inicio, qsizetype largo) {
        const qsizetype origen = cortadas.Inicios.isEmpty() ? 0 : plegado.Origen.at(inicio);
        separadas = separadas && (cortadas.Inicios.isEmpty() || origen > cortadas.Inicios.last());
        cortadas.Palabras.append(QStringView(cortadas.Comparado).sliced(inicio, largo));
        cortadas.Inicios.append(origen);
    });
    if (!separadas)
        return std::nullopt;
    if (cortadas.Palabras.isEmpty())
        cortadas.Resto = texto;
    return cortadas;
}

// The whole folded text as one word, for the whole written text.
TPalabrasCortadas Entero(const QString& texto, QString plegado)
{
    TPalabrasCortadas cortadas { std::move(plegado), {}, texto, {}, {} };
    if (cortadas.Comparado.isEmpty()) {
        cortadas.Resto = texto;
    } else {
        cortadas.Palabras.append(QStringView(cortadas.Comparado));
        cortadas.Inicios.append(0);
    }
    return cortadas;
}

// Each word of both sides as a number: equal words, equal numbers, first come first numbered.
std::array<std::vector<int>, 2> Numerar(const std::array<TPalabrasCortadas, 2>& lados)
{
    const qsizetype cantidad = lados[0].Palabras.size() + lados[1].Palabras.size();
    qsizetype cubetas = 16;
    while (cubetas < 2 * cantidad)
        cubetas *= 2;
    // open addressing: each bucket holds the first word with its hash there, as side and
    // place, or -1
    std::vector<std::pair<int, int>> tabla(cubetas, { -1, 0 });
    std::array<std::vector<int>, 2> secuencias;
    int siguiente = 0;
    for (int lado = 0; lado < 2; ++lado) {
        const QVector<QStringView>& palabras = lados[lado].Palabras;
        secuencias[lado].reserve(palabras.size());
        for (qsizetype i = 0; i < palabras.size(); ++i) {
            const QStringView palabra = palabras.at(i);
            size_t cubeta = qHash(palabra) & (cubetas - 1);
            for (;; cubeta = (cubeta + 1) & (cubetas - 1)) {
                auto& [ladoPrimera, primera] = tabla[cubeta];
                if (ladoPrimera < 0) {
                    ladoPrimera = lado;
                    primera = int(i);
                    secuencias[lado].push_back(siguiente++);
                    break;
                }
                if (lados[ladoPrimera].Palabras.at(primera) == palabra) {
                    secuencias[lado].push_back(secuencias[ladoPrimera][primera]);
                    break;
                }
            }
        }
    }
    return secuencias;
}

// Builds the pieces from the diff's words in order. A change runs on through whitespace that
// both texts share, up to the next equal word; words equal only as folded wait together, to
// be written as one piece of each side.
class TArmado {
public:
    // `antes` and `despues` stay where they are until Terminar.
    void Comun(QStringView antes, QStringView despues, bool espacio)
    {
        if (Quitado.isEmpty() && Agregado.isEmpty() && !HayEspacio && IgnoradoAntes.isEmpty()
            && IgnoradoDespues.isEmpty() && antes == despues) {
            // the usual run of equal words, gathered in place
            if (!IgualPendiente.isEmpty()
                && antes.data() != IgualPendiente.data() + IgualPendiente.size())
                SoltarIgual();
            IgualPendiente = IgualPendiente.isEmpty()
                ? antes
                : QStringView(IgualPendiente.data(), IgualPendiente.size() + antes.size());
            return;
        }
        if (espacio && (!Quitado.isEmpty() || !Agregado.isEmpty())) {
            EspacioAntes += antes;
            EspacioDespues += despues;
            HayEspacio = true;
            return;
        }
        CerrarEspacio();
        Igual(antes, despues);
    }

    void Cambio(TTipoTramo tipo, QStringView texto)
    {
        if (HayEspacio) {
            // joined only when both texts changed before it, so that each side keeps its order
            if (!Quitado.isEmpty() && !Agregado.isEmpty()) {
                Quitado += EspacioAntes;
                Agregado += EspacioDespues;
                EspacioAntes.clear();
                EspacioDespues.clear();
                HayEspacio = false;
            } else {
                CerrarEspacio();
            }
        }
        SoltarIgnorado();
        (tipo == TTipoTramo::Quitado ? Quitado : Agregado) += texto;
    }

    QVector<TTramo> Terminar(QStringView restoAntes, QStringView restoDespues)
    {
        CerrarEspacio();
        Igual(restoAntes, restoDespues);
        SoltarIgnorado();
        SoltarIgual();
        return Tramos;
    }

private:
    // Appends to the last piece when it is of the same kind; an empty piece is none.
    void Agregar(TTipoTramo tipo, QStringView texto)
    {
        SoltarIgual();
        AgregarTramo(tipo, texto);
    }

    void SoltarIgual()
    {
        AgregarTramo(TTipoTramo::Igual, IgualPendiente);
        IgualPendiente = {};
    }

    void AgregarTramo(TTipoTramo tipo, QStringView texto)
    {
        if (texto.isEmpty())
            return;
        if (!Tramos.isEmpty() && Tramos.last().Tipo == tipo)
            Tramos.last().Texto += texto;
        else
            Tramos.append({ tipo, texto.toString() });
    }

    void Igual(QStringView antes, QStringView despues)
    {
        if (antes == despues) {
            SoltarIgnorado();
            Agregar(TTipoTramo::Igual, antes);
            return;
        }
        IgnoradoAntes += antes;
        IgnoradoDespues += despues;
    }

    void SoltarIgnorado()
    {
        if (IgnoradoAntes == IgnoradoDespues) {
            Agregar(TTipoTramo::Igual, IgnoradoAntes);
        } else {
            Agregar(TTipoTramo::IgnoradoAntes, IgnoradoAntes);
            Agregar(TTipoTramo::IgnoradoDespues, IgnoradoDespues);
        }
        IgnoradoAntes.clear();
        IgnoradoDespues.clear();
    }

    void CerrarCambio()
    {
        if (Quitado.isEmpty() && Agregado.isEmpty())
            return;
        // whitespace that both sides end with, after a change that stays on both sides, is
        // equal text after it
        qsizetype comun = 0;
        if (!Quitado.isEmpty() && !Agregado.isEmpty()) {
            while (comun + 1 < Quitado.size() && comun + 1 < Agregado.size()) {
                const QChar caracter = Quitado.at(Quitado.size() - 1 - comun);
                if (!caracter.isSpace() || caracter != Agregado.at(Agregado.size() - 1 - comun))
                    break;
                ++comun;
            }
        }
        Agregar(TTipoTramo::Quitado, QStringView(Quitado).chopped(comun));
        Agregar(TTipoTramo::Agregado, QStringView(Agregado).chopped(comun));
        Agregar(TTipoTramo::Igual, QStringView(Quitado).last(comun));
        Quitado.clear();
        Agregado.clear();
    }

    void CerrarEspacio()
    {
        CerrarCambio();
        if (HayEspacio)
            Igual(EspacioAntes, EspacioDespues);
        EspacioAntes.clear();
        EspacioDespues.clear();
        HayEspacio = false;
    }

    QVector<TTramo> Tramos;
    QStringView IgualPendiente; // equal text of `antes` not yet in Tramos
    QString Quitado;
    QString Agregado;
    QString EspacioAntes; // whitespace both share after a change, as each writes it
    QString EspacioDespues;
    bool HayEspacio = false;
    QString IgnoradoAntes; // words equal only as folded, as each writes them
    QString IgnoradoDespues;
};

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

std::optional<QVector<TTramo>> DiferenciasPalabras(
    const QString& antes, const QString& despues, const TIgnorar& ignorar)
{
    std::array<TPalabrasCortadas, 2> lados;
    const std::array<const QString*, 2> textos { &antes, &despues };
    std::array<std::optional<TPalabrasCortadas>, 2> cortadas;
    for (int lado = 0; lado < 2; ++lado) {
        if (!ignorar.Alguno()) {
            cortadas[lado] = Cortar(*textos[lado]);
        } else if (std::optional<TPlegadoConOrigen> plegado
            = PlegadoConOrigen(*textos[lado], ignorar)) {
            cortadas[lado] = Cortar(*textos[lado], *std::move(plegado));
        }
    }
    // where either side cannot be cut by its written characters, each is one word
    for (int lado = 0; lado < 2; ++lado) {
        lados[lado] = cortadas[0] && cortadas[1]
            ? *std::move(cortadas[lado])
            : Entero(*textos[lado], Normalizado(*textos[lado], ignorar));
    }
    if (lados[0].Palabras.size() > MaximoPalabrasMarcadas
        || lados[1].Palabras.size() > MaximoPalabrasMarcadas)
        return std::nullopt;

    const std::array<std::vector<int>, 2> secuencias = Numerar(lados);
    dtl::Diff<int, std::vector<int>> diferencia(secuencias[0], secuencias[1]);
    diferencia.compose();

    TArmado armado;
    qsizetype a = 0;
    qsizetype d = 0;
    for (const auto& [numero, info] : diferencia.getSes().getSequence()) {
        switch (info.type) {
        case dtl::SES_COMMON: {
            armado.Comun(
                lados[0].Escrita(a), lados[1].Escrita(d), SoloEspacios(lados[0].Palabras.at(a)));
            ++a;
            ++d;
            break;
        }
        case dtl::SES_DELETE:
            armado.Cambio(TTipoTramo::Quitado, lados[0].Escrita(a++));
            break;
        default:
            armado.Cambio(TTipoTramo::Agregado, lados[1].Escrita(d++));
        }
    }
    return armado.Terminar(lados[0].Resto, lados[1].Resto);
}

QString LineaDiferencias(const QString& antes, const QString& despues, const TIgnorar& ignorar)
{
    const std::optional<QVector<TTramo>> tramos = DiferenciasPalabras(antes, despues, ignorar);
    if (!tramos) {
        return Formatear(Constantes::Texto(Constantes::Msj::TEXTOSMUYLARGOS),
            { CantidadCaracteres(antes), CantidadCaracteres(despues) });
    }
    QString linea;
    linea.reserve(antes.size() + despues.size() + 4 * tramos->size());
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
        case TTipoTramo::IgnoradoAntes:
            linea += QStringLiteral("[~");
            AgregarEscapado(linea, tramo.Texto);
            linea += QStringLiteral("~]");
            break;
        case TTipoTramo::IgnoradoDespues:
            linea += QStringLiteral("{~");
            AgregarEscapado(linea, tramo.Texto);
            linea += QStringLiteral("~}");
            break;
        }
    }
    return linea;
}
