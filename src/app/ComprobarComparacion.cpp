// "Comparar": the options, the input checks in their fixed order, and the call of the run.
#include "app/Principal.h"

#include "app/Dialogos.h"
#include "app/Funciones.h"
#include "texts/Formato.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

using Constantes::Msj;
using Constantes::Texto;

namespace {

constexpr int PaginaOpciones = 1;

// The file-name part of a path: what follows the last folder separator or drive colon.
QString NombreArchivo(const QString& ruta)
{
    const qsizetype separador = std::max({ruta.lastIndexOf(u'\\'), ruta.lastIndexOf(u'/'),
                                          ruta.lastIndexOf(u':')});
    return ruta.mid(separador + 1);
}

} // namespace

// The length option implies equal content.
void TFormPrincipal::ChckBxIgualdadVersiculosClick()
{
    if (!ChckBxIgualdadVersiculos->isChecked())
        ChckBxPorcentajeLargo->setChecked(false);
}

void TFormPrincipal::ChckBxPorcentajeLargoClick()
{
    if (ChckBxPorcentajeLargo->isChecked()) {
        ChckBxIgualdadVersiculos->setChecked(true);
        dtPorcentaje->setFocus();
        // what the user types next replaces the value
        dtPorcentaje->selectAll();
    }
}

bool TFormPrincipal::HayOpcionSeleccionada() const
{
    for (const QCheckBox* opcion : {ChckBxExistenciaLibCapVer, ChckBxVersiculosDuplicados,
                                    ChckBxIgualdadVersiculos, ChckBxInvertirComparacion,
                                    ChckBxDetectarVersiculosBlanco})
        if (opcion->isChecked())
            return true;
    return false;
}

// A whole number from 1 to MaxPorcentajeLargo; a fraction or an exponent is a number but
// not a whole one.
bool TFormPrincipal::PorcentajeValido() const
{
    if (!ChckBxPorcentajeLargo->isChecked())
        return true;
    const QString texto = dtPorcentaje->text();
    if (!EsNumero(texto))
        return false;
    bool entero = false;
    const int valor = texto.trimmed().toInt(&entero);
    return entero && valor >= 1 && valor <= MaxPorcentajeLargo;
}

void TFormPrincipal::BtBtnCompararClick()
{
    if (HayInforme() && !InformeGuardado &&
        Dialogos().Confirmar(Texto(Msj::NOGUARDOINFORMECOMPARAR)))
        GuardarInforme();
    // Before any check: a refused comparison still leaves the report empty.
    LimpiarInforme();
    if (RutasValidas() && OpcionesValidas() && BibliasAbiertasValidas())
        UltimaComparacion = EjecutarComparacion(*BibliasAbiertas, DatosComparacion(), *this);
}

bool TFormPrincipal::RutasValidas()
{
    const QString origen = CmbdtBibiaOrigen->text();
    const QString comparar = CmbdtBibliaComparar->text();
    if ((!ExisteArchivo(origen) && !BibliasAbiertas->OrigenConectada()) ||
        (!ExisteArchivo(comparar) && !BibliasAbiertas->CompararConectada())) {
        Dialogos().Error(Texto(Msj::ALGUNARUTAESINEXISTENTE));
        return false;
    }
    if (origen == comparar || NombreArchivo(origen) == NombreArchivo(comparar)) {
        Dialogos().Error(Texto(Msj::NOPUEDENSERLAMISMABIBLIA));
        return false;
    }
    return true;
}

bool TFormPrincipal::OpcionesValidas()
{
    if (!HayOpcionSeleccionada()) {
        Dialogos().Advertencia(Texto(Msj::DEBESELECCIONARALGUNAOPCION));
        PgCntrlPrincipal->setCurrentIndex(PaginaOpciones);
        return false;
    }
    if (!PorcentajeValido()) {
        Dialogos().Advertencia(
            Formatear(Texto(Msj::PORCENTAJEVALORERRONEO), {int(MaxPorcentajeLargo)}));
        PgCntrlPrincipal->setCurrentIndex(PaginaOpciones);
        return false;
    }
    return true;
}

bool TFormPrincipal::BibliasAbiertasValidas()
{
    if (!BibliasAbiertas->OrigenConectada()) {
        Dialogos().Advertencia(Texto(Msj::SELECCIONEBIBLIAVALIDAORIGEN));
        CmbdtBibiaOrigen->setFocus();
        return false;
    }
    if (!BibliasAbiertas->CompararConectada()) {
        Dialogos().Advertencia(Texto(Msj::SELECCIONEBIBLIAVALIDADESTINO));
        CmbdtBibliaComparar->setFocus();
        return false;
    }
    return true;
}

TDatosComparacion TFormPrincipal::DatosComparacion() const
{
    TDatosComparacion datos;
    datos.OrigenConApocrifos = OrigenConApocrifos;
    for (const QCheckBox* caja : LibrosEnUso())
        datos.Libros.append({caja->property("Tag").toInt(), caja->isChecked(), caja->text()});
    datos.Opciones.ExistenciaLibCapVer = ChckBxExistenciaLibCapVer->isChecked();
    datos.Opciones.VersiculosDuplicados = ChckBxVersiculosDuplicados->isChecked();
    datos.Opciones.IgualdadVersiculos = ChckBxIgualdadVersiculos->isChecked();
    datos.Opciones.PorcentajeLargo = ChckBxPorcentajeLargo->isChecked();
    datos.Opciones.DetectarVersiculosBlanco = ChckBxDetectarVersiculosBlanco->isChecked();
    datos.Opciones.InvertirComparacion = ChckBxInvertirComparacion->isChecked();
    datos.Opciones.IgnorarFormato = ChckBxIgnorarFormato->isChecked();
    datos.Opciones.TextoPorcentaje = dtPorcentaje->text();
    datos.Captions.ExistenciaLibCapVer = ChckBxExistenciaLibCapVer->text();
    datos.Captions.VersiculosDuplicados = ChckBxVersiculosDuplicados->text();
    datos.Captions.IgualdadVersiculos = ChckBxIgualdadVersiculos->text();
    datos.Captions.DetectarVersiculosBlanco = ChckBxDetectarVersiculosBlanco->text();
    datos.Captions.InvertirComparacion = ChckBxInvertirComparacion->text();
    datos.TextoRutaOrigen = CmbdtBibiaOrigen->text();
    datos.TextoRutaComparar = CmbdtBibliaComparar->text();
    return datos;
}
