#pragma once

#include "compare/MarcasFormato.h"
#include "modules/Dato.h"

#include <QString>

// The text a reader sees of a text with the given markup: TextoVisible for RTF,
// TextoVisibleEtiquetas for tags, the text itself with none.
QString TextoVisible(const QString& texto, TMarcas marcas);

// The same reading on a field value: UTF-8 text is read on its bytes, without decoding it;
// anything else through its text.
bool TieneTextoVisible(const TDato& dato, TMarcas marcas);
bool MismoTextoVisible(const TDato& dato, const TDato& otro, TMarcas marcas);
// The characters of TextoVisible(dato.ComoTexto(), marcas).
qint64 CaracteresVisibles(const TDato& dato, TMarcas marcas);
