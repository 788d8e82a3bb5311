#pragma once

#include "modules/FilasConsulta.h"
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
    void LeerValor(int columna, TValor& destino) const;
    // Changes whenever the query opens or closes, and with it the columns.
    quint64 Generacion() const { return GeneracionActual; }

    // Makes the first row (in query order) whose fields equal the values current; false,
    // with the row unchanged, when no row matches.
    bool Localizar(const QStringList& campos, const QVariant* valores, qsizetype cantidad);

    qsizetype CantidadFilas() const { return NumeroFilas; }

private:
    TIndiceLocalizar& IndicePara(const QStringList& campos);
    void VerificarAbierta() const;

    TFuenteModulo* Fuente = nullptr;
    QString TextoSQL;
    bool Abierta = false;
    quint64 GeneracionActual = 0;
    bool Fin = true;
    qsizetype Actual = 0;
    qsizetype NumeroFilas = 0;
    std::shared_ptr<TLecturaConsulta> Lectura;
    QHash<QString, int> ColumnaPorNombre; // keys upper-cased
    QStringList UltimosCampos; // the key list of the last locate and its index
    TIndiceLocalizar* UltimoIndice = nullptr;
};
