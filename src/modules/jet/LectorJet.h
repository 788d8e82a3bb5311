#pragma once

#include "modules/LectorModulo.h"

// An e-Sword 8 module (a Jet 3 or Jet 4 database), read whole when it opens: its tables
// Details and Bible ("Book ID", Chapter, Verse, Scripture) go straight into rows stores, text
// decoded to UTF-8, and the file is let go. The database password is checked before any data
// is read: a missing or wrong one raises ErrorPassword; any other failure (not a Jet file,
// damaged, missing table) raises ErrorBaseDatos with a clear cause, in the words SQLite uses
// for a missing table or column. The file is opened read-only and never written.
class TLectorJet final : public ILectorModulo {
public:
    TLectorJet(const QString& ruta, const QString& password);

    TDato Detalle(const QString& campo) const override;
    const TFilasModulo& Libros() const override { return *ListaLibros; }
    // Every book's rows, whichever are asked for.
    std::shared_ptr<const TVersiculos> Versiculos(const TNumerosLibro& libros) const override;
    std::shared_ptr<const TVersiculos> VersiculosEnUnaPasada(const TNumerosLibro&) const override
    {
        return ColumnaFaltante.isEmpty() ? Biblia : nullptr;
    }
    // Read whole when it opened: every state is the one it had then.
    void IniciarInstantanea() override { }
    void TerminarInstantanea() noexcept override { }
    qint64 VersionDatos() const override { return 0; }

private:
    std::unique_ptr<TFilasModulo> Detalles;
    std::shared_ptr<const TVersiculos> Biblia;
    std::unique_ptr<TFilasModulo> ListaLibros;
    QString ColumnaFaltante; // the first of Chapter, Verse and Scripture that Bible lacks
};
