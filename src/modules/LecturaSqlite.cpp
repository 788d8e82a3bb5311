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

QVariant Valor(sqlite3_stmt* sentencia, int columna, bool utf16)
{
    switch (sqlite3_column_type(sentencia, columna)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(sentencia, columna)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(sentencia, columna));
    case SQLITE_TEXT:
        if (utf16) {
            const auto* texto = static_cast<const char16_t*>(sqlite3_column_text16(sentencia, columna));
            return QVariant(QString(reinterpret_cast<const QChar*>(texto),
                                    sqlite3_column_bytes16(sentencia, columna) / 2));
        } else {
            const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(sentencia, columna));
            return QVariant(QString::fromUtf8(texto, sqlite3_column_bytes(sentencia, columna)));
        }
    case SQLITE_BLOB: {
        const auto* datos = static_cast<const char*>(sqlite3_column_blob(sentencia, columna));
        return QVariant(QByteArray(datos, sqlite3_column_bytes(sentencia, columna)));
    }
    default:
        return QVariant();
    }
}

} // namespace

TResultadoSqlite LeerConsultaSqlite(const QSqlDatabase& base, const QString& sql)
{
    sqlite3* conexion = Manejador(base);
    const bool utf16 = EnUtf16(conexion);
    const TSentencia sentencia = Preparar(conexion, sql.toUtf8());
    TResultadoSqlite resultado;
    const int columnas = sqlite3_column_count(sentencia.get());
    for (int i = 0; i < columnas; ++i)
        resultado.Columnas.append(QString::fromUtf8(sqlite3_column_name(sentencia.get(), i)));
    int paso;
    while ((paso = sqlite3_step(sentencia.get())) == SQLITE_ROW) {
        QVector<QVariant> fila(columnas);
        for (int i = 0; i < columnas; ++i)
            fila[i] = Valor(sentencia.get(), i, utf16);
        resultado.Filas.append(std::move(fila));
    }
    if (paso != SQLITE_DONE)
        Fallo(conexion);
    return resultado;
}
