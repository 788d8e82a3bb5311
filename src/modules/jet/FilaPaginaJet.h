#pragma once

// Internal to the Jet reader, as PaginasJet.h.

#include "modules/jet/ArchivoJet.h"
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

// A row of a data page, its fields where RecorrerFilasJet found them.
class TFilaPagina final : public TFilaJet {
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

    TClaseValorJet Clase(int i) const override;
    qint64 Entero(int i) const override;
    double Real(int i) const override;
    void TextoUtf8(int i, QByteArray& destino) const override;
    QByteArray Bytes(int i) const override;

private:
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
