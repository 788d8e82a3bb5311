#include "modules/FilasConsulta.h"

#include "texts/Variantes.h"

#include <cstring>
#include <new>

void TFilasConsulta::AgregarCelda(const TCelda& celda)
{
    const qsizetype enBloque = Cantidad < CeldasPrimerBloque
        ? Cantidad
        : (Cantidad - CeldasPrimerBloque) & (CeldasPorBloque - 1);
    if (enBloque == 0) {
        const qsizetype celdas = BloquesCeldas.empty() ? CeldasPrimerBloque : CeldasPorBloque;
        BloquesCeldas.push_back(NuevoBloqueMemoria(celdas * qsizetype(sizeof(TCelda))));
    }
    new (DireccionCelda(Cantidad)) TCelda(celda);
    ++Cantidad;
}

void TFilasConsulta::GuardarBytes(TCelda& celda, const char* datos, qint32 largo)
{
    if (BloquesBytes.empty()
        || BloquesBytes.back().Capacidad - BloquesBytes.back().Usados < largo) {
        const qsizetype tamano
            = qMax<qsizetype>(BloquesBytes.empty() ? BytesPrimerBloque : BytesPorBloque, largo);
        BloquesBytes.push_back({ NuevoBloqueMemoria(tamano), tamano, 0 });
    }
    TBloqueBytes& bloque = BloquesBytes.back();
    celda.Bytes.Bloque = static_cast<qint32>(BloquesBytes.size() - 1);
    celda.Bytes.Inicio = static_cast<qint32>(bloque.Usados);
    celda.Largo = largo;
    if (largo > 0)
        std::memcpy(bloque.Datos.get() + bloque.Usados, datos, static_cast<size_t>(largo));
    bloque.Usados += largo;
}

const TBloqueMemoria& TFilasConsulta::BloqueDe(const TCelda& celda) const
{
    static const TBloqueMemoria ninguno;
    return celda.ConBytes() ? BloquesBytes.at(celda.Bytes.Bloque).Datos : ninguno;
}

QString TextoDeBytes(QByteArrayView bytes, bool utf16)
{
    if (utf16)
        return QString(reinterpret_cast<const QChar*>(bytes.data()), bytes.size() / 2);
    return QString::fromUtf8(bytes);
}

TCelda CeldaDeVariante(const QVariant& dato, TBloqueMemoria& bloque)
{
    TCelda celda;
    bloque.reset();
    QByteArray bytes;
    if (dato.isNull())
        return celda;
    if (const std::optional<qlonglong> entero = EnteroDeVariante(dato)) {
        celda.Tipo = TTipoDato::Entero;
        celda.Entero = *entero;
        return celda;
    }
    switch (dato.typeId()) {
    case QMetaType::Bool:
        celda.Tipo = TTipoDato::Booleano;
        celda.Entero = dato.toBool() ? 1 : 0;
        return celda;
    case QMetaType::Double:
    case QMetaType::Float:
        celda.Tipo = TTipoDato::Real;
        celda.Real = dato.toDouble();
        return celda;
    case QMetaType::QByteArray:
        celda.Tipo = TTipoDato::Blob;
        bytes = dato.toByteArray();
        break;
    default: {
        celda.Tipo = TTipoDato::Texto;
        const QString texto = dato.toString();
        bytes = QByteArray(reinterpret_cast<const char*>(texto.constData()), texto.size() * 2);
    }
    }
    celda.Bytes = { 0, 0 };
    celda.Largo = static_cast<qint32>(bytes.size());
    bloque = NuevoBloqueMemoria(bytes.size());
    std::memcpy(bloque.get(), bytes.constData(), static_cast<size_t>(bytes.size()));
    return celda;
}
