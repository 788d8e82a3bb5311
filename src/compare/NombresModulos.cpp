/*
 * Builds the display names of the two compared modules. The overload without abbreviations reads
 * them from the modules and passes them to the other, which calls NombreModulo once in each
 * direction.
 */
#include "compare/NombresModulos.h"

#include "modules/CompararBiblias.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <QDir>
#include <QStringList>

namespace {

QStringList Partes(const QString& ruta)
{
    return QDir::fromNativeSeparators(ruta).split(u'/', Qt::SkipEmptyParts);
}

// The last `cuantas` parts of a path, joined by "/".
QString Final(const QStringList& partes, qsizetype cuantas)
{
    // The count is capped at the parts there are, since sliced must not start before the list; a
    // shorter path gives all it has.
    return partes.sliced(partes.size() - std::min(cuantas, partes.size())).join(u'/');
}

} // namespace

QString NombreModulo(const TModuloNombrado& modulo, const TModuloNombrado& otro)
{
    if (modulo.Abreviatura != otro.Abreviatura)
        return modulo.Abreviatura;
    const QStringList partes = Partes(modulo.Ruta);
    const QStringList partesOtro = Partes(otro.Ruta);
    qsizetype cuantas = 1;
    // For a/x/RV60.bblx and b/x/RV60.bblx, one and two parts agree and three differ, so the name
    // starts at "a". The size bound ends the loop when the paths are identical.
    while (cuantas < partes.size() && Final(partes, cuantas) == Final(partesOtro, cuantas))
        ++cuantas;
    return Formatear(Constantes::Texto(Constantes::Msj::MODULOPORARCHIVO),
        { Final(partes, cuantas), NombreFormato(modulo.Formato) });
}

std::array<QString, 2> NombresModulos(
    const TCompararBiblias& biblias, const std::array<QString, 2>& abreviaturas)
{
    const TModuloNombrado origen { abreviaturas[0], biblias.RutaOrigen(), biblias.FormatoOrigen() };
    const TModuloNombrado comparar { abreviaturas[1], biblias.RutaComparar(),
        biblias.FormatoComparar() };
    return { NombreModulo(origen, comparar), NombreModulo(comparar, origen) };
}

std::array<QString, 2> NombresModulos(const TCompararBiblias& biblias)
{
    const auto abreviatura = [](const ILectorModulo& lector) {
        try {
            return lector.Detalle(QStringLiteral("Abbreviation")).ComoTexto();
        } catch (const ErrorQuelvaro&) {
            // Two modules without an abbreviation compare equal in NombreModulo, so both are named
            // by their files.
            return QString();
        }
    };
    return NombresModulos(
        biblias, { abreviatura(biblias.LectorOrigen()), abreviatura(biblias.LectorComparar()) });
}
