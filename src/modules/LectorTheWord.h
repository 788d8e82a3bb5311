#pragma once

#include "modules/LectorModulo.h"

// A theWord Bible (.ont, .ot, .nt; see TArchivoTheWord), read whole when it opens: each
// verse line that is not empty becomes a verse row, numbered by the King James order, its text
// in UTF-8 with its tags; an empty line is a verse the module lacks, and a book without a
// verse is not in the book list. Details has one row: Title, Abbreviation, Description (from
// the properties title, abbrev or short.title, description or title, else the file's name)
// and Apocrypha, false: the King James order has none.
class TLectorTheWord final : public ILectorModulo {
public:
    explicit TLectorTheWord(const QString& ruta);

    TDato Detalle(const QString& campo) const override;
    const TFilasModulo& Libros() const override { return *ListaLibros; }
    // Every book's rows, whichever are asked for.
    std::shared_ptr<const TVersiculos> Versiculos(const TNumerosLibro&) const override
    {
        return Biblia;
    }
    std::shared_ptr<const TVersiculos> VersiculosEnUnaPasada(const TNumerosLibro&) const override
    {
        return Biblia;
    }
    // Read whole when it opened: every state is the one it had then.
    void IniciarInstantanea() override { }
    void TerminarInstantanea() noexcept override { }
    qint64 VersionDatos() const override { return 0; }

private:
    std::unique_ptr<TFilasModulo> Detalles;
    std::shared_ptr<const TVersiculos> Biblia;
    std::unique_ptr<TFilasModulo> ListaLibros;
};
