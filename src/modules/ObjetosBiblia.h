#pragma once

#include "modules/FilasConsulta.h"
#include "modules/Valor.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>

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
    void FijarFormato(TFormatoBiblia formato) { Formato = formato; }
    TFormatoBiblia FormatoActual() const { return Formato; }
    void FijarConsulta(TConsultaModulo* consulta) { ConsultaActual = consulta; }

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

    bool FinDeDatos() const;
    // Each reports whether another row became current.
    bool Siguiente();
    bool Anterior();
    bool Ultimo();

    // For reading the open query row by row without names: the column of a field, and the
    // rows themselves, which stay valid after the query closes.
    int Columna(const QString& nombre) const;
    std::shared_ptr<const TFilasConsulta> Filas() const;

private:
    TConsultaModulo& Consulta() const;
    QString AdaptarNombre(const QString& nombre) const;
    bool Localizar(const QString& campos, const QVariant* valores, qsizetype cantidad);

    TValor Valor;
    TFormatoBiblia Formato = TFormatoBiblia::fbESword8;
    TConsultaModulo* ConsultaActual = nullptr;
    QStringList TextoSQL;
};
