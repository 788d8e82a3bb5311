#include "modules/ConsultaModulo.h"

#include "modules/LecturaSqlite.h"
#include "texts/Errores.h"
#include "texts/Variantes.h"

#include <QSqlDatabase>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Integer keys of up to three fields (book, chapter, verse) pack into one number, which
// keeps a lookup as cheap as a step; anything else falls back to a text key.
constexpr int BitsPorCampo = 21;

bool EnteroDeClave(std::optional<qlonglong> n, quint64& clave)
{
    if (!n || *n < 0 || *n >= (1 << BitsPorCampo))
        return false;
    clave = (clave << BitsPorCampo) | static_cast<quint64>(*n);
    return true;
}

std::optional<quint64> ClaveEntera(const QVariant* valores, qsizetype cantidad)
{
    if (cantidad > 3)
        return std::nullopt;
    quint64 clave = 0;
    for (qsizetype i = 0; i < cantidad; ++i) {
        if (!EnteroDeClave(EnteroDeVariante(valores[i]), clave))
            return std::nullopt;
    }
    return clave;
}

// One value of a text key; values of different kinds never give the same text.
QString ParteClave(const TCelda& celda, const TBloqueMemoria& bloque, bool utf16)
{
    switch (celda.Tipo) {
    case TTipoDato::Nulo:
        return QStringLiteral("N");
    case TTipoDato::Entero:
        return u'I' + QString::number(celda.Entero);
    case TTipoDato::Booleano:
        return u'B' + QString::number(celda.Entero);
    case TTipoDato::Real:
        return u'R' + QString::number(celda.Real, 'g', 17);
    case TTipoDato::Blob:
        return u'X'
            + QString::fromLatin1(
                QByteArray(bloque.get() + celda.Bytes.Inicio, celda.Largo).toHex());
    case TTipoDato::Texto: {
        const QByteArrayView texto(bloque.get() + celda.Bytes.Inicio, celda.Largo);
        return u'T'
            + (utf16 ? QString(reinterpret_cast<const QChar*>(texto.data()), texto.size() / 2)
                     : QString::fromUtf8(texto));
    }
    }
    return {};
}

QString ClaveTexto(const QVariant* valores, qsizetype cantidad)
{
    QString clave;
    TBloqueMemoria bloque;
    for (qsizetype i = 0; i < cantidad; ++i) {
        const TCelda celda = CeldaDeVariante(valores[i], bloque);
        clave += ParteClave(celda, bloque, true) + u'\x1f';
    }
    return clave;
}

} // namespace

struct TIndiceLocalizar {
    // Integer keys, each with its first row, ascending by key.
    std::vector<std::pair<quint64, qsizetype>> PorEnteros;
    QHash<QString, qsizetype> PorTexto;
    // Where the last integer key was found: a walk in key order asks for the next one.
    mutable std::size_t Pista = 0;

    std::optional<qsizetype> BuscarEntera(quint64 clave) const
    {
        for (std::size_t cerca = Pista; cerca < PorEnteros.size() && cerca <= Pista + 1; ++cerca) {
            if (PorEnteros[cerca].first == clave) {
                Pista = cerca;
                return PorEnteros[cerca].second;
            }
        }
        const auto hallada = std::lower_bound(PorEnteros.begin(), PorEnteros.end(), clave,
            [](const auto& entrada, quint64 buscada) { return entrada.first < buscada; });
        if (hallada == PorEnteros.end() || hallada->first != clave)
            return std::nullopt;
        Pista = static_cast<std::size_t>(hallada - PorEnteros.begin());
        return hallada->second;
    }
};

struct TLecturaConsulta {
    TFilasConsulta Filas;
    QHash<QString, std::shared_ptr<TIndiceLocalizar>> Indices; // by upper-cased key list
};

TConsultaModulo::TConsultaModulo() = default;
TConsultaModulo::~TConsultaModulo() = default;

void TConsultaModulo::FijarConexion(const QString& nombreConexion)
{
    NombreConexion = nombreConexion;
}

void TConsultaModulo::FijarSQL(const QString& sql)
{
    TextoSQL = sql;
}

void TConsultaModulo::FijarFuente(const QString& fuente)
{
    Fuente = fuente;
}

void TConsultaModulo::CompartirLecturas(TLecturasCompartidas* lecturas)
{
    Compartidas = lecturas;
}

void TConsultaModulo::Abrir()
{
    Cerrar();
    const QSqlDatabase base = QSqlDatabase::database(NombreConexion, false);
    if (!base.isOpen())
        throw ErrorBaseDatos(QStringLiteral("Database connection is not open"));
    const bool compartir = Compartidas && !Fuente.isEmpty();
    const QString clave = compartir ? Fuente + u'\n' + TextoSQL : QString();
    if (compartir)
        Lectura = Compartidas->PorFuenteYSql.value(clave);
    if (!Lectura) {
        Lectura = std::make_shared<TLecturaConsulta>();
        Lectura->Filas = LeerConsultaSqlite(base, TextoSQL);
        if (compartir)
            Compartidas->PorFuenteYSql.insert(clave, Lectura);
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
    const TIndiceLocalizar* indice = UltimoIndice;
    std::optional<qsizetype> encontrada;
    if (const auto entera = ClaveEntera(valores, cantidad)) {
        encontrada = indice->BuscarEntera(*entera);
    } else {
        const auto it = indice->PorTexto.constFind(ClaveTexto(valores, cantidad));
        if (it != indice->PorTexto.constEnd())
            encontrada = it.value();
    }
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
    const TFilasConsulta& filas = Lectura->Filas;
    const qsizetype cantidad = filas.CantidadFilas();
    const auto claveEntera = [&](qsizetype fila) -> std::optional<quint64> {
        quint64 clave = 0;
        if (columnas.size() > 3)
            return std::nullopt;
        for (const int columna : std::as_const(columnas)) {
            const TCelda& celda = filas.Celda(fila, columna);
            if (celda.Tipo != TTipoDato::Entero || !EnteroDeClave(celda.Entero, clave))
                return std::nullopt;
        }
        return clave;
    };
    const auto claveTexto = [&](qsizetype fila) {
        QString clave;
        for (const int columna : std::as_const(columnas)) {
            const TCelda& celda = filas.Celda(fila, columna);
            clave += ParteClave(celda, filas.BloqueDe(celda), filas.TextoUtf16) + u'\x1f';
        }
        return clave;
    };

    // Rows usually come sorted by the key: a row that repeats the key of the row before is
    // not its first row, and the keys come out in order.
    auto nuevo = std::make_shared<TIndiceLocalizar>();
    auto& enteras = nuevo->PorEnteros;
    std::optional<quint64> anterior;
    for (qsizetype fila = 0; fila < cantidad; ++fila) {
        const std::optional<quint64> entera = claveEntera(fila);
        if (!entera) {
            const QString texto = claveTexto(fila);
            if (!nuevo->PorTexto.contains(texto))
                nuevo->PorTexto.insert(texto, fila);
        } else if (entera != anterior) {
            enteras.emplace_back(*entera, fila);
        }
        anterior = entera;
    }
    const auto porClave = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(enteras.begin(), enteras.end(), porClave))
        std::stable_sort(enteras.begin(), enteras.end(), porClave); // rows stay in order
    const auto mismaClave = [](const auto& a, const auto& b) { return a.first == b.first; };
    enteras.erase(std::unique(enteras.begin(), enteras.end(), mismaClave), enteras.end());
    indice = std::move(nuevo);
    return *indice;
}

void TConsultaModulo::VerificarAbierta() const
{
    if (!Abierta)
        throw ErrorBaseDatos(QStringLiteral("Dataset not in browse mode: the query is closed"));
}
