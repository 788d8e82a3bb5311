#pragma once

// What the readings of marked-up verse text share: the two encodings they work on, UTF-16
// and UTF-8 bytes, and what whitespace is. Markup is ASCII, the same unit in both; any other
// character is copied as it stands.

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <string_view>

namespace LecturaTexto {

// QChar::isSpace, without its table lookup for the letters below U+1680.
inline bool EsEspacio(char32_t c)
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

    // A unit that is read as it stands unless it is markup: no whitespace, no control
    // character. The rest go one at a time.
    static bool Llano(Unidad u)
    {
        if (u < 0x80)
            return u > u' ';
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

    // Any byte but ASCII whitespace and control characters and the lead bytes of the other
    // whitespace (U+0085, U+00A0, U+1680, U+2000 to U+205F, U+3000).
    static constexpr bool Llano(Unidad u)
    {
        const auto b = static_cast<unsigned char>(u);
        if (b < 0x80)
            return b > ' ';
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

template <typename U> bool EsLetra(U c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

template <typename U> bool EsDigito(U c)
{
    return c >= '0' && c <= '9';
}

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

// Whether the text holds markup, or whitespace other than single spaces between words.
// `esMarca` tells the units that start markup.
template <typename Codigo, typename FMarca>
bool CambiaAlLeerlo(
    const typename Codigo::Unidad* p, const typename Codigo::Unidad* fin, FMarca esMarca)
{
    const auto* const inicio = p;
    bool espacioAnterior = false;
    while (p < fin) {
        if (Codigo::Llano(*p) && !esMarca(*p)) {
            ++p;
            espacioAnterior = false;
            continue;
        }
        if (esMarca(*p))
            return true;
        bool espacio = false;
        p += Codigo::Caracter(p, fin, espacio);
        if (espacio && (*(p - 1) != ' ' || espacioAnterior || p - 1 == inicio || p == fin))
            return true;
        espacioAnterior = espacio;
    }
    return false;
}

// Verses are short: their readings fit on the stack.
template <typename Codigo>
using TLeido = QVarLengthArray<typename Codigo::Unidad, 1024 / sizeof(typename Codigo::Unidad)>;

// What a reading gives, for a reader TLectura<Codigo> of either encoding: built on (text,
// length, destination), its Leer(soloElPrimero) writes what a reader sees, stopping once
// anything is written when asked, and returns the units written, never more than it took; its
// static EsMarca(unit) tells the units that start its markup. Each reader needs a name of its
// own even in an unnamed namespace: the compiler shares instantiations for a template
// template argument between files by its name.
template <template <typename> class TLectura> struct TLecturas {
    // The text read; the text itself, sharing its data, when reading changes nothing.
    static QString Texto(const QString& texto)
    {
        const auto* unidades = reinterpret_cast<const char16_t*>(texto.constData());
        if (!CambiaAlLeerlo<TUtf16>(unidades, unidades + texto.size(),
                [](char16_t u) { return TLectura<TUtf16>::EsMarca(u); }))
            return texto;
        QString visible(texto.size(), Qt::Uninitialized);
        auto* destino = reinterpret_cast<char16_t*>(visible.data());
        visible.truncate(TLectura<TUtf16>(unidades, texto.size(), destino).Leer(false));
        return visible;
    }

    static bool AlgoVisible(QStringView texto)
    {
        return AlgoVisible<TUtf16>(texto.utf16(), texto.size());
    }
    static bool AlgoVisible(QByteArrayView utf8)
    {
        return AlgoVisible<TUtf8>(utf8.data(), utf8.size());
    }

    // Whether two UTF-8 texts read alike, read on their bytes. Both are read without the
    // pre-scan of Texto(): copying a text that reading leaves alone costs less than scanning
    // the one that reading changes twice.
    static bool Misma(QByteArrayView utf8, QByteArrayView otroUtf8)
    {
        if (utf8 == otroUtf8)
            return true;
        TLeido<TUtf8> uno;
        TLeido<TUtf8> otro;
        return Leer(utf8, uno) == Leer(otroUtf8, otro);
    }

private:
    template <typename Codigo>
    static bool AlgoVisible(const typename Codigo::Unidad* texto, qsizetype largo)
    {
        TLeido<Codigo> leido(largo);
        return TLectura<Codigo>(texto, largo, leido.data()).Leer(true) > 0;
    }

    // What a reader sees of a UTF-8 text, written into `leido`.
    static QByteArrayView Leer(QByteArrayView utf8, TLeido<TUtf8>& leido)
    {
        leido.resize(utf8.size());
        return QByteArrayView(
            leido.data(), TLectura<TUtf8>(utf8.data(), utf8.size(), leido.data()).Leer(false));
    }
};

} // namespace LecturaTexto
