/*
 * Passes each libFuzzer input, unchanged and of any length, to ProbarModulo with ".bbl".
 */
#include "ObjetivoModulo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    ProbarModulo(datos, tamano, ".bbl");
    return 0;
}
