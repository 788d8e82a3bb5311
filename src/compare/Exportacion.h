#pragma once

#include "compare/EjecucionComparacion.h"
#include "compare/LecturaVersiculos.h"
#include "compare/LineasInforme.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// The files a report is exported to with the verse texts, each in UTF-8: one HTML page to read
// and print, a CSV table and a JSON document for other programs.
enum class TFormatoExportacion : quint8 { Html, Csv, Json };

// The format named "html", "csv" or "json", in any letter case ("htm" too, as a file's
// extension says it); none for any other name.
std::optional<TFormatoExportacion> FormatoExportacion(const QString& nombre);
// "html", "csv" or "json".
QString ExtensionExportacion(TFormatoExportacion formato);

// Writes the export of a run's report in pieces of text, line ends included, to `escribir`.
// The texts are those the verse view shows: the rows of each finding read back from the slots
// as the run compared them. Raises ErrorQuelvaro when the slots no longer hold the modules the
// run compared, before anything is written.
void ExportarInforme(TFormatoExportacion formato, TCompararBiblias& biblias,
    TLecturaVersiculos& lectura, const TResultadoComparacion& resultado,
    const TLineasInforme& lineas, const std::function<void(QStringView)>& escribir);
