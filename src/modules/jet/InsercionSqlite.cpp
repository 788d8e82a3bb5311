#include "modules/jet/InsercionSqlite.h"

#include "texts/Errores.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QStringList>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// SQLite's message followed by the driver's own, as QSqlError::text() puts them.
[[noreturn]] void FalloSqlite(sqlite3* conexion, const char* contexto)
{
    throw ErrorBaseDatos(
        QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(conexion))) + u' '
        + QCoreApplication::translate("QSQLiteResult", contexto));
}

bool EsNulo(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(valor.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(valor.constData())->isNull();
    default:
        return valor.isNull();
    }
}

} // namespace

QString CitarNombreSqlite(const QString& nombre)
{
    return u'"' + QString(nombre).replace(u'"', u"\"\""_s) + u'"';
}

sqlite3* ConexionSqlite(const QSqlDatabase& base)
{
    const QVariant handle = base.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw ErrorBaseDatos(u"The module copy needs a SQLite database"_s);
    sqlite3* conexion = *static_cast<sqlite3* const*>(handle.data());
    if (!conexion)
        throw ErrorBaseDatos(u"Database connection is not open"_s);
    return conexion;
}

TInsercionSqlite::TInsercionSqlite(sqlite3* conexion, const QString& tabla, int columnas)
    : Conexion(conexion)
{
    const QString sql = u"INSERT INTO %1 VALUES (%2)"_s.arg(
        CitarNombreSqlite(tabla), QStringList(columnas, u"?"_s).join(u','));
    if (sqlite3_prepare16_v2(
            Conexion, sql.utf16(), int(sql.size() * sizeof(char16_t)), &Sentencia, nullptr)
        != SQLITE_OK)
        FalloSqlite(Conexion, "Unable to execute statement");
}

TInsercionSqlite::~TInsercionSqlite()
{
    sqlite3_finalize(Sentencia);
}

void TInsercionSqlite::Agregar(const QVariantList& fila)
{
    // The values outlive the step, so SQLite may read them in place.
    int resultado = SQLITE_OK;
    for (int i = 0; i < fila.size() && resultado == SQLITE_OK; ++i) {
        const QVariant& valor = fila[i];
        if (EsNulo(valor)) {
            resultado = sqlite3_bind_null(Sentencia, i + 1);
            continue;
        }
        const int posicion = i + 1;
        const void* dato = valor.constData();
        switch (valor.typeId()) {
        case QMetaType::Int:
            resultado = sqlite3_bind_int(Sentencia, posicion, *static_cast<const int*>(dato));
            break;
        case QMetaType::LongLong:
            resultado = sqlite3_bind_int64(Sentencia, posicion, *static_cast<const qint64*>(dato));
            break;
        case QMetaType::Double:
            resultado = sqlite3_bind_double(Sentencia, posicion, *static_cast<const double*>(dato));
            break;
        case QMetaType::QString: {
            const auto* texto = static_cast<const QString*>(dato);
            resultado = sqlite3_bind_text16(Sentencia, posicion, texto->constData(),
                int(texto->size() * sizeof(QChar)), SQLITE_STATIC);
            break;
        }
        case QMetaType::QByteArray: {
            const auto* bytes = static_cast<const QByteArray*>(dato);
            resultado = sqlite3_bind_blob(
                Sentencia, posicion, bytes->constData(), int(bytes->size()), SQLITE_STATIC);
            break;
        }
        default: {
            const QString texto = valor.toString();
            resultado = sqlite3_bind_text16(Sentencia, posicion, texto.constData(),
                int(texto.size() * sizeof(QChar)), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (resultado != SQLITE_OK)
        FalloSqlite(Conexion, "Unable to bind parameters");
    resultado = sqlite3_step(Sentencia);
    sqlite3_reset(Sentencia);
    if (resultado != SQLITE_DONE)
        FalloSqlite(Conexion, "Unable to fetch row");
}
