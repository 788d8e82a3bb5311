#pragma once

#include "modules/ConexionSqlite.h"
#include "modules/LectorModulo.h"

// Where a format that keeps its verses in SQLite names them, in its table Bible, and what
// its Details may lack. Both formats name the Details fields the program reads (Title,
// Abbreviation, Description) alike.
struct TColumnasSqlite {
    QString Libro;
    QString Capitulo;
    QString Versiculo;
    QString Texto;
    // Details may lack Apocrypha: the module then holds the apocrypha when Bible holds a book
    // after the 66 of the canon.
    bool ApocrifosPorLibros = false;
};

// e-Sword 9 (.bblx): Bible(Book, Chapter, Verse, Scripture).
extern const TColumnasSqlite ColumnasESword9;
// MySword (.mybible): the same table Bible, and a Details without Apocrypha in some modules.
extern const TColumnasSqlite ColumnasMySword;

// A module kept in SQLite, read through its connection. Details and the book list are read
// when it opens; the verses of the books asked for, each time they are asked for.
class TLectorSqlite final : public ILectorModulo {
public:
    TLectorSqlite(TConexionSqlite conexion, const TColumnasSqlite& columnas);

    TDato Detalle(const QString& campo) const override;
    const TFilasModulo& Libros() const override { return *ListaLibros; }
    std::shared_ptr<const TVersiculos> Versiculos(const TNumerosLibro& libros) const override;
    void IniciarInstantanea() override;
    void TerminarInstantanea() noexcept override;
    qint64 VersionDatos() const override;

private:
    TConexionSqlite Conexion;
    TColumnasSqlite Columnas;
    bool EnInstantanea = false;
    std::unique_ptr<TFilasModulo> Detalles;
    std::unique_ptr<TFilasModulo> ListaLibros;
    std::unique_ptr<TFilasModulo> ApocrifosPresentes; // one row, 0 or 1; with ApocrifosPorLibros
};
