#pragma once

// Internal to the Jet reader, as PaginasJet.h.

#include "modules/FilasModulo.h"
#include "modules/jet/PaginasJet.h"

inline MdbColumn* ColumnaMdb(MdbTableDef* tabla, unsigned i)
{
    return static_cast<MdbColumn*>(g_ptr_array_index(tabla->columns, i));
}

// A field of a row: where its bytes lie in the page, and whether it is NULL.
struct TCampoFila {
    int Inicio = 0;
    int Largo = 0;
    bool Nulo = true;
};

// A row of a data page, its fields where FilasTablaJet found them.
class TFilaPagina {
public:
    TFilaPagina(TPaginasJet& paginas, MdbTableDef* tabla, const TCampoFila* campos)
        : Paginas(paginas)
        , Tabla(tabla)
        , Campos(campos)
    {
    }

    void Fijar(qint64 numeroPagina, const uchar* pagina, int columnasFila)
    {
        NumeroPagina = numeroPagina;
        Pagina = pagina;
        ColumnasFila = columnasFila;
    }

    // The value of column `i` as the next cell of `filas`, as an e-Sword 9 module would store
    // it in a column of text affinity (`deTexto`) or of another: Booleans, bytes and integers
    // as integers (a Boolean 0 or 1); money and floating point as reals; text, memo, GUID,
    // decimal and dates in the calendar as text, UTF-8 (see DecodificarTextoJetUtf8); OLE and
    // binary as blobs. `utf8` is room reused from one text to the next.
    void Agregar(int i, bool deTexto, TFilasModulo& filas, QByteArray& utf8) const;

private:
    qint64 Entero(int i) const;
    double Real(int i) const;
    void TextoUtf8(int i, QByteArray& destino) const;
    int Tipo(int i) const { return ColumnaMdb(Tabla, unsigned(i))->col_type; }
    // A column added after the row was written is absent from it.
    bool Nulo(int i) const;
    // Dates, GUIDs and decimals as text.
    QString TextoNoAlmacenado(int i) const;
    // The field's bytes in the page, at least `minimo` of them.
    QByteArrayView Crudo(int i, qsizetype minimo) const;

    TPaginasJet& Paginas;
    MdbTableDef* Tabla;
    const TCampoFila* Campos;
    qint64 NumeroPagina = 0;
    const uchar* Pagina = nullptr;
    int ColumnasFila = 0;
};
