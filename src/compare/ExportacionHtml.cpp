// The report as one HTML page that needs no other file: its header lines, the counts of its
// findings, and each finding with the texts of both modules, the words only one of them has
// struck out (del) or underlined (ins), which a printer keeps without colours.
#include "compare/HallazgoExportado.h"

#include "compare/InformeComparacion.h"
#include "compare/TextoMostrado.h"
#include "compare/TotalesHallazgos.h"
#include "texts/Constantes.h"
#include "texts/Formato.h"

using Constantes::Msj;
using Constantes::Texto;

namespace {

// The class names here have to match those the writer puts on its cells and sections. The pre-wrap
// rule on td.texto keeps the line breaks of a text made of several verses, which a browser would
// otherwise fold into spaces.
const char* const Estilo = R"(<style>
body { font-family: sans-serif; margin: 1.5em; }
pre { white-space: pre-wrap; font-family: inherit; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 2px 6px; text-align: left; vertical-align: top; }
td.cuenta { text-align: right; }
th.grupo { background: #eee; }
section.hallazgo { margin: 1em 0; break-inside: avoid; page-break-inside: avoid; }
section.hallazgo h3 { font-size: 1em; margin: 0 0 0.3em; }
section.hallazgo table { width: 100%; table-layout: fixed; }
td.texto { white-space: pre-wrap; }
td.ausente, td.blanco { font-style: italic; color: #555; }
span.oculto { color: #7800a0; font-style: italic; }
del { background: #ffd7d7; text-decoration: line-through; }
ins { background: #d2fad2; text-decoration: underline; }
@media print { del, ins { print-color-adjust: exact; -webkit-print-color-adjust: exact; } }
</style>
)";

// A module's text, the characters a reader could not see as marks set apart in their own
// style from text that looks the same.
QString HtmlMostrado(QStringView texto)
{
    QString html;
    // Escaping goes piece by piece, because escaping the finished string would turn the span tags
    // into visible text.
    RecorrerMostrado(texto, [&](QStringView tramo, bool marca) {
        if (marca) {
            html += QStringLiteral("<span class=\"oculto\">");
            html += tramo;
            html += QStringLiteral("</span>");
        } else {
            html += tramo.toString().toHtmlEscaped();
        }
    });
    return html;
}

// Lines of the report in a block that keeps them as they stand; nothing for none.
QString Lineas(const QStringList& lineas)
{
    // Without this test an empty list would still leave an empty block on the page.
    if (lineas.isEmpty())
        return {};
    return QStringLiteral("<pre>") + lineas.join(u'\n').toHtmlEscaped()
        + QStringLiteral("</pre>\n");
}

// Builds the page in the order of the calls: Comenzar opens it and writes the totals, each Agregar
// writes one complete section, and Terminar closes the tags Comenzar left open. Comenzar has to
// come first, since the titles, the cells and the totals all read the header it stores.
class TEscritorHtml : public IEscritorExportacion {
public:
    explicit TEscritorHtml(const TEscrituraExportacion& escribir)
        : Escribir(escribir)
    {
    }

    void Comenzar(const TEncabezadoExportacion& encabezado) override
    {
        Encabezado = &encabezado;
        Escribir(QStringLiteral("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n"
                                "<meta charset=\"utf-8\">\n<title>")
            + Texto(Msj::TITULOINFORME).toHtmlEscaped() + QStringLiteral("</title>\n")
            + QString::fromUtf8(Estilo) + QStringLiteral("</head>\n<body>\n")
            + Lineas(encabezado.LineasIniciales));
        // The counts come from the whole result in the header, not from the findings passed to
        // Agregar, so they can stand above the first section.
        EscribirTotales();
        Escribir(QStringLiteral("<p class=\"leyenda\">")
            + Texto(Msj::LEYENDAEXPORTAR).toHtmlEscaped() + QStringLiteral("</p>\n"));
    }

    void Agregar(const THallazgoExportado& exportado) override
    {
        const int pasada = PasadaDe(exportado.Hallazgo);
        // Assigned, not appended, which drops the section of the previous finding.
        Seccion = QStringLiteral("<section class=\"hallazgo\">\n<h3>");
        Seccion += exportado.Linea.toString().toHtmlEscaped();
        Seccion += QStringLiteral("</h3>\n<table>\n<tr><th>");
        // the origin of the reverse pass is the module compared against
        Seccion += Titulo(pasada).toHtmlEscaped();
        Seccion += QStringLiteral("</th><th>");
        Seccion += Titulo(1 - pasada).toHtmlEscaped();
        Seccion += QStringLiteral("</th></tr>\n<tr>");
        // The left cell is the walked module in both passes, so struck-out words are always on the
        // left and underlined ones on the right. In pass 0 the cells belong to modules 0 and 1, in
        // the reverse pass to 1 and 0.
        AgregarLado(exportado, true, pasada);
        AgregarLado(exportado, false, 1 - pasada);
        Seccion += QStringLiteral("</tr>\n</table>\n</section>\n");
        Escribir(Seccion);
    }

    void Terminar(const TEncabezadoExportacion& encabezado) override
    {
        // After a run without findings LineasFinales is empty and only the closing tags are
        // written: its lines all went out at the top.
        Escribir(Lineas(encabezado.LineasFinales) + QStringLiteral("</body>\n</html>\n"));
    }

private:
    // "[RVA] Reina-Valera Antigua" of module 0 (the origin chosen) or 1.
    QString Titulo(int modulo) const
    {
        // The title is returned unescaped, so whoever puts it in the page has to escape it.
        const TLadoVersiculo& lado = Encabezado->Modulos.at(modulo);
        return Formatear(Texto(Msj::BIBLIAVERSICULO), { lado.Nombre, lado.Descripcion });
    }

    // Adds one cell to Seccion, by the first case that fits: no text, blank text, text without
    // word differences, text with them. The module number serves only to name the module that
    // lacks the verse.
    void AgregarLado(const THallazgoExportado& exportado, bool origen, int modulo)
    {
        const std::optional<QString>& texto
            = origen ? exportado.TextoOrigen : exportado.TextoComparar;
        const QString clase = origen ? QStringLiteral("origen") : QStringLiteral("comparar");
        // Has to be tested first, as the cases below read through the optional.
        if (!texto) {
            Seccion += QStringLiteral("<td class=\"texto %1 ausente\">").arg(clase);
            Seccion += Formatear(Texto(Msj::NOEXISTEEN), { Encabezado->Modulos.at(modulo).Nombre })
                           .toHtmlEscaped();
        } else if (texto->isEmpty()) {
            Seccion += QStringLiteral("<td class=\"texto %1 blanco\">").arg(clase);
            Seccion += Texto(Msj::VERSICULOENBLANCO).toHtmlEscaped();
        } else if (!exportado.Tramos) {
            Seccion += QStringLiteral("<td class=\"texto %1\">").arg(clase);
            Seccion += HtmlMostrado(*texto);
        } else {
            Seccion += QStringLiteral("<td class=\"texto %1\">").arg(clase);
            const QString marca = origen ? QStringLiteral("del") : QStringLiteral("ins");
            // One list of pieces serves both cells, and each cell skips those that belong only to
            // the other side. For "casa roja" against "casa verde", the left cell strikes out
            // "roja", the right one underlines "verde", and "casa" stands unmarked in both.
            for (const TTramo& tramo : *exportado.Tramos) {
                if (!(origen ? TramoDeAntes(tramo.Tipo) : TramoDeDespues(tramo.Tipo)))
                    continue;
                if (TramoMarcado(tramo.Tipo)) {
                    Seccion += u'<' + marca + u'>';
                    Seccion += HtmlMostrado(tramo.Texto);
                    Seccion += QStringLiteral("</") + marca + u'>';
                } else {
                    Seccion += HtmlMostrado(tramo.Texto);
                }
            }
        }
        Seccion += QStringLiteral("</td>");
    }

    void EscribirTotales()
    {
        const TResultadoComparacion& resultado = Encabezado->Resultado;
        // Follows the option, not the findings: a reverse pass that found nothing still gets its
        // column, filled with zeros.
        const int pasadas = resultado.Opciones.InvertirComparacion ? 2 : 1;
        const TTotalesHallazgos totales = ContarHallazgos(resultado.Hallazgos);
        QString html = QStringLiteral("<table class=\"totales\">\n<tr><th>")
            + Texto(Msj::COLUMNAHALLAZGOS).toHtmlEscaped() + QStringLiteral("</th>");
        // Each column is headed by the module searched in that pass, not the one walked: name 1
        // for pass 0, name 0 for the reverse pass.
        for (int pasada = 0; pasada < pasadas; ++pasada)
            html += QStringLiteral("<th>") + resultado.Nombres.at(1 - pasada).toHtmlEscaped()
                + QStringLiteral("</th>");
        html += QStringLiteral("</tr>\n");
        // Both helpers append to the same html string, so the order of their calls below is the
        // order of the table's rows.
        const auto fila = [&](const QString& nombre, const TTotalesHallazgos::TPorPasada& cuenta) {
            html += QStringLiteral("<tr><th>") + nombre.toHtmlEscaped() + QStringLiteral("</th>");
            for (int pasada = 0; pasada < pasadas; ++pasada)
                html += QStringLiteral("<td class=\"cuenta\">%1</td>").arg(cuenta.at(pasada));
            html += QStringLiteral("</tr>\n");
        };
        const auto grupo = [&](const QString& nombre) {
            // The heading spans the name column and one column for each pass: 2 for a single pass,
            // 3 with the reverse one.
            html += QStringLiteral("<tr><th class=\"grupo\" colspan=\"%1\">").arg(pasadas + 1)
                + nombre.toHtmlEscaped() + QStringLiteral("</th></tr>\n");
        };
        fila(Texto(Msj::TODOSLOSHALLAZGOS), totales.Todos);
        grupo(Texto(Msj::PORTIPO));
        // The loop number is both the index in PorTipo and the enumerator's value, so the kinds
        // must run from 0 without gaps. A kind is left out only when both passes have none: counts
        // of 0 and 2 still give a row.
        for (int tipo = 0; tipo < CantidadTiposHallazgo; ++tipo) {
            const TTotalesHallazgos::TPorPasada& cuenta = totales.PorTipo.at(tipo);
            if (cuenta.at(0) + cuenta.at(1) > 0)
                fila(NombreTipoHallazgo(static_cast<TTipoHallazgo>(tipo)), cuenta);
        }
        grupo(Texto(Msj::PORLIBRO));
        for (const auto& [libro, cuenta] : totales.PorLibro)
            fila(NombreLibro(resultado.OrigenConApocrifos, libro), cuenta);
        Escribir(html + QStringLiteral("</table>\n"));
    }

    TEscrituraExportacion Escribir;
    // Null until Comenzar, then the caller's own header, not a copy: it must outlive the last
    // Agregar.
    const TEncabezadoExportacion* Encabezado = nullptr;
    QString Seccion; // kept from one finding to the next
};

} // namespace

// Creating the writer sends nothing to the callback; the page begins with Comenzar.
std::unique_ptr<IEscritorExportacion> EscritorHtml(const TEscrituraExportacion& escribir)
{
    return std::make_unique<TEscritorHtml>(escribir);
}
