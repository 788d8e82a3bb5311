#include "ModuloPrueba.h"

#include "BaseSqlitePrueba.h"

namespace {

// A null QString is NULL; an empty verse must stay an empty text.
QVariant TextoParaSql(const QVariant& texto)
{
    if (texto.typeId() == QMetaType::QString && texto.toString().isNull())
        return QVariant(QStringLiteral(""));
    return texto;
}

} // namespace

void EscribirBblx(const QString& ruta, const TModuloPrueba& modulo)
{
    const TConexionSqlite base = TConexionSqlite::EnMemoria();
    base.Ejecutar(QStringLiteral("CREATE TABLE Details (Description NVARCHAR(255), "
                                 "Abbreviation NVARCHAR(50), Comments TEXT, "
                                 "Version TEXT, Apocrypha BOOL)"));
    base.Ejecutar(modulo.ClavesTexto
            ? QStringLiteral("CREATE TABLE Bible (Book TEXT, Chapter TEXT, Verse TEXT, Scripture TEXT)")
            : QStringLiteral("CREATE TABLE Bible (Book INT, Chapter INT, Verse INT, Scripture TEXT)"));
    EjecutarConValores(base, QStringLiteral("INSERT INTO Details VALUES (?, ?, ?, '1', ?)"),
        { modulo.Descripcion, modulo.Abreviatura, modulo.Comentarios, modulo.Apocrifos });
    base.Ejecutar(QStringLiteral("BEGIN"));
    TSentenciaSqlite insercion = base.Preparar(QStringLiteral("INSERT INTO Bible VALUES (?, ?, ?, ?)"));
    for (const TVersiculoPrueba& v : modulo.Versiculos) {
        EnlazarValor(insercion, 1, v.Libro);
        EnlazarValor(insercion, 2, v.Capitulo);
        EnlazarValor(insercion, 3, v.Versiculo);
        EnlazarValor(insercion, 4, TextoParaSql(v.Texto));
        insercion.Paso();
        insercion.Reiniciar();
    }
    base.Ejecutar(
        QStringLiteral("CREATE INDEX BookChapterVerseIndex ON Bible (Book, Chapter, Verse)"));
    base.Ejecutar(QStringLiteral("COMMIT"));
    GuardarBaseComo(base, ruta);
}
