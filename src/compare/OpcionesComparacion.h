#pragma once

#include "compare/Normalizacion.h"

#include <QString>

class TArchivoIni;

// The checks chosen on the options page.
struct TOpcionesComparacion {
    bool ExistenciaLibCapVer = false;
    bool VersiculosDuplicados = false;
    bool IgualdadVersiculos = false;
    bool PorcentajeLargo = false;
    bool DetectarVersiculosBlanco = false;
    bool InvertirComparacion = false;
    bool IgnorarFormato = false; // the checks look at the text a reader sees
    TIgnorar Ignorar {}; // and, in it, not at these differences
    // A missing or differing verse found elsewhere in its book is told where it is.
    bool DetectarDesplazados = false;
    QString TextoPorcentaje = QStringLiteral("100"); // the percentage edit's text
};

// The captions of the option check boxes as shown, for the report header.
struct TCaptionsOpciones {
    QString ExistenciaLibCapVer;
    QString VersiculosDuplicados;
    QString IgualdadVersiculos;
    QString DetectarVersiculosBlanco;
    QString InvertirComparacion;
    // The built-in captions, before the language file replaces any.
    static TCaptionsOpciones Incorporados();
    // The built-in captions with those that the language file gives.
    static TCaptionsOpciones DelIdioma(const TArchivoIni& idioma);
};
