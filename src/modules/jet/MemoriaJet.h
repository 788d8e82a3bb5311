#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <memory>

// Fresh memory is faulted in one page at a time as it is first written, which on a virtual
// machine costs more than the writing itself. Where the system can, the `tamano` bytes at
// `datos` are made ready in one call instead, in huge pages where it has them; elsewhere this
// does nothing.
void PrepararMemoria(void* datos, qint64 tamano);

// Room for a whole file's bytes, made ready as PrepararMemoria does; where the system has huge
// pages it starts on one, so that all of it can lie in them.
class TMemoriaArchivo {
public:
    explicit TMemoriaArchivo(qint64 tamano); // std::bad_alloc when there is no room

    char* Datos() const { return Memoria.get(); }
    qint64 Tamano() const { return Bytes; }
    QByteArrayView Vista() const { return QByteArrayView(Memoria.get(), Bytes); }

private:
    struct TLiberar {
        void operator()(char* memoria) const;
    };
    std::unique_ptr<char, TLiberar> Memoria;
    qint64 Bytes = 0;
};
