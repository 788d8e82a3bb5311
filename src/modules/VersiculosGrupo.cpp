#include "modules/VersiculosGrupo.h"

#include "modules/LecturaModulo.h"
#include "modules/ObjetosBiblia.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// Whether the first `partes` numbers of a key come before, or are, those of another.
bool Antes(const std::array<qint64, 3>& a, const std::array<qint64, 3>& b, int partes)
{
    return std::lexicographical_compare(a.begin(), a.begin() + partes, b.begin(), b.begin() + partes);
}

bool Igual(const std::array<qint64, 3>& a, const std::array<qint64, 3>& b, int partes)
{
    return std::equal(a.begin(), a.begin() + partes, b.begin());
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
    std::vector<TClave> claves;
    claves.reserve(cantidad);
    for (qsizetype fila = 0; fila < cantidad; ++fila)
        claves.push_back(Clave(fila));
    if (std::is_sorted(claves.begin(), claves.end()))
        return;
    Orden.resize(cantidad);
    std::iota(Orden.begin(), Orden.end(), qsizetype(0));
    std::stable_sort(Orden.begin(), Orden.end(),
        [&claves](qsizetype a, qsizetype b) { return claves[a] < claves[b]; });
}

TDato TVersiculosGrupo::Dato(int columna) const
{
    return DatoDeFilas(*Filas, FilaActual(), columna);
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
    const QString fila
        = FilaEnMensaje(*Filas, FilaActual(), { ColumnaLibro, ColumnaCapitulo, ColumnaVersiculo });
    throw ErrorLecturaModulo(Ruta,
        RazonDato(QStringLiteral("Bible"), Filas->Columnas.at(columna), fila, error.mensaje()));
}

TVersiculosGrupo::TClave TVersiculosGrupo::Clave(qsizetype fila) const
{
    TClave clave;
    clave.fill(std::numeric_limits<qint64>::min());
    int parte = 0;
    for (const int columna : { ColumnaLibro, ColumnaCapitulo, ColumnaVersiculo }) {
        const TCelda& celda = Filas->Celda(fila, columna);
        std::optional<qint32> numero;
        if (celda.Tipo == TTipoDato::Entero && celda.Entero == static_cast<qint32>(celda.Entero))
            numero = static_cast<qint32>(celda.Entero);
        else
            numero = DatoDeFilas(*Filas, fila, columna).EnteroConvertible();
        if (!numero)
            break;
        clave[parte++] = *numero;
    }
    return clave;
}

bool TVersiculosGrupo::Localizar(const TNumeros& numeros, int partes)
{
    const std::optional<qsizetype> lugar
        = Buscar({ numeros[0], numeros[1], numeros[2] }, partes);
    if (!lugar)
        return false;
    Posicion.Ir(*lugar);
    return true;
}

bool TVersiculosGrupo::EsPrimero(qsizetype lugar, const TClave& buscada, int partes) const
{
    return Igual(Clave(Fila(lugar)), buscada, partes)
        && (lugar == 0 || !Igual(Clave(Fila(lugar - 1)), buscada, partes));
}

std::optional<qsizetype> TVersiculosGrupo::Buscar(const TClave& buscada, int partes) const
{
    // A walk asks for the place at the cursor or the one after it.
    const qsizetype cantidad = Posicion.Filas();
    const qsizetype actual = Posicion.Actual();
    for (qsizetype cerca = actual; cerca <= actual + 1 && cerca < cantidad; ++cerca) {
        if (EsPrimero(cerca, buscada, partes))
            return cerca;
    }
    qsizetype desde = 0;
    qsizetype hasta = cantidad;
    while (desde < hasta) {
        const qsizetype medio = desde + (hasta - desde) / 2;
        if (Antes(Clave(Fila(medio)), buscada, partes))
            desde = medio + 1;
        else
            hasta = medio;
    }
    if (desde == cantidad || !Igual(Clave(Fila(desde)), buscada, partes))
        return std::nullopt;
    return desde;
}
