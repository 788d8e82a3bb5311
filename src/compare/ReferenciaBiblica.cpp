/*
 * Turns a typed reference into book, chapter and verse numbers, and finds where it falls in a list
 * of findings. A pattern splits the text, the folded name is looked up in the catalogue, and the
 * numbers are compared as a tuple with the end of each finding's place. A chapter or verse of 0
 * therefore sorts first in a reference but last in a finding.
 */
#include "compare/ReferenciaBiblica.h"

#include "modules/LibrosBiblia.h"

#include <QRegularExpression>

#include <limits>
#include <tuple>

namespace {

// The name as it is compared: small letters, no accents, no blanks or points.
QString Plegado(const QString& nombre)
{
    QString plegado;
    for (const QChar caracter : nombre.normalized(QString::NormalizationForm_D)) {
        if (caracter.category() != QChar::Mark_NonSpacing && !caracter.isSpace()
            && caracter != u'.')
            plegado.append(caracter.toCaseFolded());
    }
    return plegado;
}

// An exact name or short name wins at once, even after other books matched by prefix. A prefix
// counts only when a single book has it, so the whole catalogue is walked before one is accepted.
int LibroDeNombre(const QString& nombre, bool conApocrifos)
{
    const QString buscado = Plegado(nombre);
    if (buscado.isEmpty())
        return 0;
    const TCatalogoLibros& catalogo = Catalogo(conApocrifos);
    int porPrefijo = 0;
    int prefijos = 0;
    for (int libro = 1; libro <= catalogo.size(); ++libro) {
        const TDatosLibro& datos = DatosLibro(catalogo, libro);
        const QString nombreLibro = Plegado(datos.Nombre);
        if (nombreLibro == buscado || Plegado(datos.Abreviatura) == buscado)
            return libro;
        if (nombreLibro.startsWith(buscado)) {
            porPrefijo = libro;
            ++prefijos;
        }
    }
    return prefijos == 1 ? porPrefijo : 0;
}

// Where a finding's place ends, for the order of places: a missing book or chapter reaches
// past all its verses.
std::tuple<int, int, int> Fin(const THallazgo& hallazgo)
{
    constexpr int Todo = std::numeric_limits<int>::max();
    return { hallazgo.Libro, hallazgo.Capitulo == 0 ? Todo : hallazgo.Capitulo,
        hallazgo.Capitulo == 0 || hallazgo.Versiculo == 0 ? Todo : hallazgo.Versiculo };
}

} // namespace

std::optional<TReferencia> LeerReferencia(const QString& texto, bool conApocrifos)
{
    // The name is matched lazily, so the last numbers are left to the chapter and verse: "1 Juan
    // 3:16" splits into "1 Juan", 3 and 16.
    static const QRegularExpression forma(
        QStringLiteral("^\\s*(.+?)\\s*(?:(\\d+)\\s*(?:[:.,]\\s*(\\d+))?)?\\s*$"));
    const QRegularExpressionMatch partes = forma.match(texto);
    if (!partes.hasMatch())
        return std::nullopt;
    const int libro = LibroDeNombre(partes.captured(1), conApocrifos);
    if (libro == 0)
        return std::nullopt;
    // A group that took no part is captured empty and converts to 0, the value for a whole book or
    // chapter.
    return TReferencia { libro, partes.captured(2).toInt(), partes.captured(3).toInt() };
}

qsizetype HallazgoMasCercano(
    const QVector<const THallazgo*>& hallazgos, const TReferencia& referencia)
{
    const std::tuple<int, int, int> buscado { referencia.Libro, referencia.Capitulo,
        referencia.Versiculo };
    for (qsizetype i = 0; i < hallazgos.size(); ++i) {
        if (Fin(*hallazgos.at(i)) >= buscado)
            return i;
    }
    return hallazgos.size() - 1;
}
