#include "modules/ConsultaModulo.h"

#include "modules/FuenteModulo.h"
#include "modules/IndiceLocalizar.h"
#include "modules/LecturaSqlite.h"
#include "texts/Errores.h"

#include <optional>

struct TLecturaConsulta {
    TFilasConsulta Filas;
    QHash<QString, std::shared_ptr<TIndiceLocalizar>> Indices; // by upper-cased key list
};

TConsultaModulo::TConsultaModulo() = default;
TConsultaModulo::~TConsultaModulo() = default;

void TConsultaModulo::FijarFuente(TFuenteModulo* fuente)
{
    Fuente = fuente;
}

void TConsultaModulo::FijarSQL(const QString& sql)
{
    TextoSQL = sql;
}

void TConsultaModulo::Abrir()
{
    Cerrar();
    if (!Fuente || !Fuente->Base().Abierta())
        throw ErrorBaseDatos(QStringLiteral("Database connection is not open"));
    Lectura = Fuente->LecturaGuardada(TextoSQL);
    if (!Lectura) {
        Lectura = std::make_shared<TLecturaConsulta>();
        Lectura->Filas = LeerConsultaSqlite(Fuente->Base(), TextoSQL);
        Fuente->GuardarLectura(TextoSQL, Lectura);
    }
    const QStringList& columnas = Lectura->Filas.Columnas;
    for (int i = 0; i < columnas.size(); ++i)
        ColumnaPorNombre.insert(columnas.at(i).toUpper(), i);
    NumeroFilas = Lectura->Filas.CantidadFilas();
    Abierta = true;
    Actual = 0;
    Fin = NumeroFilas == 0;
}

void TConsultaModulo::Cerrar()
{
    ++GeneracionActual;
    Abierta = false;
    Fin = true;
    Actual = 0;
    Lectura.reset();
    NumeroFilas = 0;
    ColumnaPorNombre.clear();
    UltimoIndice = nullptr;
}

bool TConsultaModulo::FinDeDatos() const
{
    VerificarAbierta();
    return Fin;
}

void TConsultaModulo::Siguiente()
{
    VerificarAbierta();
    if (Actual + 1 < CantidadFilas()) {
        ++Actual;
        Fin = false;
    } else {
        Fin = true;
    }
}

void TConsultaModulo::Anterior()
{
    VerificarAbierta();
    if (Actual > 0)
        --Actual;
    Fin = CantidadFilas() == 0;
}

void TConsultaModulo::Ultimo()
{
    VerificarAbierta();
    Actual = qMax<qsizetype>(0, CantidadFilas() - 1);
    Fin = true;
}

int TConsultaModulo::Columna(const QString& nombre) const
{
    VerificarAbierta();
    const auto encontrada = ColumnaPorNombre.constFind(nombre.toUpper());
    if (encontrada == ColumnaPorNombre.constEnd())
        throw ErrorBaseDatos(QStringLiteral("Field '%1' not found").arg(nombre));
    return encontrada.value();
}

void TConsultaModulo::LeerValor(int columna, TValor& destino) const
{
    VerificarAbierta();
    if (NumeroFilas == 0)
        throw ErrorBaseDatos(QStringLiteral("No current record"));
    const TFilasConsulta& filas = Lectura->Filas;
    const TCelda& celda = filas.Celda(Actual, columna);
    destino.Fijar(celda, filas.BloqueDe(celda), filas.TextoUtf16);
}

bool TConsultaModulo::Localizar(const QStringList& campos, const QVariant* valores,
                                qsizetype cantidad)
{
    VerificarAbierta();
    if (campos.size() != cantidad)
        throw ErrorBaseDatos(
            QStringLiteral("Locate: %1 fields but %2 values").arg(campos.size()).arg(cantidad));
    if (!UltimoIndice || campos != UltimosCampos) {
        UltimoIndice = &IndicePara(campos);
        UltimosCampos = campos;
    }
    const std::optional<qsizetype> encontrada = UltimoIndice->Buscar(valores, cantidad);
    if (!encontrada)
        return false;
    Actual = *encontrada;
    Fin = false;
    return true;
}

TIndiceLocalizar& TConsultaModulo::IndicePara(const QStringList& campos)
{
    std::shared_ptr<TIndiceLocalizar>& indice = Lectura->Indices[campos.join(u';').toUpper()];
    if (indice)
        return *indice;
    QVector<int> columnas;
    for (const QString& campo : campos)
        columnas.append(Columna(campo));
    indice = std::make_shared<TIndiceLocalizar>(Lectura->Filas, std::move(columnas));
    return *indice;
}

void TConsultaModulo::VerificarAbierta() const
{
    if (!Abierta)
        throw ErrorBaseDatos(QStringLiteral("Dataset not in browse mode: the query is closed"));
}
