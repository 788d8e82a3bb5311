#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

struct TColumnaJet {
    QString Nombre;
    int Tipo = 0; // TTipoColumnaJet
};

// What a stored value is, as SQLite would hold it.
enum class TClaseValorJet { Nulo, Entero, Real, Texto, Bytes };

// One live row of a table being walked, valid only during the call that receives it. Each value
// is decoded from the file when asked for, by the accessor its class names. Booleans, bytes and
// integers are Entero (a Boolean 0 or 1); money and floating point Real; text, memo, GUID,
// decimal and in-range dates Texto; OLE and binary Bytes.
class TFilaJet {
public:
    virtual TClaseValorJet Clase(int columna) const = 0;
    virtual qint64 Entero(int columna) const = 0;
    virtual double Real(int columna) const = 0;
    // A Texto as UTF-8 (see DecodificarTextoJetUtf8), into `destino`, reusing its room.
    virtual void TextoUtf8(int columna, QByteArray& destino) const = 0;
    virtual QByteArray Bytes(int columna) const = 0;

protected:
    ~TFilaJet() = default;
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
    // `porFila` each row. The table name is matched without regard to case, as Jet does; a
    // missing table raises ErrorBaseDatos "no such table: <name>".
    void RecorrerTabla(const QString& nombre,
        const std::function<void(const QVector<TColumnaJet>&)>& alAbrir,
        const std::function<void(const TFilaJet&)>& porFila);

private:
    // ErrorBaseDatos "no such table: <name>" when the catalog lacks it.
    qint64 PaginaDefinicion(const QString& tabla) const;

    std::unique_ptr<class TPaginasJet> Paginas;
    QHash<QString, qint64> Catalogo; // case-folded table name -> definition page
};
