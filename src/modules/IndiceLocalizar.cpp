/*
 * Packs a row's key columns into one integer where they fit, and otherwise into a tagged text. The
 * constructor builds the index once: rows already in ascending integer-key order are searched in
 * place, otherwise keys go to a sorted vector or a hash, each holding the first row of its key.
 * Buscar encodes the sought values by the same rules, so it looks only where a matching row would
 * be.
 */
#include "modules/IndiceLocalizar.h"

#include "texts/Variantes.h"

#include <algorithm>

namespace {

constexpr int BitsPorCampo = 21;

// Appends one field as the low 21 bits; three fields use 63 bits, so none is shifted out. Fields
// 1, 2, 3 give (1 << 42) + (2 << 21) + 3, and keys compare as their fields do, first to last. A
// missing, negative or too large number returns false and leaves the key as it was.
bool AgregarAClave(std::optional<qlonglong> n, quint64& clave)
{
    if (!n || *n < 0 || *n >= (1 << BitsPorCampo))
        return false;
    clave = (clave << BitsPorCampo) | static_cast<quint64>(*n);
    return true;
}

// The leading letter keeps kinds apart: integer 1 gives I1, real 1 gives R1.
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
    case TTipoDato::Texto:
        return u'T'
            + TextoDeBytes(QByteArrayView(bloque.get() + celda.Bytes.Inicio, celda.Largo), utf16);
    }
    return {};
}

} // namespace

TIndiceLocalizar::TIndiceLocalizar(const TFilasConsulta& filas, QVector<int> columnas)
    : Filas(filas)
    , Columnas(std::move(columnas))
    , Cantidad(filas.CantidadFilas())
{
    Construir();
}

std::optional<quint64> TIndiceLocalizar::ClaveEntera(qsizetype fila) const
{
    if (Columnas.size() > 3)
        return std::nullopt;
    quint64 clave = 0;
    for (const int columna : Columnas) {
        const TCelda& celda = Filas.Celda(fila, columna);
        if (celda.Tipo != TTipoDato::Entero || !AgregarAClave(celda.Entero, clave))
            return std::nullopt;
    }
    return clave;
}

QString TIndiceLocalizar::ClaveTexto(qsizetype fila) const
{
    QString clave;
    for (const int columna : Columnas) {
        const TCelda& celda = Filas.Celda(fila, columna);
        // Without the separator the texts "a", "Tb" and "aT", "b" would both read TaTTb.
        clave += ParteClave(celda, Filas.BloqueDe(celda), Filas.TextoUtf16) + u'\x1f';
    }
    return clave;
}

void TIndiceLocalizar::Construir()
{
    // A row whose key is the key of the row before is not its key's first row.
    FilasEnOrden = true;
    qsizetype primeras = 0;
    bool hayAnterior = false; // the row before has an integer key, `anterior`
    quint64 anterior = 0;
    for (qsizetype fila = 0; fila < Cantidad; ++fila) {
        const std::optional<quint64> entera = ClaveEntera(fila);
        FilasEnOrden = FilasEnOrden && entera && (!hayAnterior || anterior <= *entera);
        primeras += entera && !(hayAnterior && anterior == *entera) ? 1 : 0;
        hayAnterior = entera.has_value();
        anterior = entera.value_or(0);
    }
    if (FilasEnOrden)
        return;

    PorEnteros.reserve(static_cast<std::size_t>(primeras));
    // Forget the last row of the first pass, or row 0 could be taken for its repeat and dropped.
    hayAnterior = false;
    for (qsizetype fila = 0; fila < Cantidad; ++fila) {
        const std::optional<quint64> entera = ClaveEntera(fila);
        if (entera && !(hayAnterior && anterior == *entera))
            PorEnteros.emplace_back(*entera, fila);
        hayAnterior = entera.has_value();
        anterior = entera.value_or(0);
        if (entera)
            continue;
        const QString texto = ClaveTexto(fila);
        // A plain insert would replace the stored row with a later one.
        if (!PorTexto.contains(texto))
            PorTexto.insert(texto, fila);
    }
    const auto porClave = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(PorEnteros.begin(), PorEnteros.end(), porClave); // rows stay in order
    const auto mismaClave = [](const auto& a, const auto& b) { return a.first == b.first; };
    // Keys 7, 7, 5, 7 in rows 0 to 3 leave 7:0, 5:2, 7:3 above; sorted they are 5:2, 7:0, 7:3, and
    // unique keeps 5:2 and 7:0.
    PorEnteros.erase(
        std::unique(PorEnteros.begin(), PorEnteros.end(), mismaClave), PorEnteros.end());
}

std::optional<qsizetype> TIndiceLocalizar::Buscar(const QVariant* valores, qsizetype cantidad) const
{
    quint64 clave = 0;
    bool entera = cantidad <= 3;
    for (qsizetype i = 0; entera && i < cantidad; ++i)
        entera = AgregarAClave(EnteroDeVariante(valores[i]), clave);
    // A key that packs is never put in the text hash, so a miss here is final.
    if (entera)
        return BuscarEntera(clave);

    QString texto;
    TBloqueMemoria bloque;
    for (qsizetype i = 0; i < cantidad; ++i) {
        const TCelda celda = CeldaDeVariante(valores[i], bloque);
        texto += ParteClave(celda, bloque, true) + u'\x1f';
    }
    const auto hallada = PorTexto.constFind(texto);
    if (hallada == PorTexto.constEnd())
        return std::nullopt;
    return hallada.value();
}

std::optional<qsizetype> TIndiceLocalizar::BuscarEntera(quint64 clave) const
{
    if (FilasEnOrden)
        return BuscarEnFilas(clave);
    const auto hallada = std::lower_bound(PorEnteros.begin(), PorEnteros.end(), clave,
        [](const auto& entrada, quint64 buscada) { return entrada.first < buscada; });
    if (hallada == PorEnteros.end() || hallada->first != clave)
        return std::nullopt;
    return hallada->second;
}

// Lower bound over the rows themselves, valid only with FilasEnOrden, which guarantees that
// ClaveEntera has a value to dereference. Seeking 5 in rows with keys 5, 5, 7 narrows to row 0,
// the first duplicate.
std::optional<qsizetype> TIndiceLocalizar::BuscarEnFilas(quint64 clave) const
{
    qsizetype desde = 0;
    qsizetype hasta = Cantidad;
    while (desde < hasta) {
        const qsizetype medio = desde + (hasta - desde) / 2;
        if (*ClaveEntera(medio) < clave)
            desde = medio + 1;
        else
            hasta = medio;
    }
    if (desde == Cantidad || ClaveEntera(desde) != clave)
        return std::nullopt;
    return desde;
}
