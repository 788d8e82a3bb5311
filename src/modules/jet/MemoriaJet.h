#pragma once

#include <QtGlobal>

// Fresh memory is faulted in one page at a time as it is first written, which on a virtual
// machine costs more than the writing itself. Where the system can, the `tamano` bytes at
// `datos` are made ready in one call instead, in huge pages where it has them; elsewhere this
// does nothing.
void PrepararMemoria(void* datos, qint64 tamano);
