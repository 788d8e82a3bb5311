#pragma once

#include "modules/FilasConsulta.h"
#include "modules/PosicionFilas.h"
#include "modules/Valor.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class TFuenteModulo;
struct TLecturaConsulta;
class TIndiceLocalizar;

// A read-only query over one module connection. When it opens, its rows are read into
// memory once; the cursor then walks them. Finding a row by key values uses an index built
// on first use for each key list (see TIndiceLocalizar).
class TConsultaModulo {
public:
    TConsultaModulo();
    ~TConsultaModulo();

    void FijarFuente(TFuenteModulo* fuente);
    void FijarSQL(const QString& sql);

    // Runs the SQL; an error of the database passes on as ErrorBaseDatos.
    void Abrir();
    void Cerrar();
    bool Activa() const { return Abierta; }

    bool FinDeDatos() const;
    // Each reports whether another row became current.
    bool Siguiente();
    bool Anterior();
    bool Ultimo();

    // The value of a field of the current row, in two steps, so that callers reading one field
    // row after row look its column up once; field names match regardless of letter case.
    int Columna(const QString& nombre) const;
    void LeerValor(int columna, TValor& destino) const;
    // The rows read when the query opened; they outlive its closing.
    std::shared_ptr<const TFilasConsulta> Filas() const;

    // Makes the first row (in query order) whose fields equal the values current; false,
    // with the row unchanged, when no row matches.
    bool Localizar(const QStringList& campos, const QVariant* valores, qsizetype cantidad);

private:
    TIndiceLocalizar& IndicePara(const QStringList& campos);
    void VerificarAbierta() const;

    TFuenteModulo* Fuente = nullptr;
    QString TextoSQL;
    bool Abierta = false;
    TPosicionFilas Posicion;
    std::shared_ptr<TLecturaConsulta> Lectura;
    QHash<QString, int> ColumnaPorNombre; // keys upper-cased
};
