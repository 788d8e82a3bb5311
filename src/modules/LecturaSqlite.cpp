#include "modules/LecturaSqlite.h"

#include "texts/Errores.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <memory>

namespace {

sqlite3* Manejador(const QSqlDatabase& base)
{
    const QVariant manejador = base.driver() ? base.driver()->handle() : QVariant();
    if (!manejador.isValid() || qstrcmp(manejador.typeName(), "sqlite3*") != 0)
        throw ErrorBaseDatos(QStringLiteral("Database connection is not open"));
    sqlite3* conexion = *static_cast<sqlite3* const*>(manejador.constData());
    if (!conexion)
        throw ErrorBaseDatos(QStringLiteral("Database connection is not open"));
    return conexion;
}

[[noreturn]] void Fallo(sqlite3* conexion)
{
    throw ErrorBaseDatos(QString::fromUtf8(sqlite3_errmsg(conexion)));
}

struct TLiberarSentencia {
    void operator()(sqlite3_stmt* sentencia) const { sqlite3_finalize(sentencia); }
};
using TSentencia = std::unique_ptr<sqlite3_stmt, TLiberarSentencia>;

TSentencia Preparar(sqlite3* conexion, const QByteArray& sql)
{
    sqlite3_stmt* sentencia = nullptr;
    if (sqlite3_prepare_v2(conexion, sql.constData(), static_cast<int>(sql.size()), &sentencia,
                           nullptr)
        != SQLITE_OK)
        Fallo(conexion);
    if (!sentencia)
        throw ErrorBaseDatos(QStringLiteral("No query"));
    return TSentencia(sentencia);
}

// Text is handed out in the database's own encoding, so no conversion happens twice.
bool EnUtf16(sqlite3* conexion)
{
    const TSentencia sentencia = Preparar(conexion, QByteArrayLiteral("PRAGMA encoding"));
    if (sqlite3_step(sentencia.get()) != SQLITE_ROW)
        return false;
    return qstrncmp(reinterpret_cast<const char*>(sqlite3_column_text(sentencia.get(), 0)),
                    "UTF-16", 6)
           == 0;
}

// Text and blobs are copied to the rows' byte store; SQLite hands text out in the
// database's encoding, so nothing is converted here.
TCelda Celda(sqlite3_stmt* sentencia, int columna, TFilasConsulta& filas)
{
    TCelda celda;
    const void* datos = nullptr;
    switch (sqlite3_column_type(sentencia, columna)) {
    case SQLITE_INTEGER:
        celda.Tipo = TTipoDato::Entero;
        celda.Entero = sqlite3_column_int64(sentencia, columna);
        return celda;
    case SQLITE_FLOAT:
        celda.Tipo = TTipoDato::Real;
        celda.Real = sqlite3_column_double(sentencia, columna);
        return celda;
    case SQLITE_TEXT:
        celda.Tipo = TTipoDato::Texto;
        if (filas.TextoUtf16) {
            datos = sqlite3_column_text16(sentencia, columna);
            celda.Largo = sqlite3_column_bytes16(sentencia, columna);
        } else {
            datos = sqlite3_column_text(sentencia, columna);
            celda.Largo = sqlite3_column_bytes(sentencia, columna);
        }
        break;
    case SQLITE_BLOB:
        celda.Tipo = TTipoDato::Blob;
        datos = sqlite3_column_blob(sentencia, columna);
        celda.Largo = sqlite3_column_bytes(sentencia, columna);
        break;
    default:
        return celda;
    }
    filas.GuardarBytes(celda, static_cast<const char*>(datos), celda.Largo);
    return celda;
}

} // namespace

TFilasConsulta LeerConsultaSqlite(const QSqlDatabase& base, const QString& sql)
{
    sqlite3* conexion = Manejador(base);
    TFilasConsulta filas;
    filas.TextoUtf16 = EnUtf16(conexion);
    const TSentencia sentencia = Preparar(conexion, sql.toUtf8());
    const int columnas = sqlite3_column_count(sentencia.get());
    for (int i = 0; i < columnas; ++i)
        filas.Columnas.append(QString::fromUtf8(sqlite3_column_name(sentencia.get(), i)));
    int paso;
    while ((paso = sqlite3_step(sentencia.get())) == SQLITE_ROW) {
        for (int i = 0; i < columnas; ++i)
            filas.AgregarCelda(Celda(sentencia.get(), i, filas));
    }
    if (paso != SQLITE_DONE)
        Fallo(conexion);
    return filas;
}
