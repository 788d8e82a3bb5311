#pragma once

#include "modules/Valor.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <initializer_list>

class TConsultaModulo;

enum class TFormatoBiblia : quint8 {
    fbESword8 = 0, // Jet database
    fbESword9 = 1, // SQLite 3 database
};

// Cursor over one query of a module that hides the module's format. Callers always write
// field names and SQL as for e-Sword 8 ("Book ID", "[Book ID]"); the cursor adapts them to
// the e-Sword 9 column "Book".
class TBibliaConectada {
public:
    void FijarFormato(TFormatoBiblia formato);
    TFormatoBiblia FormatoActual() const { return Formato; }
    void FijarConsulta(TConsultaModulo* consulta);

    // The cursor's one value holder, now holding the field of the current row; the next
    // call overwrites it.
    TValor& Campo(const QString& nombre);
    // Key names separated by ";", values in the same order; exact match only.
    bool Localizar(const QString& campos, std::initializer_list<QVariant> valores);
    bool Localizar(const QString& campos, const QVariantList& valores);
    bool Localizar(const QString& campos, const QVariant& valor);

    void Abrir();
    void Cerrar();
    // Replacing the SQL closes the query; Abrir runs the new text.
    void FijarSQL(const QStringList& lineas);
    const QStringList& SQL() const { return TextoSQL; }

    bool FinDeDatos() const;
    bool Siguiente();
    bool Anterior();
    bool Ultimo();

private:
    void SQLCambiado();
    TConsultaModulo& Consulta() const;
    QString AdaptarNombre(const QString& nombre) const;

    // The run reads the same few fields row after row: their columns are kept until the
    // query opens again.
    struct TCampoConocido {
        QString Nombre;
        int Columna;
    };
    QVector<TCampoConocido> CamposConocidos;
    const TConsultaModulo* ConsultaDeCampos = nullptr;
    quint64 GeneracionDeCampos = 0;
    int ColumnaDe(const QString& nombre);
    bool Localizar(const QString& campos, const QVariant* valores, qsizetype cantidad);

    // The run locates with the same few key lists row after row: keep the last one parsed.
    QString UltimaListaClaves;
    QStringList UltimosCampos;

    TValor Valor;
    TFormatoBiblia Formato = TFormatoBiblia::fbESword8;
    TConsultaModulo* ConsultaActual = nullptr;
    QStringList TextoSQL;
};
