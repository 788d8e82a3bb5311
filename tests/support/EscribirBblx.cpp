#include "ModuloPrueba.h"

#include "BaseSqlitePrueba.h"

#include <QRandomGenerator>

#include <sqlite3.h>

namespace {

// A null QString is NULL; an empty verse must stay an empty text.
QVariant TextoParaSql(const QVariant& texto)
{
    if (texto.typeId() == QMetaType::QString && texto.toString().isNull())
        return QVariant(QStringLiteral(""));
    return texto;
}

// A key as TModuloPrueba::Claves holds it.
class TFormaClaves {
public:
    explicit TFormaClaves(const TModuloPrueba& modulo)
        : Claves(modulo.Claves)
        , Azar(modulo.SemillaClaves)
    {
    }

    QVariant Clave(int numero)
    {
        if (Claves != TClavesPrueba::SinTipo)
            return numero;
        switch (Azar.bounded(5)) {
        case 0:
            return numero;
        case 1:
            return QString::number(numero);
        case 2:
            return QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'));
        case 3:
            return u' ' + QString::number(numero) + u' ';
        default:
            return double(numero);
        }
    }

private:
    TClavesPrueba Claves;
    QRandomGenerator Azar;
};

// Bible(Book, Chapter, Verse, Scripture) with its index, as e-Sword 9 and MySword keep it,
// and the file written.
void EscribirBibliaYGuardar(const TConexionSqlite& base, const QString& ruta, const TModuloPrueba& modulo)
{
    const QString tipo = modulo.Claves == TClavesPrueba::Enteras ? QStringLiteral(" INT")
        : modulo.Claves == TClavesPrueba::Texto                  ? QStringLiteral(" TEXT")
                                                                 : QString();
    base.Ejecutar(QStringLiteral("CREATE TABLE Bible (Book%1, Chapter%1, Verse%1, Scripture%2)")
                      .arg(tipo, tipo.isEmpty() ? QString() : QStringLiteral(" TEXT")));
    TFormaClaves forma(modulo);
    base.Ejecutar(QStringLiteral("BEGIN"));
    TSentenciaSqlite insercion = base.Preparar(QStringLiteral("INSERT INTO Bible VALUES (?, ?, ?, ?)"));
    for (const TVersiculoPrueba& v : modulo.Versiculos) {
        EnlazarValor(insercion, 1, forma.Clave(v.Libro));
        EnlazarValor(insercion, 2, forma.Clave(v.Capitulo));
        EnlazarValor(insercion, 3, forma.Clave(v.Versiculo));
        EnlazarValor(insercion, 4, TextoParaSql(v.Texto));
        insercion.Paso();
        sqlite3_reset(insercion.Get());
    }
    base.Ejecutar(
        QStringLiteral("CREATE INDEX BookChapterVerseIndex ON Bible (Book, Chapter, Verse)"));
    base.Ejecutar(QStringLiteral("COMMIT"));
    GuardarBaseComo(base, ruta);
}

} // namespace

void EscribirBblx(const QString& ruta, const TModuloPrueba& modulo)
{
    const TConexionSqlite base = TConexionSqlite::EnMemoria();
    base.Ejecutar(QStringLiteral("CREATE TABLE Details (Description NVARCHAR(255), "
                                 "Abbreviation NVARCHAR(50), Comments TEXT, "
                                 "Version TEXT, Apocrypha BOOL)"));
    EjecutarConValores(base, QStringLiteral("INSERT INTO Details VALUES (?, ?, ?, '1', ?)"),
        { modulo.Descripcion, modulo.Abreviatura, modulo.Comentarios, modulo.Apocrifos });
    EscribirBibliaYGuardar(base, ruta, modulo);
}

void EscribirMySword(const QString& ruta, const TModuloPrueba& modulo, bool columnaApocrifos)
{
    const TConexionSqlite base = TConexionSqlite::EnMemoria();
    const QString columnas = QStringLiteral(
        "Title NVARCHAR(255), Abbreviation NVARCHAR(50), Description TEXT, Comments TEXT, "
        "Version TEXT, VersionDate DATETIME, Language NVARCHAR(3), RightToLeft BOOL, "
        "OT BOOL, NT BOOL, Strong BOOL");
    if (columnaApocrifos) {
        base.Ejecutar(QStringLiteral("CREATE TABLE Details (%1, Apocrypha BOOL)").arg(columnas));
        EjecutarConValores(base,
            QStringLiteral("INSERT INTO Details VALUES (?, ?, ?, ?, '1', NULL, 'spa', 0, 1, 1, 0, ?)"),
            { modulo.Descripcion, modulo.Abreviatura, modulo.Descripcion, modulo.Comentarios,
                modulo.Apocrifos });
    } else {
        base.Ejecutar(QStringLiteral("CREATE TABLE Details (%1)").arg(columnas));
        EjecutarConValores(base,
            QStringLiteral("INSERT INTO Details VALUES (?, ?, ?, ?, '1', NULL, 'spa', 0, 1, 1, 0)"),
            { modulo.Descripcion, modulo.Abreviatura, modulo.Descripcion, modulo.Comentarios });
    }
    EscribirBibliaYGuardar(base, ruta, modulo);
}
