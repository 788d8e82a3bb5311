#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

// A read-only query over one module connection. When it opens, its rows are read into
// memory once; the cursor then walks that array. Finding a row by key values uses a hash
// index built on first use for each key list.
class TConsultaModulo {
public:
    void FijarConexion(const QString& nombreConexion);
    void FijarSQL(const QString& sql);
    const QString& SQL() const { return TextoSQL; }

    // Runs the SQL; an error of the database passes on as ErrorBaseDatos.
    void Abrir();
    void Cerrar();
    bool Activa() const { return Abierta; }

    bool FinDeDatos() const;
    void Siguiente();
    void Anterior();
    void Ultimo();

    // The value of a field of the current row, in two steps, so that callers reading one field
    // row after row look its column up once; field names match regardless of letter case.
    int Columna(const QString& nombre) const;
    const QVariant& Valor(int columna) const;
    // Changes whenever the query opens or closes, and with it the columns.
    quint64 Generacion() const { return GeneracionActual; }

    // Makes the first row (in query order) whose fields equal the values current; false,
    // with the row unchanged, when no row matches.
    bool Localizar(const QStringList& campos, const QVariant* valores, qsizetype cantidad);

    qsizetype CantidadFilas() const { return Filas.size(); }

private:
    using TFila = QVector<QVariant>;
    struct TIndice;

    TIndice& IndicePara(const QStringList& campos);
    void VerificarAbierta() const;

    QString NombreConexion;
    QString TextoSQL;
    bool Abierta = false;
    quint64 GeneracionActual = 0;
    bool Fin = true;
    qsizetype Actual = 0;
    QStringList Columnas;
    QHash<QString, int> ColumnaPorNombre; // keys upper-cased
    QVector<TFila> Filas;
    QHash<QString, std::shared_ptr<TIndice>> Indices; // by upper-cased key list
    QStringList UltimosCampos; // the key list of the last locate and its index
    TIndice* UltimoIndice = nullptr;
};
