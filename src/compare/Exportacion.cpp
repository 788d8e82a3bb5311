/*
 * Turns the result of a comparison into an exported document, sent piece by piece to a callback.
 * The header is built once from the modules and the report lines around the findings; then the
 * chosen writer gets Comenzar, one Agregar for each finding in the result's order, and Terminar.
 * The loop that gathers the verse texts is the same for the three formats, which differ only in
 * the writer behind the common interface. The small functions between them hold the names,
 * extensions and keys that the formats and their callers share.
 */
#include "compare/Exportacion.h"

#include "compare/FormatoRegional.h"
#include "compare/HallazgoExportado.h"
#include "compare/InformeComparacion.h"

#include <algorithm>

namespace {

// One verse: the row the finding is about; more: each row with its place, one a line.
std::optional<QString> TextoFilas(const QVector<TFilaVersiculo>& filas, bool unVersiculo,
    qsizetype fila)
{
    // No rows gives no value, which is not the same as an empty string: that one is a row whose
    // text is blank, and the HTML page words the two differently. The clamp below also needs at
    // least one row.
    if (filas.isEmpty())
        return std::nullopt;
    // A place past the end gives the last row: with 2 rows, place 3 is read as 1.
    if (unVersiculo)
        return filas.at(std::clamp<qsizetype>(fila, 0, filas.size() - 1)).Texto;
    QStringList lineas;
    // The text is put in last, since a later arg() would replace a sequence such as %1 inside the
    // verse itself.
    for (const TFilaVersiculo& f : filas)
        lineas.append(QStringLiteral("%1:%2 %3").arg(f.Capitulo).arg(f.Versiculo).arg(f.Texto));
    return lineas.join(u'\n');
}

std::unique_ptr<IEscritorExportacion> Escritor(
    TFormatoExportacion formato, const TEscrituraExportacion& escribir)
{
    switch (formato) {
    case TFormatoExportacion::Html:
        return EscritorHtml(escribir);
    case TFormatoExportacion::Csv:
        return EscritorCsv(escribir);
    case TFormatoExportacion::Json:
        // Leaves the switch for the return below it, so the function returns a writer on every
        // path without a default case.
        break;
    }
    return EscritorJson(escribir);
}

TEncabezadoExportacion Encabezado(TCompararBiblias& biblias,
    const TResultadoComparacion& resultado, const TLineasInforme& lineas)
{
    TEncabezadoExportacion encabezado { resultado, { biblias.RutaOrigen(), biblias.RutaComparar() },
        LadosModulos(biblias), {}, {} };
    const QVector<THallazgo>& hallazgos = resultado.Hallazgos;
    const qsizetype primera = hallazgos.isEmpty() ? lineas.Cantidad() : hallazgos.first().Linea;
    const qsizetype ultima = hallazgos.isEmpty() ? lineas.Cantidad() : hallazgos.last().Linea;
    for (qsizetype i = 0; i < lineas.Cantidad(); ++i) {
        if (i < primera)
            encabezado.LineasIniciales.append(lineas.Linea(i).toString());
        else if (i > ultima)
            encabezado.LineasFinales.append(lineas.Linea(i).toString());
    }
    return encabezado;
}

} // namespace

std::optional<TFormatoExportacion> FormatoExportacion(const QString& nombre)
{
    const QString minusculas = nombre.toLower();
    if (minusculas == u"html" || minusculas == u"htm")
        return TFormatoExportacion::Html;
    if (minusculas == u"csv")
        return TFormatoExportacion::Csv;
    if (minusculas == u"json")
        return TFormatoExportacion::Json;
    return std::nullopt;
}

// Each extension returned here is also a name that FormatoExportacion accepts.
QString ExtensionExportacion(TFormatoExportacion formato)
{
    switch (formato) {
    case TFormatoExportacion::Html:
        return QStringLiteral("html");
    case TFormatoExportacion::Csv:
        return QStringLiteral("csv");
    case TFormatoExportacion::Json:
        break;
    }
    return QStringLiteral("json");
}

// These keys go into exported data, so changing one changes what a program reading the file has to
// look for. The literals outlive the call, which keeps the returned view valid.
QLatin1StringView ClaveTipoHallazgo(TTipoHallazgo tipo)
{
    switch (tipo) {
    case TTipoHallazgo::LibroInexistente:
        return QLatin1StringView("libro_inexistente");
    case TTipoHallazgo::CapituloInexistente:
        return QLatin1StringView("capitulo_inexistente");
    case TTipoHallazgo::VersiculoInexistente:
        return QLatin1StringView("versiculo_inexistente");
    case TTipoHallazgo::VersiculoDuplicado:
        return QLatin1StringView("duplicado");
    case TTipoHallazgo::VersiculoEnBlanco:
        return QLatin1StringView("en_blanco");
    case TTipoHallazgo::VersiculoDistinto:
        return QLatin1StringView("distinto");
    case TTipoHallazgo::DistintoEnPorcentaje:
        return QLatin1StringView("distinto_en_porcentaje");
    case TTipoHallazgo::VersiculoDesplazado:
        break;
    }
    return QLatin1StringView("desplazado");
}

// Other kinds of finding give no value, so that their default percentage of 0 is not taken for a
// measured one.
std::optional<QString> PorcentajeExportado(const THallazgo& hallazgo)
{
    if (hallazgo.Tipo != TTipoHallazgo::DistintoEnPorcentaje)
        return std::nullopt;
    return FormatoRegional::Porcentaje(hallazgo.Porcentaje, TFormatoRegional {});
}

void ExportarInforme(TFormatoExportacion formato, TCompararBiblias& biblias,
    TLecturaVersiculos& lectura, const TResultadoComparacion& resultado,
    const TLineasInforme& lineas, const std::function<void(QStringView)>& escribir)
{
    ComprobarMismasBiblias(biblias, resultado);
    // Has to stay alive until Terminar returns: the HTML writer keeps a pointer to it between
    // calls.
    const TEncabezadoExportacion encabezado = Encabezado(biblias, resultado, lineas);
    const std::unique_ptr<IEscritorExportacion> escritor = Escritor(formato, escribir);
    escritor->Comenzar(encabezado);
    for (const THallazgo& hallazgo : resultado.Hallazgos) {
        const auto [origen, comparar] = FilasHallazgo(lectura, resultado, hallazgo);
        const bool unVersiculo = EsDeUnVersiculo(hallazgo);
        // the finding is about a row of the module walked in its pass; its partner faces it
        const qsizetype fila = hallazgo.Fila;
        // When a side has no rows its place does not matter, as TextoFilas returns before using
        // it.
        THallazgoExportado exportado { hallazgo, lineas.Linea(hallazgo.Linea),
            NombreLibro(resultado.OrigenConApocrifos, hallazgo.Libro),
            TextoFilas(origen, unVersiculo, fila),
            TextoFilas(comparar, unVersiculo, FilaPareja(fila, comparar.size())),
            std::nullopt };
        // Words are compared only for a single verse present on both sides, with the ignore option
        // the run itself used; otherwise Tramos stays without a value and the writer shows plain
        // text.
        if (unVersiculo && exportado.TextoOrigen && exportado.TextoComparar)
            exportado.Tramos = DiferenciasPalabras(
                *exportado.TextoOrigen, *exportado.TextoComparar, resultado.Opciones.Ignorar);
        escritor->Agregar(exportado);
    }
    escritor->Terminar(encabezado);
}
