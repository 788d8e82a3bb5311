#include "modules/BloqueMemoria.h"

#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

TBloqueMemoria NuevaMemoriaPaginasGrandes(qsizetype tamano)
{
#ifdef MADV_HUGEPAGE
    constexpr qsizetype PaginaGrande = qsizetype(2) * 1024 * 1024;
    const qsizetype reservado
        = (qMax<qsizetype>(tamano, 1) + PaginaGrande - 1) / PaginaGrande * PaginaGrande;
    void* memoria = std::aligned_alloc(size_t(PaginaGrande), size_t(reservado));
    if (memoria)
        // Only advice: where huge pages are off or scarce the memory works with normal pages.
        madvise(memoria, size_t(reservado), MADV_HUGEPAGE);
#else
    void* memoria = std::malloc(size_t(qMax<qsizetype>(tamano, 1)));
#endif
    if (!memoria)
        throw std::bad_alloc();
    return TBloqueMemoria(static_cast<char*>(memoria));
}

TBloqueMemoria NuevaMemoria(qsizetype tamano)
{
    if (tamano >= 1024 * 1024)
        return NuevaMemoriaPaginasGrandes(tamano);
    char* memoria = static_cast<char*>(std::malloc(size_t(qMax<qsizetype>(tamano, 1))));
    if (!memoria)
        throw std::bad_alloc();
    return TBloqueMemoria(memoria);
}
