#pragma once

#include <QtGlobal>

#include <memory>

// Memory that holds what a query read. A block of 2 MiB or more asks the kernel for
// transparent huge pages, so filling it costs one page fault per 2 MiB instead of one per
// 4 KiB: on a virtual machine, where a page fault is dear, that was most of the cost of
// keeping a whole module in memory.
using TBloqueMemoria = std::shared_ptr<char[]>;

constexpr qsizetype TamanoPaginaGrande = qsizetype(2) * 1024 * 1024;

TBloqueMemoria NuevoBloqueMemoria(qsizetype tamano);
