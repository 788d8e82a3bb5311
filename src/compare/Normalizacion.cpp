#include "compare/Normalizacion.h"

#include <array>
#include <optional>

namespace {

// The code point at `i`, a surrogate pair read as one; `i` moves past it. A lone surrogate is
// a character of its own.
char32_t Siguiente(QStringView texto, qsizetype& i)
{
    const QChar alto = texto.at(i++);
    if (alto.isHighSurrogate() && i < texto.size() && texto.at(i).isLowSurrogate())
        return QChar::surrogateToUcs4(alto, texto.at(i++));
    return alto.unicode();
}

void Agregar(QString& texto, char32_t caracter)
{
    if (QChar::requiresSurrogates(caracter)) {
        texto += QChar(QChar::highSurrogate(caracter));
        texto += QChar(QChar::lowSurrogate(caracter));
    } else {
        texto += QChar(static_cast<char16_t>(caracter));
    }
}

// The text without the characters `quitar` names.
template <typename F> QString Sin(const QString& texto, F quitar)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size();) {
        const char32_t caracter = Siguiente(texto, i);
        if (!quitar(caracter))
            Agregar(resultado, caracter);
    }
    return resultado;
}

QChar Recta(char16_t c)
{
    switch (c) {
    case 0x2018: // ‘ ’ ‚ ‛
    case 0x2019:
    case 0x201a:
    case 0x201b:
        return u'\'';
    case 0x201c: // “ ” „ ‟
    case 0x201d:
    case 0x201e:
    case 0x201f:
        return u'"';
    default:
        return c;
    }
}

// QString::toCaseFolded, keeping lone surrogates as they are (it makes them U+FFFD): they
// stand for bytes that are no UTF-8, and must still differ from each other.
QString Plegado(const QString& texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size();)
        Agregar(resultado, QChar::toCaseFolded(Siguiente(texto, i)));
    return resultado;
}

QString SinAcentos(const QString& texto)
{
    const QString descompuesto = texto.normalized(QString::NormalizationForm_D);
    return Sin(descompuesto, [](char32_t c) {
        return QChar::category(c) == QChar::Mark_NonSpacing;
    }).normalized(QString::NormalizationForm_C);
}

QString SinTipografia(const QString& texto)
{
    const QString compuesto = texto.normalized(QString::NormalizationForm_C);
    QString resultado;
    resultado.reserve(compuesto.size());
    bool guionAnterior = false;
    // every character mapped is in the Basic Multilingual Plane, so surrogates pass as units
    for (const QChar caracter : compuesto) {
        const bool guion = EsGuion(caracter.unicode());
        if (!guion)
            resultado += Recta(caracter.unicode());
        else if (!guionAnterior)
            resultado += u'-';
        guionAnterior = guion;
    }
    return resultado.simplified();
}

// Below U+0300 and in the general punctuation block there are no combining marks, nothing
// composes with what follows it, and a decomposition's base character stays in the range:
// each character can be read alone.
constexpr char16_t FinLatino = 0x300;
constexpr char16_t InicioSignos = 0x2000;
constexpr char16_t FinSignos = 0x2070;
constexpr qsizetype CantidadRapidos = FinLatino + (FinSignos - InicioSignos);

qsizetype IndiceRapido(char16_t c)
{
    if (c < FinLatino)
        return c;
    if (c >= InicioSignos && c < FinSignos)
        return FinLatino + (c - InicioSignos);
    return -1;
}

// What the steps do to one such character.
struct TCaracterRapido {
    bool Rapido = false; // it reads as the range promises
    char16_t Caracter = 0;
    char16_t SinAcento = 0; // a character of the range
    char16_t Plegado = 0;
    char16_t Recto = 0; // as typography writes it; 0 for a dash
    bool Espacio = false;
    bool Puntuacion = false;
};

const std::array<TCaracterRapido, CantidadRapidos>& TablaRapida()
{
    static const std::array<TCaracterRapido, CantidadRapidos> tabla = [] {
        std::array<TCaracterRapido, CantidadRapidos> t {};
        for (char32_t c = 0; c < FinSignos; ++c) {
            const qsizetype indice = IndiceRapido(static_cast<char16_t>(c));
            if (indice < 0)
                continue;
            TCaracterRapido& rapido = t[indice];
            const QChar caracter(static_cast<char16_t>(c));
            const QString sinAcento = SinAcentos(caracter);
            const char32_t plegado = QChar::toCaseFolded(c);
            rapido.Rapido = QString(caracter).normalized(QString::NormalizationForm_C) == caracter
                && sinAcento.size() == 1 && IndiceRapido(sinAcento.at(0).unicode()) >= 0
                && !QChar::requiresSurrogates(plegado);
            if (!rapido.Rapido)
                continue;
            rapido.Caracter = caracter.unicode();
            rapido.SinAcento = sinAcento.at(0).unicode();
            rapido.Plegado = static_cast<char16_t>(plegado);
            rapido.Recto = EsGuion(rapido.Caracter) ? 0 : Recta(rapido.Caracter).unicode();
            rapido.Espacio = QChar::isSpace(c);
            rapido.Puntuacion = QChar::isPunct(c);
        }
        // an accent's base character must read quickly too
        for (TCaracterRapido& rapido : t)
            rapido.Rapido = rapido.Rapido && t[IndiceRapido(rapido.SinAcento)].Rapido;
        return t;
    }();
    return tabla;
}

// The steps of Normalizado in one pass over a text of such characters; nothing for any other.
std::optional<QString> NormalizadoRapido(const QString& texto, const TIgnorar& ignorar)
{
    const auto& tabla = TablaRapida();
    for (const QChar c : texto) {
        const qsizetype indice = IndiceRapido(c.unicode());
        if (indice < 0 || !tabla[indice].Rapido)
            return std::nullopt;
    }
    const auto de = [&tabla](char16_t c) -> const TCaracterRapido& { return tabla[IndiceRapido(c)]; };
    const bool colapsar = ignorar.Tipografia || ignorar.Puntuacion;
    QString resultado(texto.size(), Qt::Uninitialized);
    char16_t* const inicio = reinterpret_cast<char16_t*>(resultado.data());
    char16_t* salida = inicio;
    bool espacioPendiente = false;
    bool guionAnterior = false;
    for (const QChar caracter : texto) {
        const TCaracterRapido* c = &de(caracter.unicode());
        if (ignorar.Acentos)
            c = &de(c->SinAcento);
        if (ignorar.Tipografia) {
            const bool guion = c->Recto == 0;
            if (guion && guionAnterior)
                continue;
            guionAnterior = guion;
            c = &de(guion ? u'-' : c->Recto);
        }
        if (colapsar && c->Espacio) {
            espacioPendiente = salida != inicio;
            continue;
        }
        if (ignorar.Puntuacion && c->Puntuacion)
            continue;
        if (espacioPendiente) {
            *salida++ = u' ';
            espacioPendiente = false;
        }
        *salida++ = ignorar.Mayusculas ? c->Plegado : c->Caracter;
    }
    resultado.truncate(salida - inicio);
    return resultado;
}

} // namespace

bool EsGuion(char32_t c)
{
    return c == u'-' || (c >= 0x2010 && c <= 0x2015);
}

QString Normalizado(const QString& texto, const TIgnorar& ignorar)
{
    if (!ignorar.Alguno())
        return texto;
    if (std::optional<QString> rapido = NormalizadoRapido(texto, ignorar))
        return *std::move(rapido);
    return NormalizadoPorPasos(texto, ignorar);
}

QString NormalizadoPorPasos(const QString& texto, const TIgnorar& ignorar)
{
    QString resultado = texto;
    if (ignorar.Acentos)
        resultado = SinAcentos(resultado);
    if (ignorar.Tipografia)
        resultado = SinTipografia(resultado);
    if (ignorar.Mayusculas)
        resultado = Plegado(resultado);
    if (ignorar.Puntuacion)
        resultado = Sin(resultado, [](char32_t c) { return QChar::isPunct(c); }).simplified();
    return resultado;
}

bool CaracterQueCuenta(char32_t caracter, const TIgnorar& ignorar)
{
    if (QChar::isSpace(caracter))
        return !ignorar.Tipografia && !ignorar.Puntuacion;
    if (ignorar.Puntuacion && QChar::isPunct(caracter))
        return false;
    // a character that decomposes to marks alone is a mark itself
    return !ignorar.Acentos || QChar::category(caracter) != QChar::Mark_NonSpacing;
}

bool TieneContenido(QStringView texto, const TIgnorar& ignorar)
{
    for (qsizetype i = 0; i < texto.size();) {
        if (CaracterQueCuenta(Siguiente(texto, i), ignorar))
            return true;
    }
    return false;
}
