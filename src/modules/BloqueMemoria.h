#pragma once

#include <QtGlobal>

#include <cstdlib>
#include <memory>

struct TLiberarMemoria {
    void operator()(char* memoria) const { std::free(memoria); }
};
using TBloqueMemoria = std::unique_ptr<char[], TLiberarMemoria>;

// Room for `tamano` bytes in whole 2 MiB pages that start on a 2 MiB boundary, for which the
// kernel is asked to use transparent huge pages: filling it costs one page fault per 2 MiB
// instead of one per 4 KiB, which on a virtual machine is most of the cost of filling it
// (bench_memoria). Where the system has no such advice, plain memory. std::bad_alloc when
// there is no room.
TBloqueMemoria NuevaMemoriaPaginasGrandes(qsizetype tamano);

// Room for `tamano` bytes: from the heap when small, in huge pages from 1 MiB up, so that at
// most half of the last huge page goes unused.
TBloqueMemoria NuevaMemoria(qsizetype tamano);
