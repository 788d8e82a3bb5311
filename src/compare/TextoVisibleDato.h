#pragma once

#include "modules/Dato.h"

// The reading of TextoVisible on a field value: UTF-8 text is read on its bytes, without
// decoding it; anything else through its text.
bool TieneTextoVisible(const TDato& dato);
bool MismoTextoVisible(const TDato& dato, const TDato& otro);
// The characters of TextoVisible(dato.ComoTexto()).
qint64 CaracteresVisibles(const TDato& dato);
