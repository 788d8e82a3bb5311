#include "modules/FilasModulo.h"

#include <cstring>
#include <new>

namespace {

constexpr qsizetype PrimerTrozo = 16 * 1024;
constexpr qsizetype Trozo = qsizetype(2) * 1024 * 1024;
constexpr qsizetype PrimerBloqueBytes = 4096;
constexpr qsizetype BloqueBytes = 64 * 1024;

} // namespace

TCelda TCelda::DeEntero(qint64 entero)
{
    TCelda celda;
    celda.Tipo = TTipoDato::Entero;
    celda.Entero = entero;
    return celda;
}

TCelda TCelda::DeReal(double real)
{
    TCelda celda;
    celda.Tipo = TTipoDato::Real;
    celda.Real = real;
    return celda;
}

TFilasModulo::TFilasModulo(QStringList columnas, bool textoUtf16)
    : NombresColumnas(std::move(columnas))
    , Utf16(textoUtf16)
{
}

char* TFilasModulo::Reservar(qsizetype tamano)
{
    tamano = (tamano + 15) / 16 * 16;
    if (LibresEnTrozo < tamano) {
        LibresEnTrozo
            = Trozos.empty() ? qMax(PrimerTrozo, tamano) : (tamano + Trozo - 1) / Trozo * Trozo;
        Trozos.push_back(NuevaMemoria(LibresEnTrozo));
        Libre = Trozos.back().get();
    }
    char* reservado = Libre;
    Libre += tamano;
    LibresEnTrozo -= tamano;
    return reservado;
}

void TFilasModulo::AgregarCelda(const TCelda& celda)
{
    const qsizetype enBloque = Cantidad < CeldasPrimerBloque
        ? Cantidad
        : (Cantidad - CeldasPrimerBloque) & (CeldasPorBloque - 1);
    if (enBloque == 0) {
        const qsizetype celdas = BloquesCeldas.empty() ? CeldasPrimerBloque : CeldasPorBloque;
        BloquesCeldas.push_back(
            reinterpret_cast<TCelda*>(Reservar(celdas * qsizetype(sizeof(TCelda)))));
    }
    new (DireccionCelda(Cantidad)) TCelda(celda);
    ++Cantidad;
}

void TFilasModulo::AgregarBytes(TTipoDato tipo, const char* datos, qint32 largo)
{
    if (LibresEnBytes < largo) {
        LibresEnBytes = qMax<qsizetype>(Bytes ? BloqueBytes : PrimerBloqueBytes, largo);
        Bytes = Reservar(LibresEnBytes);
    }
    TCelda celda;
    celda.Tipo = tipo;
    celda.Largo = largo;
    celda.Bytes = Bytes;
    if (largo > 0)
        std::memcpy(Bytes, datos, size_t(largo));
    Bytes += largo;
    LibresEnBytes -= largo;
    AgregarCelda(celda);
}

QString TextoDeBytes(QByteArrayView bytes, bool utf16)
{
    if (utf16)
        return QString(reinterpret_cast<const QChar*>(bytes.data()), bytes.size() / 2);
    return QString::fromUtf8(bytes);
}
