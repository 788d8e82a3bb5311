#include "compare/TextoVisible.h"

#include "compare/LecturaTexto.h"
#include "texts/Windows1252.h"

#include <array>
#include <cstring>
#include <string_view>

using namespace LecturaTexto;

namespace {

// Control words that stand for a character.
struct TSimbolo {
    std::string_view Palabra;
    char16_t Caracter;
};
constexpr TSimbolo Simbolos[] = {
    { "emdash", u'\u2014' },
    { "endash", u'\u2013' },
    { "lquote", u'\u2018' },
    { "rquote", u'\u2019' },
    { "ldblquote", u'\u201c' },
    { "rdblquote", u'\u201d' },
    { "bullet", u'\u2022' },
};

// Reads the marked-up text once, writing what the reader sees: nothing read ever gives more
// units than it took, so a buffer of the input's size holds it all.
template <typename Codigo> class TLecturaRtf {
    using Unidad = typename Codigo::Unidad;

public:
    TLecturaRtf(const Unidad* texto, qsizetype largo, Unidad* destino)
        : Actual(texto)
        , Fin(texto + largo)
        , Inicio(destino)
        , Salida(destino)
    {
    }

    // The units written; with `soloElPrimero`, it stops once anything is written.
    qsizetype Leer(bool soloElPrimero = false);

    static bool EsMarca(Unidad c) { return c == '\\' || c == '{' || c == '}'; }

private:
    // A unit that is read as it stands: no markup, no whitespace. The rest go one at a time.
    static bool Corriente(Unidad u) { return Codigo::Llano(u) && !EsMarca(u); }

    // What a group sets, and its end undoes.
    struct TEstadoGrupo {
        bool Subido; // \upN, N > 0
        bool Superindice; // \super
        bool Destino; // {\* ...} and {\fldinst ...}: markup, not text
        int SaltoUnicode; // \ucN: the characters that stand for each \uN where it is unknown
    };

    void Escape();
    void PalabraDeControl();
    void SaltarSustituto();
    void Escribir(const Unidad* caracter, qsizetype largo, bool espacio);
    void Copiar(const Unidad* desde, qsizetype largo);
    void EscribirCaracter(char32_t c);
    void Unicode(char16_t unidad);
    void SoltarAlto();
    void PonerEspacioPendiente();
    void Espacio();
    bool Oculto() const { return Estado.Subido || Estado.Superindice || Estado.Destino; }
    bool Escrito() const { return Salida != Inicio || Alto != 0; }
    void AbrirGrupo();
    void CerrarGrupo();

    const Unidad* Actual;
    const Unidad* const Fin;
    Unidad* const Inicio;
    Unidad* Salida;
    bool EspacioPendiente = false;
    // A high surrogate of \uN, held until it is known whether the low one follows: the pair
    // is then written as the one character it stands for, as a text that holds it does.
    char16_t Alto = 0;
    TEstadoGrupo Estado { false, false, false, 1 };
    // The states of the enclosing groups, for the outermost 32; deeper groups leave the state
    // as they found it. Each is written when its group opens, before it is read.
    std::array<TEstadoGrupo, 32> Grupos;
    int Profundidad = 0;
};

template <typename Codigo> qsizetype TLecturaRtf<Codigo>::Leer(bool soloElPrimero)
{
    while (Actual < Fin && !(soloElPrimero && Escrito())) {
        const Unidad c = *Actual;
        if (Corriente(c)) {
            // words and the single spaces between them, as they stand
            const Unidad* const tramo = Actual;
            do
                ++Actual;
            while (Actual < Fin
                && (Corriente(*Actual)
                    || (*Actual == ' ' && Fin - Actual > 1 && Corriente(Actual[1]))));
            if (!Oculto())
                Copiar(tramo, Actual - tramo);
        } else if (c == '\\') {
            Escape();
        } else if (c == '{') {
            ++Actual;
            AbrirGrupo();
        } else if (c == '}') {
            ++Actual;
            CerrarGrupo();
        } else {
            bool espacio = false;
            const qsizetype largo = Codigo::Caracter(Actual, Fin, espacio);
            Escribir(Actual, largo, espacio);
            Actual += largo;
        }
    }
    SoltarAlto();
    return Salida - Inicio;
}

template <typename Codigo> void TLecturaRtf<Codigo>::Escape()
{
    if (Actual + 1 == Fin) {
        ++Actual; // a lone backslash at the end
        return;
    }
    const Unidad simbolo = Actual[1];
    if (EsLetra(simbolo)) {
        ++Actual;
        PalabraDeControl();
        return;
    }
    // a control symbol is the backslash and one character, in whatever units it takes
    bool espacio = false;
    Actual += 1 + Codigo::Caracter(Actual + 1, Fin, espacio);
    if (EsMarca(simbolo)) {
        EscribirCaracter(static_cast<char16_t>(simbolo));
    } else if (simbolo == '~') {
        Espacio();
    } else if (simbolo == '*') {
        // an ignorable destination, when it opens a group as RTF has it
        if (Profundidad > 0 && Profundidad <= int(Grupos.size()))
            Estado.Destino = true;
    } else if (simbolo == '\'' && Fin - Actual >= 2) {
        const int alto = ValorHexadecimal(Actual[0]);
        const int bajo = ValorHexadecimal(Actual[1]);
        if (alto >= 0 && bajo >= 0) {
            Actual += 2;
            const auto byte = static_cast<unsigned char>(alto * 16 + bajo);
            EscribirCaracter(Windows1252::Caracter(byte).unicode());
        }
    }
}

// A backslash, letters, an optional signed number, and an optional space that ends it.
template <typename Codigo> void TLecturaRtf<Codigo>::PalabraDeControl()
{
    const Unidad* const palabra = Actual;
    while (Actual < Fin && EsLetra(*Actual))
        ++Actual;
    const qsizetype largo = Actual - palabra;
    bool negativo = false;
    if (Fin - Actual >= 2 && *Actual == '-' && EsDigito(Actual[1])) {
        negativo = true;
        ++Actual;
    }
    bool conNumero = false;
    qint32 numero = 0; // held below a million: beyond it no value means anything
    for (; Actual < Fin && EsDigito(*Actual); ++Actual) {
        conNumero = true;
        numero = qMin<qint32>(numero * 10 + (*Actual - '0'), 1000000);
    }
    if (negativo)
        numero = -numero;
    if (Actual < Fin && *Actual == ' ')
        ++Actual;

    const auto es = [&](std::string_view nombre) { return EsPalabra(palabra, largo, nombre); };
    if (es("up")) {
        Estado.Subido = !conNumero || numero > 0; // a bare \up raises by RTF's default
    } else if (es("super")) {
        Estado.Superindice = true;
    } else if (es("nosupersub")) {
        Estado.Superindice = false;
    } else if (es("line") || es("par") || es("tab")) {
        Espacio();
    } else if (es("u") && conNumero) {
        // a signed 16-bit unit, as RTF writes those above 32767; then the characters that
        // stand for it where it is unknown
        if (numero >= -32768 && numero <= 65535)
            Unicode(static_cast<char16_t>(numero < 0 ? numero + 65536 : numero));
        SaltarSustituto();
    } else if (es("uc") && conNumero) {
        Estado.SaltoUnicode = qMax(0, numero);
    } else if (es("fldinst")) {
        if (Profundidad > 0 && Profundidad <= int(Grupos.size()))
            Estado.Destino = true;
    } else {
        for (const TSimbolo& simbolo : Simbolos) {
            if (es(simbolo.Palabra)) {
                EscribirCaracter(simbolo.Caracter);
                break;
            }
        }
    }
}

// The characters after \uN that stand for it, as many as \ucN says: a character, a control
// word or symbol, or a \'hh each. A brace ends them: they never leave their group.
template <typename Codigo> void TLecturaRtf<Codigo>::SaltarSustituto()
{
    for (int i = 0; i < Estado.SaltoUnicode && Actual < Fin; ++i) {
        const Unidad c = *Actual;
        if (c == '{' || c == '}')
            return;
        if (c != '\\') {
            bool espacio = false;
            Actual += Codigo::Caracter(Actual, Fin, espacio);
        } else if (Fin - Actual >= 2 && EsLetra(Actual[1])) {
            ++Actual;
            while (Actual < Fin && EsLetra(*Actual))
                ++Actual;
            if (Fin - Actual >= 2 && *Actual == '-' && EsDigito(Actual[1]))
                ++Actual;
            while (Actual < Fin && EsDigito(*Actual))
                ++Actual;
            if (Actual < Fin && *Actual == ' ')
                ++Actual;
        } else if (Fin - Actual >= 2 && Actual[1] == '\'') {
            Actual += qMin<qsizetype>(4, Fin - Actual);
        } else {
            Actual += qMin<qsizetype>(2, Fin - Actual);
        }
    }
}

template <typename Codigo>
void TLecturaRtf<Codigo>::Escribir(const Unidad* caracter, qsizetype largo, bool espacio)
{
    if (Oculto())
        return;
    if (espacio) {
        Espacio();
        return;
    }
    Copiar(caracter, largo);
}

template <typename Codigo> void TLecturaRtf<Codigo>::Copiar(const Unidad* desde, qsizetype largo)
{
    SoltarAlto();
    PonerEspacioPendiente();
    std::memcpy(Salida, desde, largo * sizeof(Unidad));
    Salida += largo;
}

template <typename Codigo> void TLecturaRtf<Codigo>::EscribirCaracter(char32_t c)
{
    if (Oculto())
        return;
    if (EsEspacio(c)) {
        Espacio();
        return;
    }
    SoltarAlto();
    PonerEspacioPendiente();
    Salida = Codigo::Poner(Salida, c);
}

template <typename Codigo> void TLecturaRtf<Codigo>::Unicode(char16_t unidad)
{
    if (Oculto())
        return;
    if (Alto != 0 && QChar::isLowSurrogate(unidad)) {
        Salida = Codigo::Poner(Salida, QChar::surrogateToUcs4(Alto, unidad));
        Alto = 0;
        return;
    }
    if (!QChar::isHighSurrogate(unidad)) {
        EscribirCaracter(unidad);
        return;
    }
    SoltarAlto();
    PonerEspacioPendiente();
    Alto = unidad;
}

// A high surrogate that no low one followed goes as it stands.
template <typename Codigo> void TLecturaRtf<Codigo>::SoltarAlto()
{
    if (Alto == 0)
        return;
    Salida = Codigo::Poner(Salida, Alto);
    Alto = 0;
}

template <typename Codigo> void TLecturaRtf<Codigo>::PonerEspacioPendiente()
{
    if (EspacioPendiente) {
        *Salida++ = ' ';
        EspacioPendiente = false;
    }
}

// Leading whitespace is dropped at once; the rest waits for the next character.
template <typename Codigo> void TLecturaRtf<Codigo>::Espacio()
{
    if (Oculto())
        return;
    SoltarAlto();
    EspacioPendiente = Salida != Inicio;
}

template <typename Codigo> void TLecturaRtf<Codigo>::AbrirGrupo()
{
    if (Profundidad < int(Grupos.size()))
        Grupos[Profundidad] = Estado;
    ++Profundidad;
}

// A closing brace without its opening one is dropped and changes nothing.
template <typename Codigo> void TLecturaRtf<Codigo>::CerrarGrupo()
{
    if (Profundidad == 0)
        return;
    --Profundidad;
    if (Profundidad < int(Grupos.size()))
        Estado = Grupos[Profundidad];
}

} // namespace

QString TextoVisible(const QString& texto)
{
    return TLecturas<TLecturaRtf>::Texto(texto);
}

bool TieneTextoVisible(QStringView texto)
{
    return TLecturas<TLecturaRtf>::AlgoVisible(texto);
}

bool TieneTextoVisible(QByteArrayView utf8)
{
    return TLecturas<TLecturaRtf>::AlgoVisible(utf8);
}

bool MismoTextoVisible(QByteArrayView utf8, QByteArrayView otroUtf8)
{
    return TLecturas<TLecturaRtf>::Misma(utf8, otroUtf8);
}
