#pragma once

#include <cstddef>
#include <cstdint>

// Opens the bytes as a module file with the given extension through the origin slot, then
// reads its details, its book list and all its verses through the cursors. Aborts on any
// failure other than the module-open error or a value that cannot be converted.
void ProbarModulo(const uint8_t* datos, size_t tamano, const char* extension);
