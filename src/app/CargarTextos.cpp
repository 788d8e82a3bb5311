// Texts from the language file: the main window's captions, messages, book names and saved
// options, and each dialog's texts at its creation.
#include "app/Aplicacion.h"
#include "app/DefinirFormatoBiblia.h"
#include "app/Dialogos.h"
#include "app/Funciones.h"
#include "app/IngresoPassword.h"
#include "app/Principal.h"
#include "compare/OpcionesGuardadas.h"
#include "modules/LibrosBiblia.h"
#include "texts/ArchivoIdioma.h"
#include "texts/ArchivoIni.h"
#include "texts/CargarMensajes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <QCheckBox>
#include <QDebug>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <functional>
#include <optional>

using Constantes::Msj;

namespace {

const QString SeccionComponentes = QStringLiteral("COMPONENTES FORMULARIO");

// The language file, when there is one. One refused for its size is left aside as if there
// were none, the reason handed to `rechazado` when given.
std::optional<TArchivoIni> AbrirArchivoIdioma(
    const std::function<void(const QString&)>& rechazado = {})
{
    const QString ruta = RutaArchivoIdioma();
    if (!QFileInfo(ruta).isFile())
        return std::nullopt;
    try {
        return std::make_optional<TArchivoIni>(ruta);
    } catch (const ErrorQuelvaro& error) {
        if (rechazado)
            rechazado(error.mensaje());
        return std::nullopt;
    }
}

// Reads one text with the current one as default and stores it back.
template <typename Leer, typename Escribir>
void Reemplazar(const TArchivoIni& ini, const QString& seccion, const char* clave, Leer leer,
                Escribir escribir)
{
    escribir(ini.LeerTexto(seccion, QString::fromLatin1(clave), leer()));
}

// A label or a button: both carry their caption as text().
template <typename Control>
void ReemplazarTexto(const TArchivoIni& ini, const QString& seccion, const char* clave,
                     Control* control)
{
    Reemplazar(ini, seccion, clave, [&] { return control->text(); },
               [&](const QString& t) { control->setText(t); });
}

void ReemplazarTexto(const TArchivoIni& ini, const QString& seccion, const char* clave, QString& texto)
{
    Reemplazar(ini, seccion, clave, [&] { return texto; }, [&](const QString& t) { texto = t; });
}

void ReemplazarTitulo(const TArchivoIni& ini, const QString& seccion, QWidget* ventana)
{
    Reemplazar(ini, seccion, "TITULOVENTANA", [&] { return ventana->windowTitle(); },
               [&](const QString& t) { ventana->setWindowTitle(t); });
}

} // namespace

void TFormPrincipal::CargarTextosYOpciones()
{
    // told once, here: the dialogs leave such a file aside in silence
    const std::optional<TArchivoIni> ini = AbrirArchivoIdioma(
        [this](const QString& mensaje) { Dialogos().Error(MensajeConPunto(mensaje)); });
    if (!ini)
        return;

    Reemplazar(*ini, QStringLiteral("APLICACION"), "TITULO", [&] { return windowTitle(); },
               [&](const QString& t) { setWindowTitle(t); });
    FijarTituloAplicacion(windowTitle());

    const QString& s = SeccionComponentes;
    for (int pagina = 0; pagina < 3; ++pagina) {
        const char* claves[] = {"SOLAPASELECCIONLIBROS", "SOLAPAOPCIONES", "SOLAPAINFORME"};
        Reemplazar(*ini, s, claves[pagina], [&] { return PgCntrlPrincipal->tabText(pagina); },
                   [&](const QString& t) { PgCntrlPrincipal->setTabText(pagina, t); });
    }
    ReemplazarTexto(*ini, s, "CHECKANTIGUOTESTAMENTO", ChckBxAntiguoTestamento);
    ReemplazarTexto(*ini, s, "CHECKNUEVOTESTAMENTO", ChckBxNuevoTestamento);
    ReemplazarTexto(*ini, s, "LABELSELECCIONBIBLIAORIGEN", LblSeleccioneBibliaOrigen);
    Reemplazar(*ini, s, "GRUPOVERIFICAR", [&] { return GrpBxVerificar->title(); },
               [&](const QString& t) { GrpBxVerificar->setTitle(t); });
    FijarCaptionsOpciones(TCaptionsOpciones::DelIdioma(*ini));
    ReemplazarTexto(*ini, s, "BOTONGUARDARINFORME", BttnGuardarInforme);
    ReemplazarTexto(*ini, s, "BOTONCOMPARAR", BtBtnComparar);
    Reemplazar(*ini, s, "HINTCANCELARCOMPARACION", [&] { return BtBtnCancelarComparacion->toolTip(); },
               [&](const QString& t) { BtBtnCancelarComparacion->setToolTip(AyudaLlana(t)); });
    ReemplazarTexto(*ini, s, "TITULOBUSCARBIBLIA", TituloBuscarBiblia);
    ReemplazarTexto(*ini, s, "FILTROBUSCARBIBLIA", FiltroBuscarBiblia);
    ReemplazarTexto(*ini, s, "TITULOGUARDARINFORME", TituloGuardarInforme);
    ReemplazarTexto(*ini, s, "FILTROGUARDARBIBLIA", FiltroGuardarInforme);
    ReemplazarTexto(*ini, s, "BOTONGUARDARCONFIGURACION", TrnsprntBttnGuardarConfiguracion);

    for (const QString& aviso : CargarMensajes(*ini))
        qWarning().noquote() << aviso;
    CargarNombresLibros(*ini);
    const TOpcionesGuardadas guardadas = LeerOpcionesGuardadas(*ini);
    FijarOpciones(guardadas.Opciones);
    MaxPorcentajeLargo = guardadas.MaxPorcentajeLargo;

    ChckBxPorcentajeLargo->setText(
        Formatear(Constantes::Texto(Msj::CHECKVERIFICARDISTNTOSLARGO), {QString()}));
    LblOmas->setText(Constantes::Texto(Msj::LABELOMAS));
    ChckBxIgnorarFormato->setText(Constantes::Texto(Msj::CHECKIGNORARFORMATO));
    LblBibliaOrigen->setText(Constantes::Texto(Msj::BIBLIAORIGEN));
    LblBibliaComparar->setText(Constantes::Texto(Msj::BIBLIACOMPARAR));
}

// The saved options are restored exactly as stored, also a combination that the coupled
// handlers would not produce: those two boxes are set with their signals blocked.
void TFormPrincipal::FijarOpciones(const TOpcionesComparacion& opciones)
{
    const QSignalBlocker igualdad(ChckBxIgualdadVersiculos);
    const QSignalBlocker largo(ChckBxPorcentajeLargo);
    ChckBxExistenciaLibCapVer->setChecked(opciones.ExistenciaLibCapVer);
    ChckBxVersiculosDuplicados->setChecked(opciones.VersiculosDuplicados);
    ChckBxIgualdadVersiculos->setChecked(opciones.IgualdadVersiculos);
    ChckBxPorcentajeLargo->setChecked(opciones.PorcentajeLargo);
    dtPorcentaje->setText(opciones.TextoPorcentaje);
    ChckBxDetectarVersiculosBlanco->setChecked(opciones.DetectarVersiculosBlanco);
    ChckBxInvertirComparacion->setChecked(opciones.InvertirComparacion);
    ChckBxIgnorarFormato->setChecked(opciones.IgnorarFormato);
}

void TFormPrincipal::TrnsprntBttnGuardarConfiguracionClick()
{
    const QString ruta = RutaArchivoIdioma();
    if (!QFileInfo(ruta).isFile())
        return; // saving needs an existing language file; none is created
    TArchivoIni ini(ruta);
    GuardarOpciones(ini, DatosComparacion().Opciones);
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
