#include "modules/VersiculosGrupo.h"

#include "modules/LecturaModulo.h"
#include "modules/ObjetosBiblia.h"

#include <algorithm>
#include <limits>

namespace {

// The first `partes` numbers of a key, the others 0.
std::array<qint32, 3> Prefijo(const std::array<qint32, 3>& numeros, int partes)
{
    std::array<qint32, 3> prefijo {};
    std::copy_n(numeros.begin(), partes, prefijo.begin());
    return prefijo;
}

} // namespace

TVersiculosGrupo::TVersiculosGrupo(const TBibliaConectada& cursor, QString ruta)
    : Ruta(std::move(ruta))
    , Filas(cursor.Filas())
    , ColumnaLibro(cursor.Columna(QStringLiteral("Book ID")))
    , ColumnaCapitulo(cursor.Columna(QStringLiteral("Chapter")))
    , ColumnaVersiculo(cursor.Columna(QStringLiteral("Verse")))
    , ColumnaTexto(cursor.Columna(QStringLiteral("Scripture")))
    , Posicion(Filas->CantidadFilas())
{
    const qsizetype cantidad = Posicion.Filas();
    TNumeros anterior { std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::min(),
        std::numeric_limits<qint32>::min() };
    for (qsizetype fila = 0; fila < cantidad && EnOrden; ++fila) {
        const TClave clave = Clave(fila);
        EnOrden = clave.Partes == 3 && clave.Numeros >= anterior;
        anterior = clave.Numeros;
    }
    if (EnOrden)
        return;
    for (qsizetype fila = 0; fila < cantidad; ++fila) {
        const TClave clave = Clave(fila);
        for (int partes = 1; partes <= clave.Partes; ++partes)
            PrimerasFilas[partes - 1].emplace_back(Prefijo(clave.Numeros, partes), fila);
    }
    const auto porClave = [](const auto& a, const auto& b) { return a.first < b.first; };
    const auto mismaClave = [](const auto& a, const auto& b) { return a.first == b.first; };
    for (auto& primeras : PrimerasFilas) {
        std::stable_sort(primeras.begin(), primeras.end(), porClave); // rows stay in order
        primeras.erase(std::unique(primeras.begin(), primeras.end(), mismaClave), primeras.end());
    }
}

TDato TVersiculosGrupo::Dato(int columna) const
{
    return DatoDeFilas(*Filas, Posicion.Actual(), columna);
}

qint32 TVersiculosGrupo::EnteroConvertido(int columna) const
{
    try {
        return Dato(columna).ComoEntero();
    } catch (const ErrorConversion& error) {
        FallaEnFila(columna, error);
    }
}

TDato TVersiculosGrupo::Texto() const
{
    const TDato texto = Dato(ColumnaTexto);
    try {
        texto.ComprobarTexto();
    } catch (const ErrorConversion& error) {
        FallaEnFila(ColumnaTexto, error);
    }
    return texto;
}

void TVersiculosGrupo::FallaEnFila(int columna, const ErrorQuelvaro& error) const
{
    const QString fila = FilaEnMensaje(
        *Filas, Posicion.Actual(), { ColumnaLibro, ColumnaCapitulo, ColumnaVersiculo });
    throw ErrorLecturaModulo(Ruta,
        RazonDato(QStringLiteral("Bible"), Filas->Columnas.at(columna), fila, error.mensaje()));
}

TVersiculosGrupo::TClave TVersiculosGrupo::Clave(qsizetype fila) const
{
    TClave clave;
    for (const int columna : { ColumnaLibro, ColumnaCapitulo, ColumnaVersiculo }) {
        const TCelda& celda = Filas->Celda(fila, columna);
        std::optional<qint32> numero;
        if (celda.Tipo == TTipoDato::Entero && celda.Entero == static_cast<qint32>(celda.Entero))
            numero = static_cast<qint32>(celda.Entero);
        else
            numero = DatoDeFilas(*Filas, fila, columna).EnteroConvertible();
        if (!numero)
            break;
        clave.Numeros[clave.Partes++] = *numero;
    }
    return clave;
}

bool TVersiculosGrupo::Localizar(const TNumeros& numeros, int partes)
{
    const std::optional<qsizetype> fila = Buscar(numeros, partes);
    if (!fila)
        return false;
    Posicion.Ir(*fila);
    return true;
}

bool TVersiculosGrupo::EsPrimera(qsizetype fila, const TNumeros& prefijo, int partes) const
{
    const auto tiene = [&](qsizetype f) {
        const TClave clave = Clave(f);
        return clave.Partes >= partes && Prefijo(clave.Numeros, partes) == prefijo;
    };
    return tiene(fila) && (fila == 0 || !tiene(fila - 1));
}

std::optional<qsizetype> TVersiculosGrupo::Buscar(const TNumeros& numeros, int partes) const
{
    const TNumeros prefijo = Prefijo(numeros, partes);
    if (!EnOrden) {
        const auto& primeras = PrimerasFilas[partes - 1];
        const auto hallada = std::lower_bound(primeras.begin(), primeras.end(), prefijo,
            [](const auto& entrada, const TNumeros& buscado) { return entrada.first < buscado; });
        if (hallada == primeras.end() || hallada->first != prefijo)
            return std::nullopt;
        return hallada->second;
    }
    // A walk in order asks for the row at the cursor or the one after it.
    const qsizetype cantidad = Posicion.Filas();
    const qsizetype actual = Posicion.Actual();
    for (qsizetype cerca = actual; cerca <= actual + 1 && cerca < cantidad; ++cerca) {
        if (EsPrimera(cerca, prefijo, partes))
            return cerca;
    }
    qsizetype desde = 0;
    qsizetype hasta = cantidad;
    while (desde < hasta) {
        const qsizetype medio = desde + (hasta - desde) / 2;
        if (Prefijo(Clave(medio).Numeros, partes) < prefijo)
            desde = medio + 1;
        else
            hasta = medio;
    }
    if (desde == cantidad || Prefijo(Clave(desde).Numeros, partes) != prefijo)
        return std::nullopt;
    return desde;
}
