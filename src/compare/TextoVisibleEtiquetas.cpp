#include "compare/TextoVisibleEtiquetas.h"

#include "compare/LecturaTexto.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

using namespace LecturaTexto;

namespace {

// What a tag does to the text around it.
enum class TEtiqueta : quint8 {
    Nada, // it goes, its text stays
    Espacio, // a word break
    Nota, // up to <Rf>, all goes
    Referencia, // up to <Rx>, all goes
    Superindice, // up to </sup>, all goes
};

template <typename U> U Minuscula(U c)
{
    return c >= 'A' && c <= 'Z' ? U(c - 'A' + 'a') : c;
}

// ASCII names of HTML are read in any letter case.
template <typename U> bool EsNombreHtml(const U* nombre, qsizetype largo, std::string_view esperado)
{
    if (largo != static_cast<qsizetype>(esperado.size()))
        return false;
    for (qsizetype i = 0; i < largo; ++i) {
        if (Minuscula(nombre[i]) != esperado[i])
            return false;
    }
    return true;
}

template <typename U> bool SoloDigitos(const U* p, const U* fin)
{
    for (; p < fin; ++p) {
        if (!EsDigito(*p))
            return false;
    }
    return true;
}

// What the tag whose text between its angle brackets is [p, fin) stands for.
template <typename U> TEtiqueta Clase(const U* p, const U* fin)
{
    const bool cierre = *p == '/';
    const U* const nombre = cierre ? p + 1 : p;
    const U* resto = nombre;
    while (resto < fin && EsLetra(*resto))
        ++resto;
    const qsizetype largo = resto - nombre;
    const auto es = [&](std::string_view palabra) { return EsPalabra(nombre, largo, palabra); };
    if (!cierre) {
        if ((es("TS") || es("Ts")) && SoloDigitos(resto, fin))
            return TEtiqueta::Espacio;
        if ((es("PF") || es("PI")) && resto < fin && SoloDigitos(resto, fin))
            return TEtiqueta::Espacio;
        if ((es("CM") || es("CL") || es("CI")) && resto == fin)
            return TEtiqueta::Espacio;
        if (es("RF") && (resto == fin || EsEspacio(*resto)))
            return TEtiqueta::Nota;
        if (es("RX") && resto == fin)
            return TEtiqueta::Referencia;
    }
    // an HTML name ends where its attributes, or the / of an empty element, begin
    if (resto < fin && !EsEspacio(*resto) && *resto != '/')
        return TEtiqueta::Nada;
    const auto esHtml
        = [&](std::string_view palabra) { return EsNombreHtml(nombre, largo, palabra); };
    if (esHtml("br") || esHtml("p"))
        return TEtiqueta::Espacio;
    if (esHtml("sup") && !cierre && *(fin - 1) != '/')
        return TEtiqueta::Superindice;
    return TEtiqueta::Nada;
}

// The > that ends the tag opening at `p`, a <; nullptr when none does. A value in quotes after
// an = may hold a >; a quote left open is no quote.
template <typename U> const U* FinDeEtiqueta(const U* p, const U* fin)
{
    if (fin - p < 2 || !(EsLetra(p[1]) || p[1] == '/'))
        return nullptr;
    for (const U* q = p + 1; q < fin; ++q) {
        if (*q == '>')
            return q;
        if (*q != '=')
            continue;
        const U* valor = q + 1;
        while (valor < fin && *valor == ' ')
            ++valor;
        if (valor == fin || (*valor != '"' && *valor != '\''))
            continue;
        q = std::find(valor + 1, fin, *valor);
        if (q == fin) {
            const U* const primero = std::find(p + 1, fin, U('>'));
            return primero == fin ? nullptr : primero;
        }
    }
    return nullptr;
}

// Named entities, by their name between & and ;.
struct TEntidad {
    std::string_view Nombre;
    char16_t Caracter;
};
constexpr TEntidad Entidades[] = {
    { "amp", u'&' },
    { "lt", u'<' },
    { "gt", u'>' },
    { "quot", u'"' },
    { "apos", u'\'' },
    { "nbsp", u'\u00a0' },
    { "ndash", u'\u2013' },
    { "mdash", u'\u2014' },
    { "lsquo", u'\u2018' },
    { "rsquo", u'\u2019' },
    { "ldquo", u'\u201c' },
    { "rdquo", u'\u201d' },
    { "hellip", u'\u2026' },
};

// The character the entity at `p`, an &, names, with `largo` set to its units; 0 when it
// names none.
template <typename U> char32_t Entidad(const U* p, const U* fin, qsizetype& largo)
{
    constexpr qsizetype MasLarga = 12; // &#x0010FFFF;
    const U* const limite = fin - p > MasLarga ? p + MasLarga : fin;
    const U* q = p + 1;
    char32_t c = 0;
    if (q < limite && *q == '#') {
        ++q;
        const bool hexadecimal = q < limite && (*q == 'x' || *q == 'X');
        if (hexadecimal)
            ++q;
        const U* const digitos = q;
        for (; q < limite; ++q) {
            const int valor = hexadecimal ? ValorHexadecimal(*q) : (EsDigito(*q) ? *q - '0' : -1);
            if (valor < 0)
                break;
            c = c * (hexadecimal ? 16 : 10) + valor;
            if (c > 0x10ffff)
                return 0;
        }
        if (q == digitos || q == limite || *q != ';' || (c >= 0xd800 && c <= 0xdfff))
            return 0;
    } else {
        const U* const nombre = q;
        while (q < limite && EsLetra(*q))
            ++q;
        if (q == limite || *q != ';')
            return 0;
        for (const TEntidad& entidad : Entidades) {
            if (EsPalabra(nombre, q - nombre, entidad.Nombre))
                c = entidad.Caracter;
        }
    }
    largo = q + 1 - p;
    return c;
}

// Reads the marked-up text once, writing what the reader sees: nothing read ever gives more
// units than it took, so a buffer of the input's size holds it all.
template <typename Codigo> class TLecturaEtiquetas {
    using Unidad = typename Codigo::Unidad;

public:
    TLecturaEtiquetas(const Unidad* texto, qsizetype largo, Unidad* destino)
        : Actual(texto)
        , Fin(texto + largo)
        , Inicio(destino)
        , Salida(destino)
    {
    }

    // The units written; with `soloElPrimero`, it stops once anything is written.
    qsizetype Leer(bool soloElPrimero = false);

    static constexpr bool EsMarca(Unidad c) { return c == '<' || c == '&'; }

private:
    // A unit that is read as it stands: no markup, no whitespace. The rest go one at a time.
    // A byte is looked up: it is asked of every byte of every verse.
    static bool Corriente(Unidad u)
    {
        if constexpr (sizeof(Unidad) == 1)
            return Corrientes[static_cast<unsigned char>(u)];
        else
            return Codigo::Llano(u) && !EsMarca(u);
    }
    static constexpr std::array<bool, 256> Corrientes = [] {
        std::array<bool, 256> corrientes {};
        for (int b = 0; b < 256; ++b) {
            const auto u = static_cast<Unidad>(b);
            corrientes[b] = Codigo::Llano(u) && !EsMarca(u);
        }
        return corrientes;
    }();

    void Etiqueta();
    void EntidadOTexto();
    void SaltarHasta(TEtiqueta oculto);
    void Copiar(const Unidad* desde, qsizetype largo);
    void PonerEspacioPendiente();
    void Espacio() { EspacioPendiente = Salida != Inicio; }

    const Unidad* Actual;
    const Unidad* const Fin;
    Unidad* const Inicio;
    Unidad* Salida;
    bool EspacioPendiente = false;
};

template <typename Codigo> qsizetype TLecturaEtiquetas<Codigo>::Leer(bool soloElPrimero)
{
    while (Actual < Fin && !(soloElPrimero && Salida != Inicio)) {
        const Unidad c = *Actual;
        if (Corriente(c)) {
            // words and the single spaces between them, as they stand; a unit is enough when
            // only the first is asked for
            const Unidad* const tramo = Actual++;
            while (!soloElPrimero) {
                while (Actual < Fin && Corriente(*Actual))
                    ++Actual;
                if (Fin - Actual < 2 || *Actual != ' ' || !Corriente(Actual[1]))
                    break;
                Actual += 2;
            }
            Copiar(tramo, Actual - tramo);
        } else if (c == '<') {
            Etiqueta();
        } else if (c == '&') {
            EntidadOTexto();
        } else {
            bool espacio = false;
            const qsizetype caracter = Codigo::Caracter(Actual, Fin, espacio);
            if (espacio)
                Espacio();
            else
                Copiar(Actual, caracter);
            Actual += caracter;
        }
    }
    return Salida - Inicio;
}

template <typename Codigo> void TLecturaEtiquetas<Codigo>::Etiqueta()
{
    const Unidad* const cierra = FinDeEtiqueta(Actual, Fin);
    if (!cierra) {
        Copiar(Actual++, 1);
        return;
    }
    const TEtiqueta etiqueta = Clase(Actual + 1, cierra);
    Actual = cierra + 1;
    if (etiqueta == TEtiqueta::Espacio)
        Espacio();
    else if (etiqueta != TEtiqueta::Nada)
        SaltarHasta(etiqueta);
}

template <typename Codigo> void TLecturaEtiquetas<Codigo>::EntidadOTexto()
{
    qsizetype largo = 0;
    const char32_t nombrado = Entidad(Actual, Fin, largo);
    if (nombrado == 0) {
        Copiar(Actual++, 1);
        return;
    }
    Actual += largo;
    if (EsEspacio(nombrado)) {
        Espacio();
        return;
    }
    PonerEspacioPendiente();
    Salida = Codigo::Poner(Salida, nombrado);
}

// Past the tag that ends what `oculto` opened, or to the end of the text.
template <typename Codigo> void TLecturaEtiquetas<Codigo>::SaltarHasta(TEtiqueta oculto)
{
    const auto esElCierre = [oculto](const Unidad* p, const Unidad* fin) {
        switch (oculto) {
        case TEtiqueta::Nota:
            return EsPalabra(p, fin - p, "Rf");
        case TEtiqueta::Referencia:
            return EsPalabra(p, fin - p, "Rx");
        default:
            return *p == '/' && EsNombreHtml(p + 1, fin - p - 1, "sup");
        }
    };
    for (const Unidad* p = Actual; p < Fin; ++p) {
        if (*p != '<')
            continue;
        if (const Unidad* const cierra = FinDeEtiqueta(p, Fin)) {
            if (esElCierre(p + 1, cierra)) {
                Actual = cierra + 1;
                return;
            }
            p = cierra;
        }
    }
    Actual = Fin;
}

template <typename Codigo>
void TLecturaEtiquetas<Codigo>::Copiar(const Unidad* desde, qsizetype largo)
{
    PonerEspacioPendiente();
    std::memcpy(Salida, desde, largo * sizeof(Unidad));
    Salida += largo;
}

template <typename Codigo> void TLecturaEtiquetas<Codigo>::PonerEspacioPendiente()
{
    if (EspacioPendiente) {
        *Salida++ = ' ';
        EspacioPendiente = false;
    }
}

} // namespace

QString TextoVisibleEtiquetas(const QString& texto)
{
    return TLecturas<TLecturaEtiquetas>::Texto(texto);
}

bool TieneTextoVisibleEtiquetas(QStringView texto)
{
    return TLecturas<TLecturaEtiquetas>::AlgoVisible(texto);
}

bool TieneTextoVisibleEtiquetas(QByteArrayView utf8)
{
    return TLecturas<TLecturaEtiquetas>::AlgoVisible(utf8);
}

bool MismoTextoVisibleEtiquetas(QByteArrayView utf8, QByteArrayView otroUtf8)
{
    return TLecturas<TLecturaEtiquetas>::Misma(utf8, otroUtf8);
}
