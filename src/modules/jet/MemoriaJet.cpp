#include "modules/jet/MemoriaJet.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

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
