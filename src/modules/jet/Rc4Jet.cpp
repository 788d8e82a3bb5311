#include "modules/jet/Rc4Jet.h"

#include <array>
#include <utility>

void AplicarRc4(QByteArrayView clave, char* datos, qsizetype largo)
{
    if (clave.isEmpty())
        return;
    std::array<quint8, 256> estado;
    for (int i = 0; i < 256; ++i)
        estado[i] = quint8(i);
    quint8 j = 0;
    for (int i = 0; i < 256; ++i) {
        j = quint8(j + estado[i] + quint8(clave[i % clave.size()]));
        std::swap(estado[i], estado[j]);
    }
    quint8 x = 0;
    quint8 y = 0;
    for (qsizetype n = 0; n < largo; ++n) {
        x = quint8(x + 1);
        y = quint8(y + estado[x]);
        std::swap(estado[x], estado[y]);
        datos[n] = char(quint8(datos[n]) ^ estado[quint8(estado[x] + estado[y])]);
    }
}
