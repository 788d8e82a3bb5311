#include "compare/TextoVisible.h"

#include "texts/Windows1252.h"

#include <QVarLengthArray>

#include <cstring>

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

    // Units of the character that starts at `p`; a surrogate is no whitespace.
    static qsizetype Caracter(const Unidad* p, const Unidad*, bool& espacio)
    {
        espacio = EsEspacio(*p);
        return 1;
    }

    static Unidad* Poner(Unidad* destino, char16_t c)
    {
        *destino++ = c;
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

    // Three bytes at the most, for a character of Windows-1252 read from four.
    static Unidad* Poner(Unidad* destino, char16_t c)
    {
        if (c < 0x80) {
            *destino++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *destino++ = static_cast<char>(0xc0 | c >> 6);
            *destino++ = static_cast<char>(0x80 | (c & 0x3f));
        } else {
            *destino++ = static_cast<char>(0xe0 | c >> 12);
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

template <typename U> bool EsPalabra(const U* palabra, qsizetype largo, const char* nombre)
{
    if (largo != static_cast<qsizetype>(std::strlen(nombre)))
        return false;
    for (qsizetype i = 0; i < largo; ++i) {
        if (palabra[i] != nombre[i])
            return false;
    }
    return true;
}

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
    void Escape();
    void PalabraDeControl();
    void Escribir(const Unidad* caracter, qsizetype largo, bool espacio);
    void Copiar(const Unidad* desde, qsizetype largo);
    void EscribirCaracter(char16_t c);
    void Espacio();
    bool Elevado() const { return Subido || Superindice; }
    void AbrirGrupo();
    void CerrarGrupo();

    const Unidad* Actual;
    const Unidad* const Fin;
    Unidad* const Inicio;
    Unidad* Salida;
    bool EspacioPendiente = false;
    bool Subido = false; // \upN, N > 0
    bool Superindice = false; // \super
    // The raised states of the enclosing groups, two bits a level for the innermost 32;
    // deeper groups leave the state as they found it.
    quint64 GruposAbiertos = 0;
    int Profundidad = 0;
};

template <typename Codigo> qsizetype TLectura<Codigo>::Leer(bool soloElPrimero)
{
    while (Actual < Fin && !(soloElPrimero && Salida != Inicio)) {
        const Unidad c = *Actual;
        if (Codigo::Corriente(c)) {
            // words and the single spaces between them, as they stand
            const Unidad* const tramo = Actual;
            do
                ++Actual;
            while (Actual < Fin
                && (Codigo::Corriente(*Actual)
                    || (*Actual == ' ' && Fin - Actual > 1 && Codigo::Corriente(Actual[1]))));
            if (!Elevado())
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
    Actual += 2;
    if (EsMarca(simbolo)) {
        EscribirCaracter(static_cast<char16_t>(simbolo));
    } else if (simbolo == '~') {
        Espacio();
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
    bool distintoDeCero = false;
    for (; Actual < Fin && EsDigito(*Actual); ++Actual) {
        conNumero = true;
        distintoDeCero = distintoDeCero || *Actual != '0';
    }
    if (Actual < Fin && *Actual == ' ')
        ++Actual;

    if (EsPalabra(palabra, largo, "up"))
        Subido = !conNumero || (distintoDeCero && !negativo); // a bare \up raises by RTF's default
    else if (EsPalabra(palabra, largo, "super"))
        Superindice = true;
    else if (EsPalabra(palabra, largo, "nosupersub"))
        Superindice = false;
    else if (EsPalabra(palabra, largo, "line") || EsPalabra(palabra, largo, "par")
        || EsPalabra(palabra, largo, "tab"))
        Espacio();
}

template <typename Codigo>
void TLectura<Codigo>::Escribir(const Unidad* caracter, qsizetype largo, bool espacio)
{
    if (Elevado())
        return;
    if (espacio) {
        Espacio();
        return;
    }
    Copiar(caracter, largo);
}

template <typename Codigo> void TLectura<Codigo>::Copiar(const Unidad* desde, qsizetype largo)
{
    if (EspacioPendiente) {
        *Salida++ = ' ';
        EspacioPendiente = false;
    }
    std::memcpy(Salida, desde, largo * sizeof(Unidad));
    Salida += largo;
}

template <typename Codigo> void TLectura<Codigo>::EscribirCaracter(char16_t c)
{
    if (Elevado())
        return;
    if (EsEspacio(c)) {
        Espacio();
        return;
    }
    if (EspacioPendiente) {
        *Salida++ = ' ';
        EspacioPendiente = false;
    }
    Salida = Codigo::Poner(Salida, c);
}

// Leading whitespace is dropped at once; the rest waits for the next character.
template <typename Codigo> void TLectura<Codigo>::Espacio()
{
    if (!Elevado())
        EspacioPendiente = Salida != Inicio;
}

template <typename Codigo> void TLectura<Codigo>::AbrirGrupo()
{
    if (Profundidad < 32)
        GruposAbiertos = (GruposAbiertos << 2) | (quint64(Subido) << 1) | quint64(Superindice);
    ++Profundidad;
}

// A closing brace without its opening one is dropped and changes nothing.
template <typename Codigo> void TLectura<Codigo>::CerrarGrupo()
{
    if (Profundidad == 0)
        return;
    --Profundidad;
    if (Profundidad < 32) {
        Subido = GruposAbiertos & 2;
        Superindice = GruposAbiertos & 1;
        GruposAbiertos >>= 2;
    }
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
