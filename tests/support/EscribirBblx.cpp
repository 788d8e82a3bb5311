#include "ModuloPrueba.h"

#include "texts/Errores.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

void Ejecutar(QSqlQuery& consulta, const QString& sql)
{
    if (!consulta.exec(sql))
        throw ErrorQuelvaro(consulta.lastError().text());
}

// Qt binds a null QString as NULL; an empty verse must stay an empty text.
QVariant TextoParaSql(const QVariant& texto)
{
    if (texto.typeId() == QMetaType::QString && texto.toString().isNull())
        return QVariant(QStringLiteral(""));
    return texto;
}

} // namespace

void EscribirBblx(const QString& ruta, const TModuloPrueba& modulo)
{
    QFile::remove(ruta);
    const QString nombre = QUuid::createUuid().toString();
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        base.setDatabaseName(ruta);
        if (!base.open())
            throw ErrorQuelvaro(base.lastError().text());
        QSqlQuery consulta(base);
        Ejecutar(consulta, QStringLiteral("CREATE TABLE Details (Description NVARCHAR(255), "
                                          "Abbreviation NVARCHAR(50), Comments TEXT, "
                                          "Version TEXT, Apocrypha BOOL)"));
        Ejecutar(consulta, QStringLiteral("CREATE TABLE Bible (Book INT, Chapter INT, Verse INT, "
                                          "Scripture TEXT)"));
        consulta.prepare(QStringLiteral("INSERT INTO Details VALUES (?, ?, ?, '1', ?)"));
        consulta.addBindValue(modulo.Descripcion);
        consulta.addBindValue(modulo.Abreviatura);
        consulta.addBindValue(modulo.Comentarios);
        consulta.addBindValue(modulo.Apocrifos);
        if (!consulta.exec())
            throw ErrorQuelvaro(consulta.lastError().text());
        base.transaction();
        consulta.prepare(QStringLiteral("INSERT INTO Bible VALUES (?, ?, ?, ?)"));
        for (const TVersiculoPrueba& v : modulo.Versiculos) {
            consulta.addBindValue(v.Libro);
            consulta.addBindValue(v.Capitulo);
            consulta.addBindValue(v.Versiculo);
            consulta.addBindValue(TextoParaSql(v.Texto));
            if (!consulta.exec())
                throw ErrorQuelvaro(consulta.lastError().text());
        }
        Ejecutar(consulta, QStringLiteral("CREATE INDEX BookChapterVerseIndex ON Bible "
                                          "(Book, Chapter, Verse)"));
        base.commit();
        base.close();
    }
    QSqlDatabase::removeDatabase(nombre);
}
