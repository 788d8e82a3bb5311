#include "modules/jet/InsercionSqlite.h"

#include "texts/Errores.h"

#include <QStringList>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// Rows bound to one INSERT; 4 columns make 256 parameters, far below SQLite's limit.
constexpr qsizetype FilasPorLote = 64;

} // namespace

QString CitarNombreSqlite(const QString& nombre)
{
    return u'"' + QString(nombre).replace(u'"', u"\"\""_s) + u'"';
}

TInsercionSqlite::TInsercionSqlite(const TConexionSqlite& conexion, const QString& tabla, int columnas)
    : Conexion(conexion)
    , Tabla(tabla)
    , Columnas(columnas)
{
    Lote.resize(FilasPorLote * columnas);
    SentenciaLote = Preparar(FilasPorLote);
}

TSentenciaSqlite TInsercionSqlite::Preparar(qsizetype filas) const
{
    const QString fila = u'(' + QStringList(Columnas, u"?"_s).join(u',') + u')';
    return Conexion.Preparar(u"INSERT INTO %1 VALUES %2"_s.arg(
        CitarNombreSqlite(Tabla), QStringList(filas, fila).join(u',')));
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
    TSentenciaSqlite resto = Preparar(EnLote);
    Insertar(resto);
}

void TInsercionSqlite::Insertar(TSentenciaSqlite& lote)
{
    sqlite3_stmt* const sentencia = lote.Get();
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
        lote.Reiniciar();
        Conexion.Fallar();
    }
    EnLote = 0;
    try {
        lote.Paso();
    } catch (...) {
        lote.Reiniciar();
        throw;
    }
    lote.Reiniciar();
    sqlite3_clear_bindings(sentencia);
}
