// "Comparar": the input checks in their fixed order, and the call of the run.
#include "app/Principal.h"

#include "app/CampoRuta.h"
#include "app/Dialogos.h"
#include "app/Funciones.h"
#include "app/PaginaInforme.h"
#include "app/PaginaLibros.h"
#include "app/PaginaOpciones.h"
#include "compare/MismoArchivo.h"
#include "texts/Formato.h"

#include <QLineEdit>
#include <QTabWidget>

using Constantes::Msj;
using Constantes::Texto;

namespace {

constexpr int PaginaOpciones = 1;

} // namespace

void TFormPrincipal::BtBtnCompararClick()
{
    AbrirRutasPendientes();
    if (HayInforme() && !Guardado && Dialogos().Confirmar(Texto(Msj::NOGUARDOINFORMECOMPARAR)))
        GuardarInforme();
    // Before any check: a refused comparison still leaves the report empty.
    TbShtInformeResultados->Vaciar();
    ReabrirBibliasCambiadas();
    if (RutasValidas() && OpcionesValidas() && BibliasAbiertasValidas())
        TbShtInformeResultados->FijarResultado(
            EjecutarComparacion(*BibliasAbiertas, DatosComparacion(), *this));
}

bool TFormPrincipal::RutasValidas()
{
    const QString origen = CmbdtBibiaOrigen->text();
    const QString comparar = CmbdtBibliaComparar->text();
    if ((!ExisteArchivo(origen) && !BibliasAbiertas->OrigenConectada())
        || (!ExisteArchivo(comparar) && !BibliasAbiertas->CompararConectada())) {
        Dialogos().Error(Texto(Msj::ALGUNARUTAESINEXISTENTE));
        return false;
    }
    // two editions of one Bible often share a file name in different folders
    if (origen == comparar || MismoArchivo(origen, comparar)) {
        Dialogos().Error(Texto(Msj::NOPUEDENSERLAMISMABIBLIA));
        return false;
    }
    return true;
}

bool TFormPrincipal::OpcionesValidas()
{
    if (!TbShtOpciones->HayOpcionSeleccionada()) {
        Dialogos().Advertencia(Texto(Msj::DEBESELECCIONARALGUNAOPCION));
        PgCntrlPrincipal->setCurrentIndex(PaginaOpciones);
        return false;
    }
    if (!TbShtOpciones->PorcentajeValido()) {
        Dialogos().Advertencia(
            Formatear(Texto(Msj::PORCENTAJEVALORERRONEO), { int(MaxPorcentajeLargo()) }));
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
    datos.OrigenConApocrifos = ConApocrifos;
    datos.Libros = TbShtSeleccionLibros->Libros();
    datos.Opciones = TbShtOpciones->Opciones();
    datos.Captions = TbShtOpciones->Captions();
    datos.TextoRutaOrigen = CmbdtBibiaOrigen->text();
    datos.TextoRutaComparar = CmbdtBibliaComparar->text();
    return datos;
}
