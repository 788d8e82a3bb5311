#include "compare/TextoVisible.h"

#include "texts/Windows1252.h"

namespace {

bool EsLetra(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool EsDigito(QChar c) { return c >= u'0' && c <= u'9'; }

int ValorHexadecimal(QChar c)
{
    if (EsDigito(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Whether the text holds markup, or whitespace other than single spaces between words.
bool CambiaAlLeerlo(QStringView texto)
{
    const qsizetype largo = texto.size();
    for (qsizetype i = 0; i < largo; ++i) {
        const QChar c = texto[i];
        if (c == u'\\' || c == u'{' || c == u'}')
            return true;
        if (c.isSpace()
            && (c != u' ' || i == 0 || i + 1 == largo || texto[i + 1].isSpace()))
            return true;
    }
    return false;
}

// Reads the marked-up text once, writing what the reader sees into a buffer of the input's
// size: nothing read ever gives more characters than it took.
class TLectura {
public:
    TLectura(QStringView texto, QChar* destino)
        : Texto(texto)
        , Inicio(destino)
        , Fin(destino)
    {
    }

    qsizetype Leer();

private:
    void Escape();
    void PalabraDeControl();
    void Escribir(QChar c);
    void Espacio();
    bool Elevado() const { return Subido || Superindice; }
    void AbrirGrupo();
    void CerrarGrupo();

    QStringView Texto;
    qsizetype Posicion = 0;
    QChar* const Inicio;
    QChar* Fin;
    bool EspacioPendiente = false;
    bool Subido = false; // \upN, N > 0
    bool Superindice = false; // \super
    // The raised states of the enclosing groups, two bits a level for the innermost 32;
    // deeper groups leave the state as they found it.
    quint64 GruposAbiertos = 0;
    int Profundidad = 0;
};

qsizetype TLectura::Leer()
{
    while (Posicion < Texto.size()) {
        const QChar c = Texto[Posicion];
        if (c == u'\\') {
            Escape();
        } else {
            ++Posicion;
            if (c == u'{')
                AbrirGrupo();
            else if (c == u'}')
                CerrarGrupo();
            else
                Escribir(c);
        }
    }
    return Fin - Inicio;
}

void TLectura::Escape()
{
    if (Posicion + 1 == Texto.size()) {
        ++Posicion; // a lone backslash at the end
        return;
    }
    const QChar simbolo = Texto[Posicion + 1];
    if (EsLetra(simbolo)) {
        ++Posicion;
        PalabraDeControl();
        return;
    }
    Posicion += 2;
    if (simbolo == u'\\' || simbolo == u'{' || simbolo == u'}') {
        Escribir(simbolo);
    } else if (simbolo == u'~') {
        Espacio();
    } else if (simbolo == u'\'' && Posicion + 1 < Texto.size()) {
        const int alto = ValorHexadecimal(Texto[Posicion]);
        const int bajo = ValorHexadecimal(Texto[Posicion + 1]);
        if (alto >= 0 && bajo >= 0) {
            Posicion += 2;
            Escribir(Windows1252::Caracter(static_cast<unsigned char>(alto * 16 + bajo)));
        }
    }
}

// A backslash, letters, an optional signed number, and an optional space that ends it.
void TLectura::PalabraDeControl()
{
    const qsizetype inicio = Posicion;
    while (Posicion < Texto.size() && EsLetra(Texto[Posicion]))
        ++Posicion;
    const QStringView palabra = Texto.sliced(inicio, Posicion - inicio);
    bool negativo = false;
    if (Posicion + 1 < Texto.size() && Texto[Posicion] == u'-' && EsDigito(Texto[Posicion + 1])) {
        negativo = true;
        ++Posicion;
    }
    bool conNumero = false;
    bool positivo = false;
    while (Posicion < Texto.size() && EsDigito(Texto[Posicion])) {
        conNumero = true;
        positivo = positivo || Texto[Posicion] != u'0';
        ++Posicion;
    }
    positivo = positivo && !negativo;
    if (Posicion < Texto.size() && Texto[Posicion] == u' ')
        ++Posicion;

    if (palabra == u"up") {
        Subido = positivo || !conNumero; // a bare \up raises by RTF's default
    } else if (palabra == u"super") {
        Superindice = true;
    } else if (palabra == u"nosupersub") {
        Superindice = false;
    } else if (palabra == u"line" || palabra == u"par" || palabra == u"tab") {
        Espacio();
    }
}

void TLectura::Escribir(QChar c)
{
    if (Elevado())
        return;
    if (c.isSpace()) {
        Espacio();
        return;
    }
    if (EspacioPendiente) {
        *Fin++ = u' ';
        EspacioPendiente = false;
    }
    *Fin++ = c;
}

// Leading whitespace is dropped at once; the rest waits for the next character.
void TLectura::Espacio()
{
    if (!Elevado())
        EspacioPendiente = Fin != Inicio;
}

void TLectura::AbrirGrupo()
{
    if (Profundidad < 32)
        GruposAbiertos = (GruposAbiertos << 2) | (quint64(Subido) << 1) | quint64(Superindice);
    ++Profundidad;
}

// A closing brace without its opening one is dropped and changes nothing.
void TLectura::CerrarGrupo()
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

} // namespace

QString TextoVisible(const QString& texto)
{
    if (!CambiaAlLeerlo(texto))
        return texto;
    QString visible(texto.size(), Qt::Uninitialized);
    visible.truncate(TLectura(texto, visible.data()).Leer());
    return visible;
}
