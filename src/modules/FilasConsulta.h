#pragma once

#include "modules/BloqueMemoria.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

enum class TTipoDato : quint8 { Nulo, Entero, Real, Booleano, Texto, Blob };

// One field of one row. Text and blobs are not copied into the cell: they lie in a block of
// the byte store of the rows that hold it, so reading a query allocates nothing per value.
struct TCelda {
    TTipoDato Tipo = TTipoDato::Nulo;
    qint32 Largo = 0; // bytes of a text or blob
    union {
        qint64 Entero = 0; // also a Boolean as 0 or 1
        double Real;
        struct {
            qint32 Bloque;
            qint32 Inicio;
        } Bytes; // where a text or blob lies
    };

    bool ConBytes() const { return Tipo == TTipoDato::Texto || Tipo == TTipoDato::Blob; }
};

// Every row of one query, read once: the cells row after row, text and blobs in a byte
// store, text in the database's own encoding (UTF-8, or UTF-16 in host order). Both grow in
// blocks that never move: a small first one, for the many queries of a row or two, then
// larger ones.
class TFilasConsulta {
public:
    QStringList Columnas;
    bool TextoUtf16 = false;

    void AgregarCelda(const TCelda& celda);
    // Copies a text or blob into the byte store and makes the cell point at it.
    void GuardarBytes(TCelda& celda, const char* datos, qint32 largo);

    qsizetype CantidadFilas() const { return Columnas.isEmpty() ? 0 : Cantidad / Columnas.size(); }
    const TCelda& Celda(qsizetype fila, int columna) const
    {
        return *DireccionCelda(fila * Columnas.size() + columna);
    }
    // The block that holds the bytes of a text or blob cell; empty for other cells.
    const TBloqueMemoria& BloqueDe(const TCelda& celda) const;
    // Where the bytes of a text or blob cell lie; nullptr for other cells.
    const char* BytesDe(const TCelda& celda) const
    {
        return celda.ConBytes() ? BloqueDe(celda).get() + celda.Bytes.Inicio : nullptr;
    }

private:
    static constexpr qsizetype CeldasPrimerBloque = 256;
    static constexpr int BitsBloqueCeldas = 12;
    static constexpr qsizetype CeldasPorBloque = qsizetype(1) << BitsBloqueCeldas;
    static constexpr qsizetype BytesPrimerBloque = 4096;
    static constexpr qsizetype BytesPorBloque = 64 * 1024;

    TCelda* DireccionCelda(qsizetype i) const
    {
        if (i < CeldasPrimerBloque)
            return reinterpret_cast<TCelda*>(BloquesCeldas.front().get()) + i;
        i -= CeldasPrimerBloque;
        return reinterpret_cast<TCelda*>(BloquesCeldas[1 + (i >> BitsBloqueCeldas)].get())
            + (i & (CeldasPorBloque - 1));
    }

    struct TBloqueBytes {
        TBloqueMemoria Datos;
        qsizetype Capacidad = 0;
        qsizetype Usados = 0;
    };
    std::vector<TBloqueMemoria> BloquesCeldas;
    std::vector<TBloqueBytes> BloquesBytes;
    qsizetype Cantidad = 0;
};

// A text value's characters from its bytes as stored.
QString TextoDeBytes(QByteArrayView bytes, bool utf16);

// The cell for a value given outside a query; a text or blob goes to `bloque` (the cell's
// block 0), text in UTF-16.
TCelda CeldaDeVariante(const QVariant& dato, TBloqueMemoria& bloque);
