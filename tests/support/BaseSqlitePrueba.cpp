#include "BaseSqlitePrueba.h"

#include "texts/Errores.h"

#include <QFile>

#include <sqlite3.h>

void EnlazarValor(TSentenciaSqlite& sentencia, int posicion, const QVariant& valor)
{
    sqlite3_stmt* const s = sentencia.Get();
    int resultado = SQLITE_OK;
    switch (valor.typeId()) {
    case QMetaType::UnknownType:
        resultado = sqlite3_bind_null(s, posicion);
        break;
    case QMetaType::Bool:
        resultado = sqlite3_bind_int(s, posicion, valor.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        resultado = sqlite3_bind_int64(s, posicion, valor.toLongLong());
        break;
    case QMetaType::Double:
        resultado = sqlite3_bind_double(s, posicion, valor.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = valor.toByteArray();
        resultado = bytes.isNull()
            ? sqlite3_bind_null(s, posicion)
            : sqlite3_bind_blob(s, posicion, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QString texto = valor.toString();
        resultado = texto.isNull() ? sqlite3_bind_null(s, posicion)
                                   : sqlite3_bind_text16(s, posicion, texto.utf16(),
                                         int(texto.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
    }
    }
    if (resultado != SQLITE_OK)
        throw ErrorBaseDatos(QString::fromUtf8(sqlite3_errstr(resultado)));
}

void EjecutarConValores(const TConexionSqlite& base, const QString& sql, const QVariantList& valores)
{
    TSentenciaSqlite sentencia = base.Preparar(sql);
    for (int i = 0; i < valores.size(); ++i)
        EnlazarValor(sentencia, i + 1, valores.at(i));
    while (sentencia.Paso()) { }
}

QVector<QVariantList> FilasSqlite(const TConexionSqlite& base, const QString& sql)
{
    QVector<QVariantList> filas;
    TSentenciaSqlite sentencia = base.Preparar(sql);
    sqlite3_stmt* const s = sentencia.Get();
    while (sentencia.Paso()) {
        QVariantList fila;
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            switch (sqlite3_column_type(s, i)) {
            case SQLITE_INTEGER:
                fila.append(qlonglong(sqlite3_column_int64(s, i)));
                break;
            case SQLITE_FLOAT:
                fila.append(sqlite3_column_double(s, i));
                break;
            case SQLITE_TEXT:
                fila.append(QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_text16(s, i)),
                    sqlite3_column_bytes16(s, i) / 2));
                break;
            case SQLITE_BLOB:
                fila.append(QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)),
                    sqlite3_column_bytes(s, i)));
                break;
            default:
                fila.append(QVariant());
            }
        }
        filas.append(fila);
    }
    return filas;
}

void GuardarBaseComo(const TConexionSqlite& base, const QString& ruta)
{
    QFile::remove(ruta);
    EjecutarConValores(base, QStringLiteral("VACUUM INTO ?"), { ruta });
}

void CrearArchivoSqlite(const QString& ruta, const QStringList& sentencias)
{
    const TConexionSqlite base = TConexionSqlite::EnMemoria();
    for (const QString& sql : sentencias)
        base.Ejecutar(sql);
    GuardarBaseComo(base, ruta);
}
