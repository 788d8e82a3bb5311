// Texts from the language file: the main window's captions, messages, book names and saved
// options, and each dialog's texts at its creation.
#include "app/Aplicacion.h"
#include "app/DefinirFormatoBiblia.h"
#include "app/Dialogos.h"
#include "app/Funciones.h"
#include "app/IngresoPassword.h"
#include "app/PaginaInforme.h"
#include "app/PaginaLibros.h"
#include "app/PaginaOpciones.h"
#include "app/Principal.h"
#include "app/TextosIdioma.h"
#include "modules/LibrosBiblia.h"
#include "texts/ArchivoIdioma.h"
#include "texts/CargarMensajes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using Constantes::Msj;

namespace {

void ReemplazarTitulo(const TArchivoIni& ini, const QString& seccion, QWidget* ventana)
{
    Reemplazar(
        ini, seccion, "TITULOVENTANA", [&] { return ventana->windowTitle(); },
        [&](const QString& t) { ventana->setWindowTitle(t); });
}

} // namespace

std::optional<TArchivoIni> AbrirArchivoIdioma(const std::function<void(const QString&)>& rechazado)
{
    const QString ruta = RutaArchivoIdioma();
    if (!QFileInfo(ruta).isFile()) {
        // only a file named on the command line must be there
        if (ArchivoIdiomaElegido() && rechazado)
            rechazado(Formatear(Constantes::Texto(QFileInfo::exists(ruta) ? Msj::NOESUNARCHIVO
                                                                          : Msj::NOEXISTEARCHIVO),
                { QDir::toNativeSeparators(ruta) }));
        return std::nullopt;
    }
    if (QFile archivo(ruta); ArchivoIdiomaElegido() && !archivo.open(QIODevice::ReadOnly)) {
        if (rechazado)
            rechazado(Formatear(
                Constantes::Texto(Msj::NOSEPUEDELEERIDIOMA), { QDir::toNativeSeparators(ruta) }));
        return std::nullopt;
    }
    try {
        return std::make_optional<TArchivoIni>(ruta);
    } catch (const ErrorQuelvaro& error) {
        if (rechazado)
            rechazado(error.mensaje());
        return std::nullopt;
    }
}

QString IdiomaQt()
{
    const QString espanol = QStringLiteral("es");
    const std::optional<TArchivoIni> ini = AbrirArchivoIdioma();
    return ini ? ini->LeerTexto(QStringLiteral("APLICACION"), QStringLiteral("IDIOMAQT"), espanol)
               : espanol;
}

void TFormPrincipal::CargarTextosYOpciones()
{
    // told once, here: the dialogs leave such a file aside in silence
    const std::optional<TArchivoIni> ini = AbrirArchivoIdioma(
        [](const QString& mensaje) { Dialogos().Error(MensajeConPunto(mensaje)); });
    if (ini)
        CargarTextos(*ini);
    // with no language file the saved options may still be the user's own
    TbShtOpciones->CargarOpciones(ini ? &*ini : nullptr);
}

void TFormPrincipal::CargarTextos(const TArchivoIni& ini)
{
    Reemplazar(
        ini, QStringLiteral("APLICACION"), "TITULO", [&] { return windowTitle(); },
        [&](const QString& t) { setWindowTitle(t); });
    FijarTituloAplicacion(windowTitle());
    // first: the pages take some of their texts from the messages
    for (const QString& aviso : CargarMensajes(ini))
        qWarning().noquote() << aviso;

    const QString& s = SeccionComponentes;
    for (int pagina = 0; pagina < 3; ++pagina) {
        const char* claves[] = { "SOLAPASELECCIONLIBROS", "SOLAPAOPCIONES", "SOLAPAINFORME" };
        Reemplazar(
            ini, s, claves[pagina], [&] { return PgCntrlPrincipal->tabText(pagina); },
            [&](const QString& t) { PgCntrlPrincipal->setTabText(pagina, t); });
    }
    TbShtSeleccionLibros->CargarTextos(ini);
    TbShtOpciones->CargarTextos(ini);
    TbShtInformeResultados->CargarTextos(ini);
    ReemplazarTexto(ini, s, "BOTONCOMPARAR", BtBtnComparar);
    Reemplazar(
        ini, s, "HINTCANCELARCOMPARACION", [&] { return BtBtnCancelarComparacion->toolTip(); },
        [&](const QString& t) { BtBtnCancelarComparacion->setToolTip(AyudaLlana(t)); });
    ReemplazarTexto(ini, s, "TITULOBUSCARBIBLIA", TituloBuscar);
    ReemplazarTexto(ini, s, "FILTROBUSCARBIBLIA", FiltroBuscar);
    ReemplazarTexto(ini, s, "TITULOGUARDARINFORME", TituloGuardar);
    ReemplazarTexto(ini, s, "FILTROGUARDARBIBLIA", FiltroGuardar);

    CargarNombresLibros(ini);
    LblBibliaOrigen->setText(Constantes::Texto(Msj::BIBLIAORIGEN));
    LblBibliaComparar->setText(Constantes::Texto(Msj::BIBLIACOMPARAR));
}

void TFormDefinirFormatoBiblia::CargarTextos()
{
    const std::optional<TArchivoIni> ini = AbrirArchivoIdioma();
    if (!ini)
        return;
    const QString s = QStringLiteral("FORMULARIO DEFINR FORMATO BIBLIA");
    ReemplazarTitulo(*ini, s, this);
    ReemplazarTexto(*ini, s, "LABELPRINCIPAL", LblDescripcionPrincipal);
    ReemplazarTexto(*ini, s, "ITEMSELECCIONESW8", ItemESword8);
    ReemplazarTexto(*ini, s, "ITEMSELECCIONESW9", ItemESword9);
    ReemplazarTexto(*ini, s, "BOTONACEPTAR", BttnAceptar);
}

void TFormIngresoPassword::CargarTextos()
{
    const std::optional<TArchivoIni> ini = AbrirArchivoIdioma();
    if (!ini)
        return;
    const QString s = QStringLiteral("FORMULARIO INGRESO PASSWORD");
    ReemplazarTitulo(*ini, s, this);
    ReemplazarTexto(*ini, s, "LABELESCRIBAPASSWORD", LblEscribaPassword);
    ReemplazarTexto(*ini, s, "BOTONACEPTARPASSWORD", BttnAceptar);
    ReemplazarTexto(*ini, s, "BOTONCANCELARPASSWORD", BttnCancelar);
}
