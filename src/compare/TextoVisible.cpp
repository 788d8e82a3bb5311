#include "compare/TextoVisible.h"

#include "texts/Windows1252.h"

#include <QVarLengthArray>

#include <array>
#include <cstring>
#include <string_view>


namespace {

// QChar::isSpace, without its table lookup for the letters below U+1680.
bool EsEspacio(char32_t c)
{
    if (c < 0x80)
        return c == u' ' || (c >= 0x09 && c <= 0x0d);
    if (c < 0x1680)
        return c == 0x85 || c == 0xa0;
    return QChar::isSpace(c);
}

// The code units of the two encodings the reading works on. Markup is ASCII, the same unit
// in both; any other character is copied as it stands.
struct TUtf16 {
    using Unidad = char16_t;

    // A unit that is read as it stands: no markup, no whitespace. The rest go one at a time.
    static bool Corriente(Unidad u)
    {
        if (u < 0x80)
            return u > u' ' && u != u'\\' && u != u'{' && u != u'}';
        return u < 0x1680 && u != 0x85 && u != 0xa0;
    }

    // Units of the character that starts at `p`, a surrogate pair being one; a surrogate is
    // no whitespace.
    static qsizetype Caracter(const Unidad* p, const Unidad* fin, bool& espacio)
    {
        espacio = EsEspacio(*p);
        return QChar::isHighSurrogate(*p) && fin - p > 1 && QChar::isLowSurrogate(p[1]) ? 2 : 1;
    }

    // A surrogate of its own is written as it stands.
    static Unidad* Poner(Unidad* destino, char32_t c)
    {
        if (QChar::requiresSurrogates(c)) {
            *destino++ = QChar::highSurrogate(c);
            *destino++ = QChar::lowSurrogate(c);
        } else {
            *destino++ = static_cast<char16_t>(c);
        }
        return destino;
    }
};

struct TUtf8 {
    using Unidad = char;

    // Any byte but markup, ASCII whitespace and the lead bytes of the other whitespace
    // (U+0085, U+00A0, U+1680, U+2000 to U+205F, U+3000).
    static bool Corriente(Unidad u)
    {
        const auto b = static_cast<unsigned char>(u);
        if (b < 0x80)
            return b > ' ' && b != '\\' && b != '{' && b != '}';
        return b != 0xc2 && (b < 0xe1 || b > 0xe3);
    }

    static bool Continuacion(const Unidad* p, const Unidad* fin)
    {
        return p < fin && (static_cast<unsigned char>(*p) & 0xc0) == 0x80;
    }

    // Bytes of the sequence that starts at `p`; a byte that starts no well-formed sequence
    // is one character of its own, and no whitespace.
    static qsizetype Caracter(const Unidad* p, const Unidad* fin, bool& espacio)
    {
        const auto b = static_cast<unsigned char>(*p);
        espacio = false;
        if (b < 0x80) {
            espacio = EsEspacio(b);
            return 1;
        }
        const qsizetype largo = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
        char32_t c = b & (0x7f >> largo);
        for (qsizetype i = 1; i < largo; ++i) {
            if (!Continuacion(p + i, fin))
                return 1;
            c = c << 6 | (static_cast<unsigned char>(p[i]) & 0x3f);
        }
        // an overlong form or a value beyond Unicode is kept, but reads as no space
        constexpr char32_t Minimo[] = { 0, 0, 0x80, 0x800, 0x10000 };
        espacio = largo > 1 && c >= Minimo[largo] && c <= 0x10ffff && EsEspacio(c);
        return largo;
    }

    // A surrogate of its own takes the three bytes of its value, as no UTF-8 text holds it:
    // it then matches only the same surrogate, as it does in UTF-16.
    static Unidad* Poner(Unidad* destino, char32_t c)
    {
        if (c < 0x80) {
            *destino++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *destino++ = static_cast<char>(0xc0 | c >> 6);
            *destino++ = static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            *destino++ = static_cast<char>(0xe0 | c >> 12);
            *destino++ = static_cast<char>(0x80 | (c >> 6 & 0x3f));
            *destino++ = static_cast<char>(0x80 | (c & 0x3f));
        } else {
            *destino++ = static_cast<char>(0xf0 | c >> 18);
            *destino++ = static_cast<char>(0x80 | (c >> 12 & 0x3f));
            *destino++ = static_cast<char>(0x80 | (c >> 6 & 0x3f));
            *destino++ = static_cast<char>(0x80 | (c & 0x3f));
        }
        return destino;
    }
};

template <typename U> bool EsLetra(U c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

template <typename U> bool EsDigito(U c) { return c >= '0' && c <= '9'; }

template <typename U> int ValorHexadecimal(U c)
{
    if (EsDigito(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

template <typename U> bool EsMarca(U c) { return c == '\\' || c == '{' || c == '}'; }

template <typename U> bool EsPalabra(const U* palabra, qsizetype largo, std::string_view nombre)
{
    if (largo != static_cast<qsizetype>(nombre.size()))
        return false;
    for (qsizetype i = 0; i < largo; ++i) {
        if (palabra[i] != nombre[i])
            return false;
    }
    return true;
}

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

// Whether the text holds markup, or whitespace other than single spaces between words.
template <typename Codigo>
bool CambiaAlLeerlo(const typename Codigo::Unidad* p, const typename Codigo::Unidad* fin)
{
    const auto* const inicio = p;
    bool espacioAnterior = false;
    while (p < fin) {
        if (Codigo::Corriente(*p)) {
            ++p;
            espacioAnterior = false;
            continue;
        }
        if (EsMarca(*p))
            return true;
        bool espacio = false;
        p += Codigo::Caracter(p, fin, espacio);
        if (espacio && (*(p - 1) != ' ' || espacioAnterior || p - 1 == inicio || p == fin))
            return true;
        espacioAnterior = espacio;
    }
    return false;
}

// Reads the marked-up text once, writing what the reader sees: nothing read ever gives more
// units than it took, so a buffer of the input's size holds it all.
template <typename Codigo> class TLectura {
    using Unidad = typename Codigo::Unidad;

public:
    TLectura(const Unidad* texto, qsizetype largo, Unidad* destino)
        : Actual(texto)
        , Fin(texto + largo)
        , Inicio(destino)
        , Salida(destino)
    {
    }

    // The units written; with `soloElPrimero`, it stops once anything is written.
    qsizetype Leer(bool soloElPrimero = false);

private:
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

template <typename Codigo> qsizetype TLectura<Codigo>::Leer(bool soloElPrimero)
{
    while (Actual < Fin && !(soloElPrimero && Escrito())) {
        const Unidad c = *Actual;
        if (Codigo::Corriente(c)) {
            // words and the single spaces between them, as they stand
            const Unidad* const tramo = Actual;
            do
                ++Actual;
            while (Actual < Fin
                && (Codigo::Corriente(*Actual)
                    || (*Actual == ' ' && Fin - Actual > 1 && Codigo::Corriente(Actual[1]))));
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

template <typename Codigo> void TLectura<Codigo>::Escape()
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
template <typename Codigo> void TLectura<Codigo>::PalabraDeControl()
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
template <typename Codigo> void TLectura<Codigo>::SaltarSustituto()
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
void TLectura<Codigo>::Escribir(const Unidad* caracter, qsizetype largo, bool espacio)
{
    if (Oculto())
        return;
    if (espacio) {
        Espacio();
        return;
    }
    Copiar(caracter, largo);
}

template <typename Codigo> void TLectura<Codigo>::Copiar(const Unidad* desde, qsizetype largo)
{
    SoltarAlto();
    PonerEspacioPendiente();
    std::memcpy(Salida, desde, largo * sizeof(Unidad));
    Salida += largo;
}

template <typename Codigo> void TLectura<Codigo>::EscribirCaracter(char32_t c)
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

template <typename Codigo> void TLectura<Codigo>::Unicode(char16_t unidad)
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
template <typename Codigo> void TLectura<Codigo>::SoltarAlto()
{
    if (Alto == 0)
        return;
    Salida = Codigo::Poner(Salida, Alto);
    Alto = 0;
}

template <typename Codigo> void TLectura<Codigo>::PonerEspacioPendiente()
{
    if (EspacioPendiente) {
        *Salida++ = ' ';
        EspacioPendiente = false;
    }
}

// Leading whitespace is dropped at once; the rest waits for the next character.
template <typename Codigo> void TLectura<Codigo>::Espacio()
{
    if (Oculto())
        return;
    SoltarAlto();
    EspacioPendiente = Salida != Inicio;
}

template <typename Codigo> void TLectura<Codigo>::AbrirGrupo()
{
    if (Profundidad < int(Grupos.size()))
        Grupos[Profundidad] = Estado;
    ++Profundidad;
}

// A closing brace without its opening one is dropped and changes nothing.
template <typename Codigo> void TLectura<Codigo>::CerrarGrupo()
{
    if (Profundidad == 0)
        return;
    --Profundidad;
    if (Profundidad < int(Grupos.size()))
        Estado = Grupos[Profundidad];
}

// Verses are short: their readings fit on the stack.
template <typename Codigo>
using TLeido = QVarLengthArray<typename Codigo::Unidad, 1024 / sizeof(typename Codigo::Unidad)>;

template <typename Codigo> bool AlgoVisible(const typename Codigo::Unidad* texto, qsizetype largo)
{
    TLeido<Codigo> leido(largo);
    return TLectura<Codigo>(texto, largo, leido.data()).Leer(true) > 0;
}

// The reading of a UTF-8 text: the text itself when reading changes nothing.
QByteArrayView Leer(QByteArrayView utf8, TLeido<TUtf8>& leido)
{
    if (!CambiaAlLeerlo<TUtf8>(utf8.data(), utf8.data() + utf8.size()))
        return utf8;
    leido.resize(utf8.size());
    return QByteArrayView(leido.data(), TLectura<TUtf8>(utf8.data(), utf8.size(), leido.data()).Leer());
}

} // namespace

QString TextoVisible(const QString& texto)
{
    const auto* unidades = reinterpret_cast<const char16_t*>(texto.constData());
    if (!CambiaAlLeerlo<TUtf16>(unidades, unidades + texto.size()))
        return texto;
    QString visible(texto.size(), Qt::Uninitialized);
    auto* destino = reinterpret_cast<char16_t*>(visible.data());
    visible.truncate(TLectura<TUtf16>(unidades, texto.size(), destino).Leer());
    return visible;
}

bool TieneTextoVisible(QStringView texto)
{
    return AlgoVisible<TUtf16>(texto.utf16(), texto.size());
}

bool TieneTextoVisible(QByteArrayView utf8)
{
    return AlgoVisible<TUtf8>(utf8.data(), utf8.size());
}

bool MismoTextoVisible(QByteArrayView utf8, QByteArrayView otroUtf8)
{
    if (utf8 == otroUtf8)
        return true;
    TLeido<TUtf8> uno;
    TLeido<TUtf8> otro;
    return Leer(utf8, uno) == Leer(otroUtf8, otro);
}
