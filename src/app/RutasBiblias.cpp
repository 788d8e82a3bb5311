// The two path fields: browsing, opening and closing at every change, and showing what
// each open module is.
#include "app/Principal.h"

#include "app/CampoRuta.h"
#include "app/Dialogos.h"
#include "app/Funciones.h"
#include "app/PaginaLibros.h"
#include "app/Preferencias.h"
#include "texts/Formato.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

using Constantes::Msj;
using Constantes::Texto;

namespace {

// Runs steps whose failure only counts as failure: the error itself is not shown.
bool SinErrores(const std::function<void()>& pasos)
{
    try {
        pasos();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void TFormPrincipal::CmbdtBibiaOrigenButtonClick() { BuscarBiblia(CmbdtBibiaOrigen); }

void TFormPrincipal::CmbdtBibliaCompararButtonClick() { BuscarBiblia(CmbdtBibliaComparar); }

// Paths given to the program open their modules at once, as chosen ones do.
void TFormPrincipal::FijarRutasBiblias(const QString& origen, const QString& comparar)
{
    CmbdtBibiaOrigen->setText(origen);
    CmbdtBibliaComparar->setText(comparar);
}

// Setting the text fires the field's change handler, which opens the module. An empty field
// browses from the folder of the module opened last.
void TFormPrincipal::BuscarBiblia(QLineEdit* campo)
{
    const QString inicio
        = campo->text().isEmpty() ? Preferencias::CarpetaReciente() : campo->text();
    const QString ruta = Dialogos().AbrirArchivo(inicio, TituloBuscar, FiltroBuscar);
    if (!ruta.isEmpty())
        campo->setText(QDir::toNativeSeparators(ruta));
}

// An error opening the origin is not caught here: the default error display shows it.
void TFormPrincipal::CmbdtBibiaOrigenChange()
{
    const QString ruta = CmbdtBibiaOrigen->text();
    if (!ExisteArchivo(ruta)) {
        TbShtSeleccionLibros->LimpiarLibros();
        BibliasAbiertas->CerrarBibliaOrigen();
    } else if (BibliasAbiertas->AbrirBibliaOrigen(ruta, QString(), false)) {
        Preferencias::AgregarRutaReciente(ruta);
        MostrarBibliaOrigen();
    }
}

void TFormPrincipal::CmbdtBibliaCompararChange()
{
    const QString ruta = CmbdtBibliaComparar->text();
    if (!ExisteArchivo(ruta))
        BibliasAbiertas->CerrarBibliaComparar();
    else if (BibliasAbiertas->AbrirBibliaComparar(ruta, QString(), false)) {
        Preferencias::AgregarRutaReciente(ruta);
        MostrarBibliaComparar();
    }
}

void TFormPrincipal::AbrirRutasPendientes()
{
    CmbdtBibiaOrigen->AbrirPendiente();
    CmbdtBibliaComparar->AbrirPendiente();
}

// A run reads the files as they are now: a module whose file was rewritten, or replaced by
// another, since it was opened is opened again, as the same field would open it. The books
// chosen stay chosen.
void TFormPrincipal::ReabrirBibliasCambiadas()
{
    if (BibliasAbiertas->OrigenCambio()) {
        const QVector<TLibroLista> libros = TbShtSeleccionLibros->Libros();
        if (BibliasAbiertas->ReabrirOrigen()) {
            MostrarBibliaOrigen();
            TbShtSeleccionLibros->ConservarSeleccion(libros);
        }
    }
    if (BibliasAbiertas->CompararCambio() && BibliasAbiertas->ReabrirComparar())
        MostrarBibliaComparar();
}

void TFormPrincipal::RutaConfirmada()
{
    AbrirRutasPendientes();
    if (!CmbdtBibiaOrigen->text().isEmpty() && !CmbdtBibliaComparar->text().isEmpty())
        BtBtnCompararClick();
}

void TFormPrincipal::MostrarBibliaOrigen()
{
    const bool exito = SinErrores([this] {
        const ILectorModulo& detalles = BibliasAbiertas->LectorOrigen();
        ConApocrifos = detalles.Detalle(QStringLiteral("Apocrypha")).ComoBooleano();
        TbShtSeleccionLibros->ConstruirListaLibros(ConApocrifos, [this](int libro) {
            return TieneLibro(BibliasAbiertas->LectorOrigen(), libro);
        });
        MostrarDetalles(detalles, ConApocrifos, Msj::BIBLIAORIGENDETALLE, LblBibliaOrigen,
                        CmbdtBibiaOrigen);
    });
    if (!exito) {
        LblBibliaOrigen->setText(Texto(Msj::BIBLIAORIGEN));
        CmbdtBibiaOrigen->setToolTip(QString());
        TbShtSeleccionLibros->LimpiarLibros();
    }
    TbShtSeleccionLibros->MostrarOrigen(exito);
}

void TFormPrincipal::MostrarBibliaComparar()
{
    const bool exito = SinErrores([this] {
        const ILectorModulo& detalles = BibliasAbiertas->LectorComparar();
        const bool apocrifos = detalles.Detalle(QStringLiteral("Apocrypha")).ComoBooleano();
        MostrarDetalles(detalles, apocrifos, Msj::BIBLIACOMPARARDETALLE, LblBibliaComparar,
                        CmbdtBibliaComparar);
    });
    if (!exito) {
        LblBibliaComparar->setText(Texto(Msj::BIBLIACOMPARAR));
        CmbdtBibliaComparar->setToolTip(QString());
    }
}

// The label names the module by its abbreviation; the field's hint is its description.
void TFormPrincipal::MostrarDetalles(const ILectorModulo& detalles, bool apocrifos,
                                     Msj plantilla, QLabel* etiqueta, QLineEdit* campo)
{
    const QString sufijo = apocrifos ? Texto(Msj::ESAPOCRIFA) : QString();
    const QString abreviatura = detalles.Detalle(QStringLiteral("Abbreviation")).ComoTexto();
    etiqueta->setText(Formatear(Texto(plantilla), {abreviatura, sufijo}));
    campo->setToolTip(AyudaLlana(detalles.Detalle(QStringLiteral("Description")).ComoTexto()));
}
