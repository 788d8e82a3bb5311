#include "compare/EjecucionComparacion.h"

#include <QLocale>

TFormatoRegional TFormatoRegional::DelSistema()
{
    const QLocale local = QLocale::system();
    TFormatoRegional regional;
    const QString decimal = local.decimalPoint();
    if (decimal.size() == 1)
        regional.SeparadorDecimal = decimal.at(0);
    return regional;
}

void EjecutarComparacion(TCompararBiblias&, const TDatosComparacion&, IVentanaComparacion&,
                         const TFormatoRegional&)
{
    // the walk arrives with the comparison-run work
}
