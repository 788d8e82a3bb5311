#include "modules/jet/InsercionSqlite.h"

#include "texts/Errores.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QStringList>

#include <sqlite3.h>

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
    Lote.resize(FilasPorLote * columnas);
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

void TInsercionSqlite::Agregar(const TFilaJet& fila)
{
    TValor* valor = Lote.data() + EnLote++ * Columnas;
    for (int i = 0; i < Columnas; ++i, ++valor) {
        valor->Clase = fila.Clase(i);
        switch (valor->Clase) {
        case TClaseValorJet::Nulo:
            break;
        case TClaseValorJet::Entero:
            valor->Entero = fila.Entero(i);
            break;
        case TClaseValorJet::Real:
            valor->Real = fila.Real(i);
            break;
        case TClaseValorJet::Texto:
            fila.Texto(i, valor->Texto);
            break;
        case TClaseValorJet::Bytes:
            valor->Bytes = fila.Bytes(i);
            break;
        }
    }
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
    for (int posicion = 1; posicion <= EnLote * Columnas && resultado == SQLITE_OK; ++posicion) {
        const TValor& valor = Lote.at(posicion - 1);
        switch (valor.Clase) {
        case TClaseValorJet::Nulo:
            resultado = sqlite3_bind_null(sentencia, posicion);
            break;
        case TClaseValorJet::Entero:
            resultado = sqlite3_bind_int64(sentencia, posicion, valor.Entero);
            break;
        case TClaseValorJet::Real:
            resultado = sqlite3_bind_double(sentencia, posicion, valor.Real);
            break;
        case TClaseValorJet::Texto:
            resultado = sqlite3_bind_text16(sentencia, posicion, valor.Texto.constData(),
                int(valor.Texto.size() * sizeof(QChar)), SQLITE_STATIC);
            break;
        case TClaseValorJet::Bytes:
            resultado = sqlite3_bind_blob(sentencia, posicion, valor.Bytes.constData(),
                int(valor.Bytes.size()), SQLITE_STATIC);
            break;
        }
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
