#pragma once

#include "modules/Dato.h"
#include "modules/FilasModulo.h"
#include "modules/IndiceVersiculos.h"
#include "modules/LibrosBiblia.h"

#include <QString>
#include <QVector>

#include <memory>

enum class TFormatoBiblia : quint8 {
    fbESword8 = 0, // Jet database
    fbESword9 = 1, // SQLite 3 database
    fbMySword = 2, // SQLite 3 database, verses with MySword's own tags
    fbTheWord = 3, // text file, a verse a line, with the tags of MySword's family
};

// The program a format belongs to, as its users call it ("e-Sword 9").
QString NombreFormato(TFormatoBiblia formato);

// What the program reads from an open module, whatever its format. Values are handed out as
// they are stored; converting them is the caller's work, so that a value that cannot be read
// as asked fails where it is read.
class ILectorModulo {
public:
    virtual ~ILectorModulo() = default;

    // A field of the first row of Details: ErrorBaseDatos "Field '...' not found" when the
    // table has no such column, "No current record" when it has no row.
    virtual TDato Detalle(const QString& campo) const = 0;
    // One row per book number present in Bible, in the order an SQL "group by" gives them,
    // the number in column 0.
    virtual const TFilasModulo& Libros() const = 0;
    // The verse rows of these books, which callers find by their numbers (a reader that holds
    // the rows of other books too may give those as well); also for one book, for the verse
    // view.
    virtual std::shared_ptr<const TVersiculos> Versiculos(const TNumerosLibro& libros) const = 0;
    // The verse rows of every book, these among them, read in one pass where that is cheaper
    // than Versiculos and gives the rows of each of these books in the same verse order;
    // nothing otherwise, a failure to read included (Versiculos then tells it as it always has).
    virtual std::shared_ptr<const TVersiculos> VersiculosEnUnaPasada(
        const TNumerosLibro& libros) const = 0;

    // From here on the module reads as it stands now, until TerminarInstantanea: a run
    // compares one state of each module.
    virtual void IniciarInstantanea() = 0;
    virtual void TerminarInstantanea() noexcept = 0;
    // Changes whenever another program has changed the module's file.
    virtual qint64 VersionDatos() const = 0;
};

// The field `campo` of the first row of `detalles`, found regardless of letter case; the
// errors of ILectorModulo::Detalle, which name the field as `campo` does.
TDato CampoDeDetalles(const TFilasModulo& detalles, const QString& campo);

// Whether the module's book list holds `libro`, read as a whole number as TDato::ComoEntero
// reads it, whatever its stored type.
bool TieneLibro(const ILectorModulo& lector, int libro);
