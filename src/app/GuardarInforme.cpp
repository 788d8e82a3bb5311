// Saving the report as a text file: Windows-1252, or UTF-8 when it holds characters that code
// page lacks and the user so chooses; exporting it with the verse texts.
#include "app/Principal.h"

#include "app/Dialogos.h"
#include "app/PaginaInforme.h"
#include "compare/ArchivoInforme.h"
#include "compare/Exportacion.h"
#include "texts/Formato.h"
#include "texts/Windows1252.h"

#include <QFileInfo>

using Constantes::Msj;
using Constantes::Texto;

namespace {

// Windows-1252 unless the report holds a character it lacks, and the user would rather keep it.
TCodificacionInforme CodificacionElegida(const TLineasInforme& lineas)
{
    for (qsizetype i = 0; i < lineas.Cantidad(); ++i) {
        const QString ausente = Windows1252::PrimerCaracterAusente(lineas.Linea(i));
        if (ausente.isEmpty())
            continue;
        return Dialogos().Confirmar(Formatear(Texto(Msj::GUARDARCOMOUTF8), { ausente }))
            ? TCodificacionInforme::Utf8ConBom
            : TCodificacionInforme::Windows1252;
    }
    return TCodificacionInforme::Windows1252;
}

} // namespace

// A failed write, or a file that is one of the open modules, raises: the old file stays as it
// was, the report counts as unsaved and the caller's handler ends.
void TFormPrincipal::GuardarInforme()
{
    if (!HayInforme())
        return;
    const QString ruta
        = Dialogos().GuardarArchivo(NombrePropuesto(QStringLiteral("txt")), TituloGuardar, FiltroGuardar);
    if (ruta.isEmpty())
        return;
    GuardarLineasInforme(ruta, LineasInforme(), ModulosAbiertos(Biblias()),
        CodificacionElegida(LineasInforme()));
    Guardado = true;
}

QString TFormPrincipal::NombrePropuesto(const QString& extension) const
{
    return Texto(Msj::TITULOINFORME) + u' ' + Reloj().toString(QStringLiteral("[dd-MM-yyyy_HH-mm]"))
        + u'.' + extension;
}

// The format is the one the file's name ends in. The file is written whole or not at all, and
// never over an open module; the report counts as saved no more than before.
void TFormPrincipal::ExportarInforme()
{
    if (!HayInforme())
        return;
    if (!TbShtInformeResultados->BibliasDelInforme()) {
        Dialogos().Advertencia(Texto(Msj::BIBLIASCAMBIARON));
        return;
    }
    const QString ruta = Dialogos().GuardarArchivo(NombrePropuesto(QStringLiteral("html")),
        Texto(Msj::TITULOEXPORTAR), Texto(Msj::FILTROEXPORTAR));
    if (ruta.isEmpty())
        return;
    const std::optional<TFormatoExportacion> formato
        = FormatoExportacion(QFileInfo(ruta).suffix());
    if (!formato) {
        Dialogos().Advertencia(Formatear(Texto(Msj::EXTENSIONEXPORTAR), { ruta }));
        return;
    }
    TEscrituraInforme escritura(ruta, ModulosAbiertos(Biblias()), TCodificacionInforme::Utf8);
    TbShtInformeResultados->Exportar(
        *formato, [&escritura](QStringView texto) { escritura.AgregarTexto(texto); });
    escritura.Guardar();
}
