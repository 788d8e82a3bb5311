// The format function with arbitrary templates and arguments: it formats or raises
// ErrorFormato, nothing else.
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <QStringList>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QStringList partes
        = QString::fromUtf8(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano))
              .split(u'\n');
    QVariantList argumentos;
    for (qsizetype i = 1; i < partes.size() && i < 8; ++i) {
        bool entero = false;
        const int numero = partes.at(i).toInt(&entero);
        argumentos.append(entero ? QVariant(numero) : QVariant(partes.at(i)));
    }
    try {
        Formatear(partes.value(0), argumentos);
    } catch (const ErrorFormato&) {
    }
    return 0;
}
