#pragma once

#include "modules/ConexionSqlite.h"
#include "modules/LectorModulo.h"

// A module kept in SQLite, e-Sword 9 (.bblx) or MySword (.mybible), both with a table
// Bible(Book, Chapter, Verse, Scripture), read through its connection. Details and the book
// list are read when it opens; the verses of the books asked for, each time they are asked
// for. A MySword module's Details may lack Apocrypha: the module then holds the apocrypha when
// Bible holds a book after the 66 of the canon.
class TLectorSqlite final : public ILectorModulo {
public:
    TLectorSqlite(TConexionSqlite conexion, TFormatoBiblia formato);

    TDato Detalle(const QString& campo) const override;
    const TFilasModulo& Libros() const override { return *ListaLibros; }
    std::shared_ptr<const TVersiculos> Versiculos(const TNumerosLibro& libros) const override;
    // Bible read whole, in the order the table holds it, once at least half of the module's
    // books are asked for.
    std::shared_ptr<const TVersiculos> VersiculosEnUnaPasada(
        const TNumerosLibro& libros) const override;
    void IniciarInstantanea() override;
    void TerminarInstantanea() noexcept override;
    qint64 VersionDatos() const override;

private:
    TConexionSqlite Conexion;
    bool EnInstantanea = false;
    std::unique_ptr<TFilasModulo> Detalles;
    std::unique_ptr<TFilasModulo> ListaLibros;
    std::unique_ptr<TFilasModulo> ApocrifosPresentes; // one row, 0 or 1; MySword only
};
