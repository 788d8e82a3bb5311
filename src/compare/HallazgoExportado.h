#pragma once

#include "compare/DiferenciasPalabras.h"
#include "compare/EjecucionComparacion.h"
#include "compare/TotalesHallazgos.h"
#include "compare/VistaVersiculo.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <memory>
#include <optional>

// What an export tells of a run besides its findings.
struct TEncabezadoExportacion {
    const TResultadoComparacion& Resultado;
    // The module chosen as the origin and the one compared against: path, abbreviation and
    // description (its rows unused).
    std::array<QString, 2> Rutas;
    std::array<TLadoVersiculo, 2> Modulos;
    QStringList LineasIniciales; // the report's lines before its first finding
    QStringList LineasFinales; // and after its last
};

// One finding with its texts, as the verse view shows them: for one verse, the row the finding
// is about and its partner on the other side; for a book, a chapter or a run of verses, every
// row as "chapter:verse text", one a line.
struct THallazgoExportado {
    const THallazgo& Hallazgo;
    QStringView Linea; // its line in the report
    QString NombreLibro;
    // No text: the module lacks the verse (or chapter, or book).
    std::optional<QString> TextoOrigen; // of the module that was the origin of its pass
    std::optional<QString> TextoComparar;
    // The words of one verse that only one side has, when both sides hold it and the texts
    // are not too long to mark.
    std::optional<QVector<TTramo>> Tramos;
};

// The fields of a finding that the CSV table and the JSON document both hold, in order.
inline constexpr std::array<const char*, 9> CamposHallazgo = { "pasada", "tipo", "libro",
    "nombre_libro", "capitulo", "versiculo", "porcentaje", "texto_origen", "texto_comparar" };
// A kind's name in those files, fixed whatever the language file says: "distinto", ...
QLatin1StringView ClaveTipoHallazgo(TTipoHallazgo tipo);
// "12.50", or none for a kind without a percentage.
std::optional<QString> PorcentajeExportado(const THallazgo& hallazgo);

// Writes one format, piece by piece.
class IEscritorExportacion {
public:
    virtual ~IEscritorExportacion() = default;
    virtual void Comenzar(const TEncabezadoExportacion& encabezado) = 0;
    virtual void Agregar(const THallazgoExportado& hallazgo) = 0;
    virtual void Terminar(const TEncabezadoExportacion& encabezado) = 0;
};

using TEscrituraExportacion = std::function<void(QStringView)>;
std::unique_ptr<IEscritorExportacion> EscritorHtml(const TEscrituraExportacion& escribir);
std::unique_ptr<IEscritorExportacion> EscritorCsv(const TEscrituraExportacion& escribir);
std::unique_ptr<IEscritorExportacion> EscritorJson(const TEscrituraExportacion& escribir);
