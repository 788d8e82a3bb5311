#include "modules/jet/MemoriaJet.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

TMemoriaArchivo::TMemoriaArchivo(qint64 tamano)
    : Memoria(NuevaMemoriaPaginasGrandes(tamano))
    , Bytes(tamano)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    constexpr qint64 Pagina = 4096;
    const qint64 paginas = (tamano + Pagina - 1) / Pagina * Pagina;
    if (paginas > 0)
        madvise(Memoria.get(), size_t(paginas), MADV_POPULATE_WRITE);
#endif
}
