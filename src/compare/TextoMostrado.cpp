/*
 * Decides which characters need a mark, spells the marks, and joins them with the plain runs into
 * one text.
 */
#include "compare/TextoMostrado.h"

bool EsCaracterMarcado(QStringView texto, qsizetype i)
{
    const QChar caracter = texto.at(i);
    if (caracter.unicode() == 0xfeff)
        return true;
    // A surrogate is marked only without its partner, so a proper pair stays one plain character.
    if (caracter.isHighSurrogate())
        return i + 1 >= texto.size() || !texto.at(i + 1).isLowSurrogate();
    if (caracter.isLowSurrogate())
        return i == 0 || !texto.at(i - 1).isHighSurrogate();
    return false;
}

QString MarcaCaracter(QChar caracter)
{
    const char16_t valor = caracter.unicode();
    const bool byte = valor >= 0xdc80 && valor <= 0xdcff;
    // Subtracting 0xdc00 gives the stored byte back: U+DC80 shows as 80.
    return u'⟨' + QString::number(byte ? valor - 0xdc00 : valor, 16).toUpper() + u'⟩';
}

QString TextoMostrado(QStringView texto)
{
    QString mostrado;
    mostrado.reserve(texto.size());
    RecorrerMostrado(texto, [&](QStringView tramo, bool) { mostrado += tramo; });
    return mostrado;
}
