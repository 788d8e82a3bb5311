#include "modules/jet/InsercionSqlite.h"

#include "texts/Errores.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Rows bound to one INSERT; 4 columns make 256 parameters, far below SQLite's limit.
constexpr qsizetype FilasPorLote = 64;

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

int Enlazar(sqlite3_stmt* sentencia, int posicion, const QVariant& valor)
{
    if (EsNulo(valor))
        return sqlite3_bind_null(sentencia, posicion);
    const void* dato = valor.constData();
    switch (valor.typeId()) {
    case QMetaType::Int:
        return sqlite3_bind_int(sentencia, posicion, *static_cast<const int*>(dato));
    case QMetaType::LongLong:
        return sqlite3_bind_int64(sentencia, posicion, *static_cast<const qint64*>(dato));
    case QMetaType::Double:
        return sqlite3_bind_double(sentencia, posicion, *static_cast<const double*>(dato));
    case QMetaType::QString: {
        const auto* texto = static_cast<const QString*>(dato);
        return sqlite3_bind_text16(sentencia, posicion, texto->constData(),
            int(texto->size() * sizeof(QChar)), SQLITE_STATIC);
    }
    case QMetaType::QByteArray: {
        const auto* bytes = static_cast<const QByteArray*>(dato);
        return sqlite3_bind_blob(
            sentencia, posicion, bytes->constData(), int(bytes->size()), SQLITE_STATIC);
    }
    default: {
        const QString texto = valor.toString();
        return sqlite3_bind_text16(sentencia, posicion, texto.constData(),
            int(texto.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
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
    , Tabla(tabla)
    , Columnas(columnas)
{
    Lote.resize(FilasPorLote);
    SentenciaLote = Preparar(FilasPorLote);
}

TInsercionSqlite::~TInsercionSqlite()
{
    sqlite3_finalize(SentenciaLote);
}

sqlite3_stmt* TInsercionSqlite::Preparar(qsizetype filas)
{
    const QString fila = u'(' + QStringList(Columnas, u"?"_s).join(u',') + u')';
    const QString sql = u"INSERT INTO %1 VALUES %2"_s.arg(
        CitarNombreSqlite(Tabla), QStringList(filas, fila).join(u','));
    sqlite3_stmt* sentencia = nullptr;
    if (sqlite3_prepare16_v2(
            Conexion, sql.utf16(), int(sql.size() * sizeof(char16_t)), &sentencia, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(sentencia);
        FalloSqlite(Conexion, "Unable to execute statement");
    }
    return sentencia;
}

void TInsercionSqlite::Agregar(const QVariantList& fila)
{
    QVariantList& destino = Lote[EnLote++];
    destino.resize(fila.size());
    std::copy(fila.cbegin(), fila.cend(), destino.begin());
    if (EnLote == FilasPorLote)
        Insertar(SentenciaLote);
}

void TInsercionSqlite::Terminar()
{
    if (EnLote == 0)
        return;
    sqlite3_stmt* resto = Preparar(EnLote);
    try {
        Insertar(resto);
    } catch (...) {
        sqlite3_finalize(resto);
        throw;
    }
    sqlite3_finalize(resto);
}

void TInsercionSqlite::Insertar(sqlite3_stmt* sentencia)
{
    // The values outlive the step, so SQLite may read them in place.
    int resultado = SQLITE_OK;
    int posicion = 0;
    static const QVariant ausente;
    for (qsizetype n = 0; n < EnLote; ++n) {
        const QVariantList& fila = Lote.at(n);
        for (int i = 0; i < Columnas && resultado == SQLITE_OK; ++i)
            resultado = Enlazar(sentencia, ++posicion, i < fila.size() ? fila.at(i) : ausente);
    }
    if (resultado != SQLITE_OK) {
        sqlite3_reset(sentencia);
        FalloSqlite(Conexion, "Unable to bind parameters");
    }
    resultado = sqlite3_step(sentencia);
    sqlite3_reset(sentencia);
    sqlite3_clear_bindings(sentencia);
    EnLote = 0;
    if (resultado != SQLITE_DONE)
        FalloSqlite(Conexion, "Unable to fetch row");
}
