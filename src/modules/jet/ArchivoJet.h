#pragma once

#include "modules/FilasModulo.h"

#include <QHash>
#include <QString>

#include <memory>

// A Jet 3 or Jet 4 database opened for reading. The constructor checks page 0 and the
// database password before libmdb touches the file (ErrorPassword for a missing or wrong one,
// ErrorBaseDatos for anything else) and reads the catalog. The file is opened read-only.
class TArchivoJet {
public:
    TArchivoJet(const QString& ruta, const QString& password);
    ~TArchivoJet();
    TArchivoJet(const TArchivoJet&) = delete;
    TArchivoJet& operator=(const TArchivoJet&) = delete;

    // The columns `nombres` of a table, read as FilasTablaJet reads them. The table name is
    // matched without regard to case, as Jet does; a missing table raises ErrorBaseDatos
    // "no such table: <name>".
    std::unique_ptr<TFilasModulo> Filas(
        const QString& tabla, const QStringList& nombres, QStringList& faltantes);

private:
    // ErrorBaseDatos "no such table: <name>" when the catalog lacks it.
    qint64 PaginaDefinicion(const QString& tabla) const;

    std::unique_ptr<class TPaginasJet> Paginas;
    QHash<QString, qint64> Catalogo; // case-folded table name -> definition page
};
