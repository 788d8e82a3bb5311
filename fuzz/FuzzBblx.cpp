/*
 * Passes each libFuzzer input to ProbarModulo with ".bblx"; returning 0 lets the corpus keep it.
 */
#include "ObjetivoModulo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    ProbarModulo(datos, tamano, ".bblx");
    return 0;
}
