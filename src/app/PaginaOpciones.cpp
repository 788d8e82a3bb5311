/*
 * Builds the options page and carries its state between the widgets and the option structures. The
 * widgets themselves hold the options, so reading, saving and validating start from what is on
 * screen. Captions come from two sources: the language file's component section through
 * CargarTextos, and the message catalogue through FijarCaptionsMensajes, which CargarOpciones runs
 * again once the options are restored. ColocarPorcentaje measures the finished length caption, so
 * it belongs after CargarOpciones. Two click handlers keep the equality and length boxes
 * consistent while the user works.
 */
#include "app/PaginaOpciones.h"

#include "app/Anclas.h"
#include "app/Aplicacion.h"
#include "app/Controles.h"
#include "app/Dialogos.h"
#include "app/Funciones.h"
#include "app/TextosIdioma.h"
#include "compare/OpcionesGuardadas.h"
#include "texts/ArchivoIdioma.h"
#include "texts/Constantes.h"
#include "texts/Formato.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using Constantes::Msj;
using Constantes::Texto;

// The widget pointers have no initial value, so the two group builders must run before the
// captions, the tab order and the connections, which use what they create.
TPaginaOpciones::TPaginaOpciones(QWidget* padre)
    : QWidget(padre)
{
    setObjectName(QStringLiteral("TbShtOpciones"));
    CrearGrupoVerificar();
    // Its top at 150 puts the button between the first group, which ends at 147, and the second,
    // which starts at 180.
    TrnsprntBttnGuardarConfiguracion = Crear<QPushButton>(
        this, QStringLiteral("TrnsprntBttnGuardarConfiguracion"), QRect(2, 150, 159, 24));
    TrnsprntBttnGuardarConfiguracion->setText(QStringLiteral("Guardar configuración  "));
    CrearGrupoIgnorar();
    FijarCaptionsMensajes();

    // The button saves every option of the page, so it comes last.
    OrdenTabulacion({ ChckBxExistenciaLibCapVer, ChckBxVersiculosDuplicados,
        ChckBxIgualdadVersiculos, ChckBxPorcentajeLargo, dtPorcentaje, ChckBxInvertirComparacion,
        ChckBxDetectarVersiculosBlanco, ChckBxIgnorarFormato, ChckBxIgnorarMayusculas,
        ChckBxIgnorarPuntuacion, ChckBxIgnorarAcentos, ChckBxIgnorarTipografia,
        ChckBxDetectarDesplazados, TrnsprntBttnGuardarConfiguracion });

    // Connected once the widgets exist. The two handlers trigger each other through toggled, but
    // each acts on one direction alone, so the chain stops after one step.
    ConectarProtegido(ChckBxIgualdadVersiculos, &QCheckBox::toggled, this,
        [this] { ChckBxIgualdadVersiculosClick(); });
    ConectarProtegido(
        ChckBxPorcentajeLargo, &QCheckBox::toggled, this, [this] { ChckBxPorcentajeLargoClick(); });
    ConectarProtegido(TrnsprntBttnGuardarConfiguracion, &QPushButton::clicked, this,
        [this] { TrnsprntBttnGuardarConfiguracionClick(); });
}

namespace {

// One option's check box in the layout's font, which a group's style sheet keeps from reaching
// it, anchored by `bordes`.
QCheckBox* CrearOpcion(QWidget* padre, const QString& nombre, const QRect& lugar, Qt::Edges bordes)
{
    auto* caja = Crear<QCheckBox>(padre, nombre, lugar);
    caja->setFont(Calibri(12));
    Anclar(caja, bordes);
    return caja;
}

} // namespace

// A framed group of options in the layout's font.
QGroupBox* TPaginaOpciones::CrearGrupo(const QString& nombre, const QRect& lugar)
{
    auto* grupo = Crear<QGroupBox>(this, nombre, lugar);
    // The title sits on the frame line, which leaves the first option room below it; the
    // narrow label spacing keeps the length caption clear of the percentage edit that
    // ColocarPorcentaje places 15 pixels past the caption's width.
    grupo->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid rgb(190, 190, 190); border-radius: 3px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; }"
        "QCheckBox { spacing: 2px; }"));
    // The style sheet stops the window's font from reaching the group and its controls.
    grupo->setFont(Calibri(12));
    // The bottom edge is left out, so the height stays as laid out and the rows placed below the
    // group keep their positions.
    Anclar(grupo, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    return grupo;
}

void TPaginaOpciones::CrearGrupoVerificar()
{
    GrpBxVerificar = CrearGrupo(QStringLiteral("GrpBxVerificar"), QRect(2, 0, 717, 147));
    GrpBxVerificar->setTitle(QStringLiteral(" Verificar "));
    // The width is counted back from 700, so the boxes end at the same right edge whatever their
    // indent: 692 wide from 8, 680 wide from 20.
    const auto opcion = [this](const QString& nombre, int izquierda, int arriba) {
        return CrearOpcion(GrpBxVerificar, nombre, QRect(izquierda, arriba, 700 - izquierda, 17),
            Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    };
    ChckBxExistenciaLibCapVer = opcion(QStringLiteral("ChckBxExistenciaLibCapVer"), 8, 15);
    ChckBxVersiculosDuplicados = opcion(QStringLiteral("ChckBxVersiculosDuplicados"), 8, 33);
    ChckBxIgualdadVersiculos = opcion(QStringLiteral("ChckBxIgualdadVersiculos"), 8, 51);
    // Set in to 20 where its neighbours stand at 8, because it depends on the equality box above
    // it.
    ChckBxPorcentajeLargo = opcion(QStringLiteral("ChckBxPorcentajeLargo"), 20, 70);
    // The left positions of this edit and of LblOmas are provisional: ColocarPorcentaje moves both
    // along the row once the caption is known, and keeps their heights.
    dtPorcentaje
        = Crear<QLineEdit>(GrpBxVerificar, QStringLiteral("dtPorcentaje"), QRect(301, 67, 25, 22));
    dtPorcentaje->setText(QStringLiteral("100"));
    // Three digits fill the narrow edit only without Qt's inner margins.
    dtPorcentaje->setTextMargins(-2, 0, -2, 0);
    dtPorcentaje->setAlignment(Qt::AlignCenter);
    LblOmas = Crear<QLabel>(GrpBxVerificar, QStringLiteral("LblOmas"), QRect(329, 70, 120, 17));
    LblOmas->setTextFormat(Qt::PlainText);
    ChckBxDetectarVersiculosBlanco
        = opcion(QStringLiteral("ChckBxDetectarVersiculosBlanco"), 8, 89);
    ChckBxInvertirComparacion = opcion(QStringLiteral("ChckBxInvertirComparacion"), 8, 107);
    ChckBxIgnorarFormato = opcion(QStringLiteral("ChckBxIgnorarFormato"), 8, 125);
    dtPorcentaje->setFont(Calibri(12));
    LblOmas->setFont(Calibri(12));
    // Built-in captions, so that the page is readable before a language file is loaded. They go to
    // five boxes created above, hence the place at the end.
    FijarCaptions(TCaptionsOpciones::Incorporados());
}

// Below the save button, where the page has room: the rules of what a comparison leaves out,
// in two columns, and how findings of verses that stand elsewhere are told.
void TPaginaOpciones::CrearGrupoIgnorar()
{
    GrpBxIgnorar = CrearGrupo(QStringLiteral("GrpBxIgnorar"), QRect(2, 180, 717, 57));
    // Unlike the first group's boxes, these are not anchored on the right: the columns span 8 to
    // 348 and 360 to 700, and a left box that grew with the page would run into the right one.
    const auto opcion = [this](const QString& nombre, int izquierda, int arriba) {
        return CrearOpcion(
            GrpBxIgnorar, nombre, QRect(izquierda, arriba, 340, 17), Qt::LeftEdge | Qt::TopEdge);
    };
    ChckBxIgnorarMayusculas = opcion(QStringLiteral("ChckBxIgnorarMayusculas"), 8, 15);
    ChckBxIgnorarPuntuacion = opcion(QStringLiteral("ChckBxIgnorarPuntuacion"), 8, 33);
    ChckBxIgnorarAcentos = opcion(QStringLiteral("ChckBxIgnorarAcentos"), 360, 15);
    ChckBxIgnorarTipografia = opcion(QStringLiteral("ChckBxIgnorarTipografia"), 360, 33);
    // A child of the page, not of the group, which ends at 237. Its left at 10 is the group's 2
    // plus the 8 of the first column, so the boxes line up.
    ChckBxDetectarDesplazados = CrearOpcion(this, QStringLiteral("ChckBxDetectarDesplazados"),
        QRect(10, 243, 692, 17), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
}

// The captions the catalogue holds, which the language file's messages may replace.
void TPaginaOpciones::FijarCaptionsMensajes()
{
    // The template's argument is filled with an empty string, since the percentage stands in the
    // edit placed after the caption.
    ChckBxPorcentajeLargo->setText(
        Formatear(Texto(Msj::CHECKVERIFICARDISTNTOSLARGO), { QString() }));
    LblOmas->setText(Texto(Msj::LABELOMAS));
    ChckBxIgnorarFormato->setText(Texto(Msj::CHECKIGNORARFORMATO));
    GrpBxIgnorar->setTitle(u' ' + Texto(Msj::GRUPOIGNORAR) + u' ');
    ChckBxIgnorarMayusculas->setText(Texto(Msj::CHECKIGNORARMAYUSCULAS));
    ChckBxIgnorarPuntuacion->setText(Texto(Msj::CHECKIGNORARPUNTUACION));
    ChckBxIgnorarAcentos->setText(Texto(Msj::CHECKIGNORARACENTOS));
    ChckBxIgnorarTipografia->setText(Texto(Msj::CHECKIGNORARTIPOGRAFIA));
    ChckBxDetectarDesplazados->setText(Texto(Msj::CHECKDETECTARDESPLAZADOS));
}

// Serves both the built-in captions and those of the language file; the other boxes take theirs
// from FijarCaptionsMensajes.
void TPaginaOpciones::FijarCaptions(const TCaptionsOpciones& captions)
{
    ChckBxExistenciaLibCapVer->setText(captions.ExistenciaLibCapVer);
    ChckBxVersiculosDuplicados->setText(captions.VersiculosDuplicados);
    ChckBxIgualdadVersiculos->setText(captions.IgualdadVersiculos);
    ChckBxDetectarVersiculosBlanco->setText(captions.DetectarVersiculosBlanco);
    ChckBxInvertirComparacion->setText(captions.InvertirComparacion);
}

// Filled by position with values of one type, so two swapped entries would still compile and put a
// caption on the wrong check.
TCaptionsOpciones TPaginaOpciones::Captions() const
{
    return { ChckBxExistenciaLibCapVer->text(), ChckBxVersiculosDuplicados->text(),
        ChckBxIgualdadVersiculos->text(), ChckBxDetectarVersiculosBlanco->text(),
        ChckBxInvertirComparacion->text() };
}

TOpcionesComparacion TPaginaOpciones::Opciones() const
{
    TOpcionesComparacion opciones;
    opciones.ExistenciaLibCapVer = ChckBxExistenciaLibCapVer->isChecked();
    opciones.VersiculosDuplicados = ChckBxVersiculosDuplicados->isChecked();
    opciones.IgualdadVersiculos = ChckBxIgualdadVersiculos->isChecked();
    opciones.PorcentajeLargo = ChckBxPorcentajeLargo->isChecked();
    opciones.DetectarVersiculosBlanco = ChckBxDetectarVersiculosBlanco->isChecked();
    opciones.InvertirComparacion = ChckBxInvertirComparacion->isChecked();
    opciones.IgnorarFormato = ChckBxIgnorarFormato->isChecked();
    // Also filled by position: capitals, punctuation, accents, typography, the same four that
    // FijarOpciones restores by name.
    opciones.Ignorar = { ChckBxIgnorarMayusculas->isChecked(), ChckBxIgnorarPuntuacion->isChecked(),
        ChckBxIgnorarAcentos->isChecked(), ChckBxIgnorarTipografia->isChecked() };
    opciones.DetectarDesplazados = ChckBxDetectarDesplazados->isChecked();
    // Passed on as typed, without a conversion; PorcentajeValido is what judges it.
    opciones.TextoPorcentaje = dtPorcentaje->text();
    return opciones;
}

// The saved options are restored exactly as stored, also a combination that the coupled
// handlers would not produce: those two boxes are set with their signals blocked.
void TPaginaOpciones::FijarOpciones(const TOpcionesComparacion& opciones)
{
    // The blockers last until the function returns. Without them, a stored pair of equality off
    // and length on would come back with both on, because checking the length box runs its
    // handler, which would also take the focus to the percentage edit.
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
    ChckBxIgnorarMayusculas->setChecked(opciones.Ignorar.Mayusculas);
    ChckBxIgnorarPuntuacion->setChecked(opciones.Ignorar.Puntuacion);
    ChckBxIgnorarAcentos->setChecked(opciones.Ignorar.Acentos);
    ChckBxIgnorarTipografia->setChecked(opciones.Ignorar.Tipografia);
    ChckBxDetectarDesplazados->setChecked(opciones.DetectarDesplazados);
}

// The length option implies equal content.
void TPaginaOpciones::ChckBxIgualdadVersiculosClick()
{
    // Clearing the length box runs its own handler, which does nothing for an unchecked box.
    if (!ChckBxIgualdadVersiculos->isChecked())
        ChckBxPorcentajeLargo->setChecked(false);
}

void TPaginaOpciones::ChckBxPorcentajeLargoClick()
{
    if (ChckBxPorcentajeLargo->isChecked()) {
        // If this changes the equality box, its handler finds it checked and leaves the length box
        // alone.
        ChckBxIgualdadVersiculos->setChecked(true);
        dtPorcentaje->setFocus();
        // what the user types next replaces the value
        dtPorcentaje->selectAll();
    }
}

bool TPaginaOpciones::HayOpcionSeleccionada() const
{
    // A restored combination with the length box on and the equality box off therefore does not
    // count as a selection.
    for (const QCheckBox* opcion : { ChckBxExistenciaLibCapVer, ChckBxVersiculosDuplicados,
             ChckBxIgualdadVersiculos, ChckBxDetectarVersiculosBlanco })
        if (opcion->isChecked())
            return true;
    return false;
}

// A fraction or an exponent is a number but not a whole one.
bool TPaginaOpciones::PorcentajeValido() const
{
    // With the length option off the edit is not looked at, so even an empty one passes.
    if (!ChckBxPorcentajeLargo->isChecked())
        return true;
    const QString texto = dtPorcentaje->text();
    if (!EsNumero(texto))
        return false;
    bool entero = false;
    // For "99.5", or a value too large for an int, toInt clears entero and the text is refused.
    // With the bound at 100, "1" and "100" pass while "0" and "101" do not.
    const int valor = texto.trimmed().toInt(&entero);
    return entero && valor >= 1 && valor <= MaxPorcentaje;
}

void TPaginaOpciones::ColocarPorcentaje()
{
    // With a caption 250 pixels wide in the box at 20, the edit goes to 285; at its width of 25,
    // the label follows at 313.
    dtPorcentaje->move(AnchoTexto(ChckBxPorcentajeLargo->font(), ChckBxPorcentajeLargo->text())
            + ChckBxPorcentajeLargo->x() + 15,
        dtPorcentaje->y());
    LblOmas->move(dtPorcentaje->x() + dtPorcentaje->width() + 3, LblOmas->y());
}

void TPaginaOpciones::CargarTextos(const TArchivoIni& idioma)
{
    const QString& s = SeccionComponentes;
    Reemplazar(
        idioma, s, "GRUPOVERIFICAR", [&] { return GrpBxVerificar->title(); },
        [&](const QString& t) { GrpBxVerificar->setTitle(t); });
    FijarCaptions(TCaptionsOpciones::DelIdioma(idioma));
    ReemplazarTexto(idioma, s, "BOTONGUARDARCONFIGURACION", TrnsprntBttnGuardarConfiguracion);
}

void TPaginaOpciones::CargarOpciones(const TArchivoIni* idioma)
{
    // The loader reports problems through the callback, which shows them as warnings while the
    // loading is still under way.
    const TOpcionesGuardadas guardadas = CargarOpcionesGuardadas(
        idioma, [](const QString& mensaje) { Dialogos().Advertencia(MensajeConPunto(mensaje)); });
    FijarOpciones(guardadas.Opciones);
    // The bound does not alter the percentage just restored: a stored "80" under a bound of 50
    // stays in the edit, and PorcentajeValido refuses it while the length option is on.
    MaxPorcentaje = guardadas.MaxPorcentajeLargo;
    FijarCaptionsMensajes();
}

void TPaginaOpciones::TrnsprntBttnGuardarConfiguracionClick()
{
    // The open modules are asked for at the moment of the click, so the list is current. The
    // message then names the path the save returned.
    const QString destino
        = GuardarOpcionesGuardadas(RutaArchivoIdioma(), Opciones(), ModulosAbiertos());
    Dialogos().Informacion(Formatear(Texto(Msj::OPCIONESGUARDADASEN), { destino }));
}
