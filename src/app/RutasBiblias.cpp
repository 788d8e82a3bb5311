// The two path fields: browsing, opening and closing at every change, and showing what
// each open module is.
#include "app/Principal.h"

#include "app/Dialogos.h"
#include "app/Funciones.h"
#include "app/PaginaLibros.h"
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

// Paths given to the program fill the fields as typed ones: each change opens its module.
void TFormPrincipal::FijarRutasBiblias(const QString& origen, const QString& comparar)
{
    CmbdtBibiaOrigen->setText(origen);
    CmbdtBibliaComparar->setText(comparar);
}

// Setting the text fires the field's change handler, which opens the module.
void TFormPrincipal::BuscarBiblia(QLineEdit* campo)
{
    const QString ruta = Dialogos().AbrirArchivo(campo->text(), TituloBuscar, FiltroBuscar);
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
        MostrarBibliaOrigen();
    }
}

void TFormPrincipal::CmbdtBibliaCompararChange()
{
    const QString ruta = CmbdtBibliaComparar->text();
    if (!ExisteArchivo(ruta))
        BibliasAbiertas->CerrarBibliaComparar();
    else if (BibliasAbiertas->AbrirBibliaComparar(ruta, QString(), false))
        MostrarBibliaComparar();
}

void TFormPrincipal::MostrarBibliaOrigen()
{
    const bool exito = SinErrores([this] {
        TBibliaConectada& detalles = BibliasAbiertas->DetallesOrigen;
        ConApocrifos = detalles.Campo(QStringLiteral("Apocrypha")).ComoBooleano();
        TbShtSeleccionLibros->ConstruirListaLibros(ConApocrifos, [this](int libro) {
            return BibliasAbiertas->LibrosOrigen.Localizar(QStringLiteral("Book ID"), libro);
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
        TBibliaConectada& detalles = BibliasAbiertas->DetallesComparar;
        const bool apocrifos = detalles.Campo(QStringLiteral("Apocrypha")).ComoBooleano();
        MostrarDetalles(detalles, apocrifos, Msj::BIBLIACOMPARARDETALLE, LblBibliaComparar,
                        CmbdtBibliaComparar);
    });
    if (!exito) {
        LblBibliaComparar->setText(Texto(Msj::BIBLIACOMPARAR));
        CmbdtBibliaComparar->setToolTip(QString());
    }
}

// The label names the module by its abbreviation; the field's hint is its description.
void TFormPrincipal::MostrarDetalles(TBibliaConectada& detalles, bool apocrifos,
                                     Msj plantilla, QLabel* etiqueta, QLineEdit* campo)
{
    const QString sufijo = apocrifos ? Texto(Msj::ESAPOCRIFA) : QString();
    const QString abreviatura = detalles.Campo(QStringLiteral("Abbreviation")).ComoTexto();
    etiqueta->setText(Formatear(Texto(plantilla), {abreviatura, sufijo}));
    campo->setToolTip(AyudaLlana(detalles.Campo(QStringLiteral("Description")).ComoTexto()));
}
