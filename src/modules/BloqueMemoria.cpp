#include "modules/BloqueMemoria.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

TBloqueMemoria NuevoBloqueMemoria(qsizetype tamano)
{
    if (tamano < TamanoPaginaGrande)
        return TBloqueMemoria(new char[static_cast<size_t>(tamano)]);
    const auto redondeado = static_cast<size_t>(
        (tamano + TamanoPaginaGrande - 1) / TamanoPaginaGrande * TamanoPaginaGrande);
    void* memoria = std::aligned_alloc(TamanoPaginaGrande, redondeado);
    if (!memoria)
        throw std::bad_alloc();
    // Only advice: where huge pages are off or scarce the block works with normal pages.
    madvise(memoria, redondeado, MADV_HUGEPAGE);
    return TBloqueMemoria(static_cast<char*>(memoria), std::free);
}
