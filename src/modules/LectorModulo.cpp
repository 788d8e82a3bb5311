/*
 * Helpers that work on a module's rows or format whatever its reader: naming a format, fetching a
 * field from the first details row, and testing for a book by scanning the book list.
 */
#include "modules/LectorModulo.h"

#include "texts/Errores.h"

#include <algorithm>

QString NombreFormato(TFormatoBiblia formato)
{
    switch (formato) {
    case TFormatoBiblia::fbESword8:
        return QStringLiteral("e-Sword 8");
    case TFormatoBiblia::fbESword9:
        return QStringLiteral("e-Sword 9");
    case TFormatoBiblia::fbMySword:
        return QStringLiteral("MySword");
    case TFormatoBiblia::fbTheWord:
        break;
    }
    return QStringLiteral("theWord");
}

TDato CampoDeDetalles(const TFilasModulo& detalles, const QString& campo)
{
    const QStringList& columnas = detalles.Columnas();
    const auto columna = std::find_if(columnas.cbegin(), columnas.cend(),
        [&](const QString& nombre) { return nombre.compare(campo, Qt::CaseInsensitive) == 0; });
    // Checked before the row count, so an unknown field in an empty table is told as not found.
    if (columna == columnas.cend())
        throw ErrorBaseDatos(QStringLiteral("Field '%1' not found").arg(campo));
    if (detalles.CantidadFilas() == 0)
        throw ErrorBaseDatos(QStringLiteral("No current record"));
    return DatoDeFilas(detalles, 0, int(columna - columnas.cbegin()));
}

bool TieneLibro(const ILectorModulo& lector, int libro)
{
    const TFilasModulo& libros = lector.Libros();
    for (qsizetype fila = 0; fila < libros.CantidadFilas(); ++fila) {
        // An unreadable number gives an empty optional, which equals no book, not even 0.
        if (DatoDeFilas(libros, fila, 0).EnteroConvertible() == libro)
            return true;
    }
    return false;
}
