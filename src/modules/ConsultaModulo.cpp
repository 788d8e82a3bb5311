#include "modules/ConsultaModulo.h"

#include "modules/LecturaSqlite.h"
#include "texts/Errores.h"
#include "texts/Variantes.h"

#include <optional>

namespace {

// Integer keys of up to three fields (book, chapter, verse) pack into one number, which
// keeps a lookup as cheap as a step; anything else falls back to a text key.
// `valor(i)` gives the i-th value of the key.
template <typename Valor>
std::optional<quint64> ClaveEntera(qsizetype cantidad, Valor valor)
{
    if (cantidad > 3)
        return std::nullopt;
    quint64 clave = 0;
    for (qsizetype i = 0; i < cantidad; ++i) {
        const std::optional<qlonglong> n = EnteroDeVariante(valor(i));
        if (!n || *n < 0 || *n >= (1 << 21))
            return std::nullopt;
        clave = (clave << 21) | static_cast<quint64>(*n);
    }
    return clave;
}

template <typename Valor>
QString ClaveTexto(qsizetype cantidad, Valor valor)
{
    QString clave;
    for (qsizetype i = 0; i < cantidad; ++i) {
        const QVariant& v = valor(i);
        clave += v.isNull() ? QStringLiteral("\x01") : QString::number(v.typeId()) + u':' + v.toString();
        clave += u'\x1f';
    }
    return clave;
}

} // namespace

struct TConsultaModulo::TIndice {
    QVector<int> Columnas;
    QHash<quint64, qsizetype> PorEnteros;
    QHash<QString, qsizetype> PorTexto;
};

void TConsultaModulo::FijarConexion(const QString& nombreConexion)
{
    NombreConexion = nombreConexion;
}

void TConsultaModulo::FijarSQL(const QString& sql)
{
    TextoSQL = sql;
}

void TConsultaModulo::Abrir()
{
    Cerrar();
    const QSqlDatabase base = QSqlDatabase::database(NombreConexion, false);
    if (!base.isOpen())
        throw ErrorBaseDatos(QStringLiteral("Database connection is not open"));
    TResultadoSqlite resultado = LeerConsultaSqlite(base, TextoSQL);
    Columnas = std::move(resultado.Columnas);
    for (int i = 0; i < Columnas.size(); ++i)
        ColumnaPorNombre.insert(Columnas.at(i).toUpper(), i);
    Filas = std::move(resultado.Filas);
    Abierta = true;
    Actual = 0;
    Fin = Filas.isEmpty();
}

void TConsultaModulo::Cerrar()
{
    ++GeneracionActual;
    Abierta = false;
    Fin = true;
    Actual = 0;
    Columnas.clear();
    ColumnaPorNombre.clear();
    Filas.clear();
    Indices.clear();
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
    if (Actual + 1 < Filas.size()) {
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
    Fin = Filas.isEmpty();
}

void TConsultaModulo::Ultimo()
{
    VerificarAbierta();
    Actual = qMax<qsizetype>(0, Filas.size() - 1);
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

const QVariant& TConsultaModulo::Valor(int columna) const
{
    VerificarAbierta();
    if (Filas.isEmpty())
        throw ErrorBaseDatos(QStringLiteral("No current record"));
    return Filas.at(Actual).at(columna);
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
    const TIndice* indice = UltimoIndice;
    std::optional<qsizetype> encontrada;
    const auto valor = [&](qsizetype i) -> const QVariant& { return valores[i]; };
    if (const auto entera = ClaveEntera(cantidad, valor)) {
        const auto it = indice->PorEnteros.constFind(*entera);
        if (it != indice->PorEnteros.constEnd())
            encontrada = it.value();
    } else {
        const auto it = indice->PorTexto.constFind(ClaveTexto(cantidad, valor));
        if (it != indice->PorTexto.constEnd())
            encontrada = it.value();
    }
    if (!encontrada)
        return false;
    Actual = *encontrada;
    Fin = false;
    return true;
}

TConsultaModulo::TIndice& TConsultaModulo::IndicePara(const QStringList& campos)
{
    std::shared_ptr<TIndice>& indice = Indices[campos.join(u';').toUpper()];
    if (indice)
        return *indice;
    indice = std::make_shared<TIndice>();
    for (const QString& campo : campos)
        indice->Columnas.append(Columna(campo));
    indice->PorEnteros.reserve(Filas.size());
    // From the last row up: a key's entry ends up at its first row, the one locate must give.
    for (qsizetype fila = Filas.size() - 1; fila >= 0; --fila) {
        const auto valor = [&](qsizetype i) -> const QVariant& {
            return Filas.at(fila).at(indice->Columnas.at(i));
        };
        if (const auto entera = ClaveEntera(campos.size(), valor))
            indice->PorEnteros.insert(*entera, fila);
        else
            indice->PorTexto.insert(ClaveTexto(campos.size(), valor), fila);
    }
    return *indice;
}

void TConsultaModulo::VerificarAbierta() const
{
    if (!Abierta)
        throw ErrorBaseDatos(QStringLiteral("Dataset not in browse mode: the query is closed"));
}
