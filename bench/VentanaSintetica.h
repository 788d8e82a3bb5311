#pragma once

#include "ParSintetico.h"

#include "app/Principal.h"

#include <QCheckBox>
#include <QLineEdit>

// Shows the window with the pair open and every check on but the percentage, both
// directions included: one press of Comparar away from the run.
inline void PrepararComparacion(TFormPrincipal& ventana, const TParSintetico& par)
{
    ventana.show();
    ventana.findChild<QLineEdit*>(QStringLiteral("CmbdtBibiaOrigen"))->setText(par.Origen());
    ventana.findChild<QLineEdit*>(QStringLiteral("CmbdtBibliaComparar"))->setText(par.Comparar());
    for (const char* opcion : {"ChckBxExistenciaLibCapVer", "ChckBxVersiculosDuplicados",
                               "ChckBxIgualdadVersiculos", "ChckBxDetectarVersiculosBlanco",
                               "ChckBxInvertirComparacion"})
        ventana.findChild<QCheckBox*>(QString::fromLatin1(opcion))->setChecked(true);
}
