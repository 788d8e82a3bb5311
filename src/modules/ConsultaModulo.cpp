/*
 * Runs a query's SQL and walks the resulting rows in memory. Abrir first asks the source for a
 * reading already kept under the same SQL text, and otherwise reads the rows and leaves them
 * there, so queries with equal text can share rows and search indexes. The cursor and the column
 * map belong to each query alone. The source and SQL must be set before Abrir, and reading or
 * moving while closed raises ErrorBaseDatos.
 */
#include "modules/ConsultaModulo.h"

#include "modules/FuenteModulo.h"
#include "modules/IndiceLocalizar.h"
#include "modules/LecturaSqlite.h"
#include "texts/Errores.h"

#include <optional>

// Rows and the indexes built over them stay together, so an index made for one query serves the
// others that share the reading.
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
    // Takes effect at the next Abrir; rows already open stay those of the earlier text.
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
        // Kept only once the read has succeeded, so a failed query is run again at the next Abrir.
        Fuente->GuardarLectura(TextoSQL, Lectura);
    }
    const QStringList& columnas = Lectura->Filas.Columnas;
    for (int i = 0; i < columnas.size(); ++i)
        ColumnaPorNombre.insert(columnas.at(i).toUpper(), i);
    Posicion = TPosicionFilas(Lectura->Filas.CantidadFilas());
    // Set last: an error earlier in the open leaves the query closed.
    Abierta = true;
}

void TConsultaModulo::Cerrar()
{
    Abierta = false;
    Posicion = TPosicionFilas();
    Lectura.reset();
    ColumnaPorNombre.clear();
}

bool TConsultaModulo::FinDeDatos() const
{
    VerificarAbierta();
    return Posicion.FinDeDatos();
}

bool TConsultaModulo::Siguiente()
{
    VerificarAbierta();
    return Posicion.Siguiente();
}

bool TConsultaModulo::Anterior()
{
    VerificarAbierta();
    return Posicion.Anterior();
}

bool TConsultaModulo::Ultimo()
{
    VerificarAbierta();
    return Posicion.Ultimo();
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
    if (Posicion.Filas() == 0)
        throw ErrorBaseDatos(QStringLiteral("No current record"));
    const TFilasConsulta& filas = Lectura->Filas;
    const TCelda& celda = filas.Celda(Posicion.Actual(), columna);
    destino.Fijar(celda, filas.BloqueDe(celda), filas.TextoUtf16);
}

std::shared_ptr<const TFilasConsulta> TConsultaModulo::Filas() const
{
    VerificarAbierta();
    // Points at the rows but shares ownership of the whole reading, which is why they survive
    // Cerrar.
    return std::shared_ptr<const TFilasConsulta>(Lectura, &Lectura->Filas);
}

bool TConsultaModulo::Localizar(const QStringList& campos, const QVariant* valores,
                                qsizetype cantidad)
{
    VerificarAbierta();
    if (campos.size() != cantidad)
        throw ErrorBaseDatos(
            QStringLiteral("Locate: %1 fields but %2 values").arg(campos.size()).arg(cantidad));
    const std::optional<qsizetype> encontrada = IndicePara(campos).Buscar(valores, cantidad);
    if (!encontrada)
        return false;
    Posicion.Ir(*encontrada);
    return true;
}

TIndiceLocalizar& TConsultaModulo::IndicePara(const QStringList& campos)
{
    // The fields' order is part of the key: Book, Chapter gives "BOOK;CHAPTER", and the reverse
    // order gets an index of its own. If Columna raises below, the entry stays null and the next
    // call tries to build it again.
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
