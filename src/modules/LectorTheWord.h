#pragma once

#include "modules/ArchivoTheWord.h"
#include "modules/LectorModulo.h"

// A theWord Bible (.ont, .ot, .nt; see TArchivoTheWord), its file read and checked when it
// opens: each verse line that is not empty is a verse row, numbered by the King James order,
// its text in UTF-8 with its tags; an empty line is a verse the module lacks, and a book
// without a verse is not in the book list. The rows are made from the file's lines each time
// they are asked for, so that opening costs no more than reading the file. Details has one row:
// Title, Abbreviation, Description (from the properties title, abbrev or short.title, description
// or title, else the file's name) and Apocrypha, false: the King James order has none.
class TLectorTheWord final : public ILectorModulo {
public:
    explicit TLectorTheWord(const QString& ruta);

    TDato Detalle(const QString& campo) const override;
    const TFilasModulo& Libros() const override { return *ListaLibros; }
    std::shared_ptr<const TVersiculos> Versiculos(const TNumerosLibro& libros) const override;
    // Every book's rows.
    std::shared_ptr<const TVersiculos> VersiculosEnUnaPasada(const TNumerosLibro&) const override;
    // Read whole when it opened: every state is the one it had then.
    void IniciarInstantanea() override { }
    void TerminarInstantanea() noexcept override { }
    qint64 VersionDatos() const override { return 0; }

private:
    // The rows of the books for which `pedido` answers true.
    template <typename TPedido> std::shared_ptr<const TVersiculos> Filas(TPedido pedido) const;

    std::unique_ptr<const TArchivoTheWord> Archivo;
    std::unique_ptr<TFilasModulo> Detalles;
    std::unique_ptr<TFilasModulo> ListaLibros;
};
