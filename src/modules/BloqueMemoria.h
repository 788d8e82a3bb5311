#pragma once

#include <QtGlobal>

#include <memory>

// Memory that holds what a query read. Blocks larger than 4 KiB are cut, one after another,
// from chunks of at least 2 MiB for which the kernel is asked to use transparent huge pages:
// filling them costs one page fault per 2 MiB instead of one per 4 KiB. On a virtual machine,
// where a page fault is dear, that was most of the cost of keeping a whole module in memory. A
// chunk is freed with the last block cut from it. The first, one-page blocks of the many small
// queries come from the heap, so that the large blocks of a module fill their chunks whole.
using TBloqueMemoria = std::shared_ptr<char[]>;

TBloqueMemoria NuevoBloqueMemoria(qsizetype tamano);

// Room for `tamano` bytes in whole 2 MiB pages that start on a 2 MiB boundary, for which the
// kernel is asked to use transparent huge pages; where the system has no such advice, plain
// memory of `tamano` bytes. std::bad_alloc when there is no room.
TBloqueMemoria NuevaMemoriaPaginasGrandes(qsizetype tamano);
