#pragma once

#include "ParSintetico.h"

#include "DialogosFalsos.h"
#include "PreguntasFalsas.h"

#include "app/Principal.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

// Shows the window with the pair open and every check on but the percentage, both
// directions included: one press of Comparar away from the run.
inline void PrepararComparacion(TFormPrincipal& ventana, const TParSintetico& par)
{
    ventana.show();
    ventana.findChild<QLineEdit*>(QStringLiteral("CmbdtBibiaOrigen"))->setText(par.Origen());
    ventana.findChild<QLineEdit*>(QStringLiteral("CmbdtBibliaComparar"))->setText(par.Comparar());
    for (const char* opcion :
        { "ChckBxExistenciaLibCapVer", "ChckBxVersiculosDuplicados", "ChckBxIgualdadVersiculos",
            "ChckBxDetectarVersiculosBlanco", "ChckBxInvertirComparacion" })
        ventana.findChild<QCheckBox*>(QString::fromLatin1(opcion))->setChecked(true);
}

// The window after a run over the pair whose every verse differs, its report shown; with
// `ignorarReglas`, every rule of what to ignore on.
struct TVentanaComparada {
    TParSintetico Par { TParSintetico::TComparar::TodoDistinto };
    TDialogosFalsos Cajas;
    TPreguntasFalsas Preguntas;
    TFormPrincipal Ventana { Preguntas };

    explicit TVentanaComparada(bool ignorarReglas = false)
    {
        PrepararComparacion(Ventana, Par);
        for (const char* regla : { "ChckBxIgnorarMayusculas", "ChckBxIgnorarPuntuacion",
                 "ChckBxIgnorarAcentos", "ChckBxIgnorarTipografia" })
            Ventana.findChild<QCheckBox*>(QString::fromLatin1(regla))->setChecked(ignorarReglas);
        Ventana.findChild<QPushButton*>(QStringLiteral("BtBtnComparar"))->click();
        QCoreApplication::processEvents();
    }
};
