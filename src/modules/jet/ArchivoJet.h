#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <memory>

struct TColumnaJet {
    QString Nombre;
    int Tipo = 0; // TTipoColumnaJet
};

// A Jet 3 or Jet 4 database opened for reading. The constructor checks page 0 and the
// database password before libmdb touches the file (ErrorPassword for a missing or wrong one,
// ErrorBaseDatos for anything else) and reads the catalog. The file is opened read-only.
class TArchivoJet {
public:
    TArchivoJet(const QString& ruta, const QString& password);
    ~TArchivoJet();
    TArchivoJet(const TArchivoJet&) = delete;
    TArchivoJet& operator=(const TArchivoJet&) = delete;

    // Walks the live rows of a table in file order: `alAbrir` gets its columns first, then
    // `porFila` one value per column. Booleans come as 0/1, integers as int, text and memo as
    // QString (an empty value is an empty, non-null string), binary as QByteArray, NULL as an
    // invalid QVariant. The table name is matched without regard to case, as Jet does; a
    // missing table raises ErrorBaseDatos "no such table: <name>".
    void RecorrerTabla(const QString& nombre,
        const std::function<void(const QVector<TColumnaJet>&)>& alAbrir,
        const std::function<void(const QVariantList&)>& porFila);

private:
    std::unique_ptr<class TPaginasJet> Paginas;
    QHash<QString, qint64> Catalogo; // case-folded table name -> definition page
};

struct TTablaJet {
    QVector<TColumnaJet> Columnas;
    QVector<QVariantList> Filas;
};

// Reads one whole table of the database at `ruta`.
TTablaJet LeerTablaJet(const QString& ruta, const QString& password, const QString& tabla);
