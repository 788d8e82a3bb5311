#pragma once

#include "modules/ConexionSqlite.h"

#include <QHash>
#include <QString>

#include <memory>

struct TLecturaConsulta;

// What the queries of one open module read: its connection and, while a run holds the
// module's snapshot, the results read in it by their SQL. The snapshot is one read
// transaction, so running the same SQL again would give the same rows: the reverse pass of a
// run takes them as the first pass read them instead of reading the module twice.
class TFuenteModulo {
public:
    TFuenteModulo();
    ~TFuenteModulo();

    const TConexionSqlite& Base() const { return Conexion; }
    void FijarBase(TConexionSqlite base);

    // From here on the module reads as it stands now, until TerminarInstantanea.
    void IniciarInstantanea();
    // Ends the read transaction and forgets what was read in it; never fails.
    void TerminarInstantanea() noexcept;
    // Changes whenever another connection has changed the module's file.
    qint64 VersionDatos() const;

    // The rows of `sql` read in the current snapshot; null when there is none or they were
    // not read yet.
    std::shared_ptr<TLecturaConsulta> LecturaGuardada(const QString& sql) const;
    // Keeps the rows of `sql` for the rest of the snapshot; nothing outside one.
    void GuardarLectura(const QString& sql, std::shared_ptr<TLecturaConsulta> lectura);

private:
    TConexionSqlite Conexion;
    bool EnInstantanea = false;
    QHash<QString, std::shared_ptr<TLecturaConsulta>> Lecturas;
};
