#pragma once

#include "modules/Valor.h"

// The reading of TextoVisible on a field value: UTF-8 text is read on its bytes, without
// decoding it; anything else through its text.
bool TieneTextoVisible(const TValor& valor);
bool MismoTextoVisible(const TValor& valor, const TValor& otro);
