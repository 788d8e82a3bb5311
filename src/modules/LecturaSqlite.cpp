#include "modules/LecturaSqlite.h"

#include "texts/Errores.h"

#include <sqlite3.h>

#include <vector>

namespace {

// Text is handed out in the database's own encoding, so no conversion happens twice.
bool EnUtf16(const TConexionSqlite& conexion)
{
    TSentenciaSqlite sentencia = conexion.Preparar(QStringLiteral("PRAGMA encoding"));
    if (!sentencia.Paso())
        return false;
    return qstrncmp(reinterpret_cast<const char*>(sqlite3_column_text(sentencia.Get(), 0)),
                    "UTF-16", 6)
           == 0;
}

// Values are typed by their column's declared type, as the original program's database layer
// typed them: a column declared as text (SQLite's rule for text affinity) yields text, a blob
// stored in it included.
bool DeclaradaTexto(const char* declarado)
{
    const QByteArray tipo = QByteArray(declarado).toUpper();
    return !tipo.contains("INT")
        && (tipo.contains("CHAR") || tipo.contains("CLOB") || tipo.contains("TEXT"));
}

// Text and blobs are copied to the rows' byte store; SQLite hands text out in the
// database's encoding, so nothing is converted here.
TCelda Celda(sqlite3_stmt* sentencia, int columna, bool columnaTexto, TFilasConsulta& filas)
{
    TCelda celda;
    const void* datos = nullptr;
    int tipo = sqlite3_column_type(sentencia, columna);
    if (tipo == SQLITE_BLOB && columnaTexto)
        tipo = SQLITE_TEXT; // SQLite reads the blob's bytes as text in the database's encoding
    switch (tipo) {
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
            // The same bytes as sqlite3_column_text, without the copy SQLite makes to end them
            // with a zero.
            datos = sqlite3_column_blob(sentencia, columna);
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

TFilasConsulta LeerConsultaSqlite(const TConexionSqlite& conexion, const QString& sql)
{
    TFilasConsulta filas;
    filas.TextoUtf16 = EnUtf16(conexion);
    TSentenciaSqlite sentencia = conexion.Preparar(sql);
    sqlite3_stmt* const leida = sentencia.Get();
    const int columnas = sqlite3_column_count(leida);
    std::vector<bool> columnasTexto;
    for (int i = 0; i < columnas; ++i) {
        filas.Columnas.append(QString::fromUtf8(sqlite3_column_name(leida, i)));
        columnasTexto.push_back(DeclaradaTexto(sqlite3_column_decltype(leida, i)));
    }
    while (sentencia.Paso()) {
        for (int i = 0; i < columnas; ++i)
            filas.AgregarCelda(Celda(leida, i, columnasTexto[i], filas));
    }
    return filas;
}
