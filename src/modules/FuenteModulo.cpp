#include "modules/FuenteModulo.h"

#include <sqlite3.h>

TFuenteModulo::TFuenteModulo() = default;
TFuenteModulo::~TFuenteModulo() = default;

void TFuenteModulo::FijarBase(TConexionSqlite base)
{
    TerminarInstantanea();
    Conexion = std::move(base);
}

void TFuenteModulo::IniciarInstantanea()
{
    TerminarInstantanea();
    // A deferred transaction takes its snapshot at its first read: read at once.
    Conexion.Ejecutar(QStringLiteral("BEGIN; SELECT count(*) FROM sqlite_master"));
    EnInstantanea = true;
}

void TFuenteModulo::TerminarInstantanea() noexcept
{
    Lecturas.clear();
    if (EnInstantanea && Conexion.Abierta())
        sqlite3_exec(Conexion.Get(), "COMMIT", nullptr, nullptr, nullptr);
    EnInstantanea = false;
}

qint64 TFuenteModulo::VersionDatos() const
{
    TSentenciaSqlite version = Conexion.Preparar(QStringLiteral("PRAGMA data_version"));
    return version.Paso() ? sqlite3_column_int64(version.Get(), 0) : 0;
}

std::shared_ptr<TLecturaConsulta> TFuenteModulo::LecturaGuardada(const QString& sql) const
{
    return Lecturas.value(sql);
}

void TFuenteModulo::GuardarLectura(const QString& sql, std::shared_ptr<TLecturaConsulta> lectura)
{
    if (EnInstantanea)
        Lecturas.insert(sql, std::move(lectura));
}
