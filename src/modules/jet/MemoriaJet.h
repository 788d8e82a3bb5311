#pragma once

#include "modules/BloqueMemoria.h"

#include <QByteArrayView>

// Room for a whole file's bytes, in huge pages where the system has them. Fresh memory is
// faulted in one page at a time as it is first written, which on a virtual machine costs more
// than the writing itself; where the system can, this room is made ready in one call instead.
class TMemoriaArchivo {
public:
    explicit TMemoriaArchivo(qint64 tamano); // std::bad_alloc when there is no room

    char* Datos() const { return Memoria.get(); }
    qint64 Tamano() const { return Bytes; }
    QByteArrayView Vista() const { return QByteArrayView(Memoria.get(), Bytes); }

private:
    TBloqueMemoria Memoria;
    qint64 Bytes = 0;
};
