#include "modules/jet/MemoriaJet.h"

#include <cstdlib>
#include <new>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

void PrepararMemoria([[maybe_unused]] void* datos, [[maybe_unused]] qint64 tamano)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    constexpr quintptr Pagina = 4096;
    const quintptr inicio = (quintptr(datos) + Pagina - 1) & ~(Pagina - 1);
    const quintptr fin = (quintptr(datos) + quintptr(tamano)) & ~(Pagina - 1);
    if (fin > inicio) {
        madvise(reinterpret_cast<void*>(inicio), fin - inicio, MADV_HUGEPAGE);
        madvise(reinterpret_cast<void*>(inicio), fin - inicio, MADV_POPULATE_WRITE);
    }
#endif
}

} // namespace

TMemoriaArchivo::TMemoriaArchivo(qint64 tamano)
    : Bytes(tamano)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    constexpr qint64 PaginaGrande = qint64(2) * 1024 * 1024;
    const qint64 reservado = qMax<qint64>(1, (tamano + PaginaGrande - 1) / PaginaGrande) * PaginaGrande;
    Memoria.reset(static_cast<char*>(std::aligned_alloc(PaginaGrande, size_t(reservado))));
#else
    Memoria.reset(static_cast<char*>(std::malloc(size_t(qMax<qint64>(1, tamano)))));
#endif
    if (!Memoria)
        throw std::bad_alloc();
    PrepararMemoria(Memoria.get(), tamano);
}

void TMemoriaArchivo::TLiberar::operator()(char* memoria) const
{
    std::free(memoria);
}
