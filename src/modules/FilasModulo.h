#pragma once

#include "modules/BloqueMemoria.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

enum class TTipoDato : quint8 { Nulo, Entero, Real, Texto, Blob };

// One value of one row. Text and blobs are not copied into the cell: they lie in the byte
// store of the rows that hold it, so storing a row allocates nothing per value.
struct TCelda {
    TTipoDato Tipo = TTipoDato::Nulo;
    qint32 Largo = 0; // bytes of a text or blob
    union {
        qint64 Entero = 0;
        double Real;
        const char* Bytes; // where a text or blob lies
    };

    bool ConBytes() const { return Tipo == TTipoDato::Texto || Tipo == TTipoDato::Blob; }
    // A whole number that fits in 32 bits, as nearly every book, chapter and verse is: read
    // straight from the cell, without TDato's conversion.
    bool Entero32() const { return Tipo == TTipoDato::Entero && Entero == qint32(Entero); }
    static TCelda DeEntero(qint64 entero);
    static TCelda DeReal(double real);
};

// The rows a reader read from one table of a module, as they were stored: the cells row after
// row, text and blobs in a byte store, text in the module's own encoding (UTF-8, or UTF-16 in
// host order). Nothing moves once stored. The memory comes in blocks cut from chunks of the
// store's own: a first small one from the heap, for the many tables of a row or two, then
// chunks in huge pages (NuevaMemoriaPaginasGrandes); all of it goes with the store.
class TFilasModulo {
public:
    TFilasModulo(QStringList columnas, bool textoUtf16);

    const QStringList& Columnas() const { return NombresColumnas; }
    bool TextoUtf16() const { return Utf16; }
    qsizetype CantidadFilas() const { return Cantidad / NombresColumnas.size(); }
    const TCelda& Celda(qsizetype fila, int columna) const
    {
        return *DireccionCelda(fila * NombresColumnas.size() + columna);
    }

    // Rows are stored a cell at a time, each row's cells in column order.
    void AgregarCelda(const TCelda& celda);
    // A text or blob cell with its bytes copied into the byte store.
    void AgregarBytes(TTipoDato tipo, const char* datos, qint32 largo);

private:
    static constexpr qsizetype CeldasPrimerBloque = 256;
    static constexpr int BitsBloqueCeldas = 12;
    static constexpr qsizetype CeldasPorBloque = qsizetype(1) << BitsBloqueCeldas;

    TCelda* DireccionCelda(qsizetype i) const
    {
        if (i < CeldasPrimerBloque)
            return BloquesCeldas.front() + i;
        i -= CeldasPrimerBloque;
        return BloquesCeldas[size_t(1 + (i >> BitsBloqueCeldas))] + (i & (CeldasPorBloque - 1));
    }
    // Room for `tamano` bytes, on a 16-byte boundary.
    char* Reservar(qsizetype tamano);

    QStringList NombresColumnas;
    bool Utf16;
    std::vector<TBloqueMemoria> Trozos;
    char* Libre = nullptr; // where the free end of the last chunk starts
    qsizetype LibresEnTrozo = 0;
    std::vector<TCelda*> BloquesCeldas;
    qsizetype Cantidad = 0; // cells
    char* Bytes = nullptr; // the block text and blobs are copied into
    qsizetype LibresEnBytes = 0;
};

// A text value's characters from its bytes as stored.
QString TextoDeBytes(QByteArrayView bytes, bool utf16);
