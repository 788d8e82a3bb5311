#pragma once

#include "modules/jet/PaginasJet.h"

// Checks the table definition at `pagina` before libmdb parses it: every page of its chain
// lies in the file and is a definition page, the columns and their names fit in the chain, and
// the rows holding its page maps exist.
void ValidarDefinicionTablaJet(const TPaginasJet& paginas, qint64 pagina, const QString& tabla);
