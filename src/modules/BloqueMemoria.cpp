#include "modules/BloqueMemoria.h"

#include <cstdlib>
#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {

constexpr qsizetype TamanoPaginaGrande = qsizetype(2) * 1024 * 1024;
constexpr qsizetype BloquePequeno = 4096;
constexpr qsizetype Alineacion = 64;

qsizetype RedondearA(qsizetype tamano, qsizetype multiplo)
{
    return (tamano + multiplo - 1) / multiplo * multiplo;
}

struct TTrozoActual {
    TBloqueMemoria Memoria;
    qsizetype Tamano = 0;
    qsizetype Usado = 0;
};

} // namespace

TBloqueMemoria NuevoBloqueMemoria(qsizetype tamano)
{
    if (tamano <= BloquePequeno)
        return TBloqueMemoria(new char[static_cast<size_t>(tamano)]);
    thread_local TTrozoActual trozo;
    const qsizetype ocupa = RedondearA(tamano, Alineacion);
    if (trozo.Tamano - trozo.Usado < ocupa) {
        const qsizetype nuevo = RedondearA(ocupa, TamanoPaginaGrande);
        trozo = { NuevaMemoriaPaginasGrandes(nuevo), nuevo, 0 };
    }
    TBloqueMemoria bloque(trozo.Memoria, trozo.Memoria.get() + trozo.Usado);
    trozo.Usado += ocupa;
    return bloque;
}

TBloqueMemoria NuevaMemoriaPaginasGrandes(qsizetype tamano)
{
#ifdef MADV_HUGEPAGE
    const qsizetype reservado = RedondearA(qMax<qsizetype>(tamano, 1), TamanoPaginaGrande);
    void* memoria = std::aligned_alloc(TamanoPaginaGrande, static_cast<size_t>(reservado));
    if (!memoria)
        throw std::bad_alloc();
    // Only advice: where huge pages are off or scarce the memory works with normal pages.
    madvise(memoria, static_cast<size_t>(reservado), MADV_HUGEPAGE);
    return TBloqueMemoria(static_cast<char*>(memoria), std::free);
#else
    // Without huge-page advice the alignment buys nothing.
    return TBloqueMemoria(new char[static_cast<size_t>(qMax<qsizetype>(tamano, 1))]);
#endif
}
