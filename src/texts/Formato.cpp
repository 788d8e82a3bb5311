/*
 * Fills a template in one left-to-right scan: plain characters are copied, and a percent sign
 * yields either a literal one or the text the specifier parser builds. Scanner and parser share
 * one cursor into the template and one into the arguments, so each number, star or type letter
 * read moves the place where the next step continues. A template that does not fit its arguments
 * ends in an exception, so the caller never gets a partial text.
 */
#include "texts/Formato.h"

#include "texts/Errores.h"
#include "texts/Variantes.h"

namespace {

// The widest field (width or precision) one value may take, far beyond any real caption: a
// wider one, which only a damaged template asks for, is refused instead of built, so that a
// template of a few hundred characters cannot make a text of millions.
constexpr int AnchoMaximo = 1024;

// Never returns, so callers can dereference an optional or go on straight after the failed check.
[[noreturn]] void Invalido(const QString& plantilla)
{
    throw ErrorFormato(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(plantilla));
}

bool EsTexto(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QChar;
}

class Formateador {
public:
    Formateador(const QString& plantilla, const QVariantList& argumentos)
        : Plantilla(plantilla)
        , Argumentos(argumentos)
    {
    }

    QString Ejecutar()
    {
        QString resultado;
        resultado.reserve(Plantilla.size() + 16);
        while (Pos < Plantilla.size()) {
            const QChar c = Plantilla.at(Pos++);
            if (c != u'%') {
                resultado += c;
                continue;
            }
            if (Pos >= Plantilla.size())
                break; // a lone percent sign at the very end produces nothing
            if (Plantilla.at(Pos) == u'%') {
                resultado += u'%';
                ++Pos;
                continue;
            }
            resultado += Especificador();
        }
        return resultado;
    }

private:
    // Reads digits or "*" (taken from the arguments); -1 when there is neither.
    int Numero()
    {
        if (Pos < Plantilla.size() && Plantilla.at(Pos) == u'*') {
            ++Pos;
            const QVariant& v = Siguiente();
            const std::optional<qlonglong> ancho = EnteroDeVariante(v);
            if (!ancho || *ancho > AnchoMaximo)
                Invalido(Plantilla);
            return static_cast<int>(qMax<qlonglong>(*ancho, -1));
        }
        int valor = -1;
        // QChar::isDigit also accepts digits of other scripts; the limit to ASCII keeps the
        // subtraction below within 0 to 9.
        while (Pos < Plantilla.size() && Plantilla.at(Pos).isDigit()
               && Plantilla.at(Pos).unicode() < 128) {
            const int digito = Plantilla.at(Pos).unicode() - u'0';
            valor = (valor < 0 ? 0 : valor) * 10 + digito;
            // Tested after each digit, so valor is at most 1024 before the next multiplication and
            // a long run of digits cannot overflow the int.
            if (valor > AnchoMaximo)
                Invalido(Plantilla);
            ++Pos;
        }
        return valor;
    }

    const QVariant& Siguiente()
    {
        if (Indice >= Argumentos.size())
            Invalido(Plantilla);
        return Argumentos.at(Indice++);
    }

    QString Especificador()
    {
        // The first number may be an index or a width, and only a following colon tells which: in
        // "%2:5d" the 2 is the index and the 5 the width.
        int numero = Numero();
        if (Pos < Plantilla.size() && Plantilla.at(Pos) == u':') {
            ++Pos;
            if (numero < 0)
                numero = 0;
            // Later specifiers continue from here: "%1:s %s" takes arguments 1 and 2, counting
            // from 0.
            Indice = numero;
            numero = Numero();
        }
        bool izquierda = false;
        if (numero < 0 && Pos < Plantilla.size() && Plantilla.at(Pos) == u'-') {
            izquierda = true;
            ++Pos;
            numero = Numero();
        }
        const int ancho = numero;
        int precision = -1;
        if (Pos < Plantilla.size() && Plantilla.at(Pos) == u'.') {
            ++Pos;
            // A point without digits means precision 0, which for %s leaves an empty text.
            precision = qMax(0, Numero());
        }
        if (Pos >= Plantilla.size())
            Invalido(Plantilla);
        const QChar tipo = Plantilla.at(Pos++).toLower();
        // Taken after width and precision, because a "*" uses up its argument first: "%*d" with 5
        // and 42 gives 42 right-justified in five columns.
        const QVariant& argumento = Siguiente();
        QString texto;
        if (tipo == u's') {
            if (!EsTexto(argumento))
                Invalido(Plantilla);
            texto = argumento.toString();
            if (precision >= 0)
                texto.truncate(precision);
        } else if (tipo == u'd' || tipo == u'u' || tipo == u'x') {
            const std::optional<qlonglong> entero = EnteroDeVariante(argumento);
            if (!entero)
                Invalido(Plantilla);
            texto = Entero(*entero, tipo);
            if (precision > texto.size()) {
                const bool negativo = texto.startsWith(u'-');
                texto.insert(negativo ? 1 : 0,
                             QString(precision - texto.size() + (negativo ? 1 : 0), u'0'));
            }
        } else {
            Invalido(Plantilla);
        }
        // Width only pads with spaces; a longer text is kept whole.
        if (ancho > texto.size())
            texto = izquierda ? texto.leftJustified(ancho) : texto.rightJustified(ancho);
        return texto;
    }

    static QString Entero(qlonglong valor, QChar tipo)
    {
        if (tipo == u'd')
            return QString::number(valor);
        // Keeps the low 32 bits, so -1 prints as 4294967295 with %u and FFFFFFFF with %x.
        const auto sinSigno = static_cast<quint32>(valor);
        return tipo == u'u' ? QString::number(sinSigno) : QString::number(sinSigno, 16).toUpper();
    }

    // Held by reference: both must outlive the object, which Formatear uses within a single
    // expression.
    const QString& Plantilla;
    const QVariantList& Argumentos;
    qsizetype Pos = 0;
    qsizetype Indice = 0;
};

} // namespace

QString Formatear(const QString& plantilla, const QVariantList& argumentos)
{
    return Formateador(plantilla, argumentos).Ejecutar();
}

QString Formatear(const QString& plantilla, std::initializer_list<QVariant> argumentos)
{
    return Formatear(plantilla, QVariantList(argumentos));
}
