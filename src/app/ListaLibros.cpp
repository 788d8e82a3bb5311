// The book page: one check box per book of the catalogue in force, in columns of 17, Old
// Testament on the left half and New Testament on the right half.
#include "app/Principal.h"

#include "modules/LibrosBiblia.h"

#include <QCheckBox>
#include <QLabel>

namespace {

constexpr int LibrosPorColumna = 17;
constexpr int AnchoCaja = 138;
constexpr int AltoCaja = 17;
constexpr int ArribaLista = 22;
const char* const Etiqueta = "Tag"; // the box's book number

// Where the next box of one testament goes, and the toggle that follows that testament.
struct TColumnaLibros {
    int Izquierda;
    QCheckBox* Conmutador;
    int Arriba = 0;
    int Cantidad = 0;
};

int LibroDe(const QCheckBox* caja) { return caja->property(Etiqueta).toInt(); }

} // namespace

const QVector<QCheckBox*>& TFormPrincipal::LibrosEnUso() const
{
    return ListaLibrosEnUso == 1 ? ChckBxsLibrosConApocrifos : ChckBxsLibrosCanonicos;
}

void TFormPrincipal::LimpiarLibros()
{
    ChckBxAntiguoTestamento->hide();
    ChckBxNuevoTestamento->hide();
    LblSeleccioneBibliaOrigen->show();
    for (QVector<QCheckBox*>* cajas : {&ChckBxsLibrosConApocrifos, &ChckBxsLibrosCanonicos}) {
        qDeleteAll(*cajas);
        cajas->clear();
    }
}

// A toggle ends enabled exactly when the last book of its testament is in the origin,
// since it takes the enabled state of each box of its testament in turn.
void TFormPrincipal::ConstruirListaLibros(bool conApocrifos)
{
    LimpiarLibros();
    const TCatalogoLibros& catalogo = Catalogo(conApocrifos);
    ListaLibrosEnUso = conApocrifos ? 1 : 0;
    QVector<QCheckBox*>& cajas = conApocrifos ? ChckBxsLibrosConApocrifos : ChckBxsLibrosCanonicos;
    TColumnaLibros antiguo{16, ChckBxAntiguoTestamento};
    TColumnaLibros nuevo{438, ChckBxNuevoTestamento};
    for (int orden = 1; orden <= catalogo.size(); ++orden) {
        const int libro = PosicionPorOrden(catalogo, quint8(orden));
        const TDatosLibro& datos = DatosLibro(catalogo, libro);
        auto* caja = new QCheckBox(datos.Nombre, TbShtSeleccionLibros);
        caja->setObjectName(QStringLiteral("ChckBx") + datos.Testamento +
                            QString::number(datos.Orden));
        cajas.append(caja);
        const bool presente =
            BibliasAbiertas->LibrosOrigen.Localizar(QStringLiteral("Book ID"), libro);
        caja->setEnabled(presente);
        caja->setProperty(Etiqueta, libro);
        TColumnaLibros& columna = datos.Testamento == QStringLiteral("A") ? antiguo : nuevo;
        caja->setGeometry(columna.Izquierda, columna.Arriba + ArribaLista, AnchoCaja, AltoCaja);
        columna.Arriba += AltoCaja;
        if (++columna.Cantidad % LibrosPorColumna == 0) {
            columna.Arriba = 0;
            columna.Izquierda += AnchoCaja;
        }
        columna.Conmutador->setEnabled(presente);
        caja->setChecked(presente && columna.Conmutador->isChecked());
        caja->show();
    }
    for (QCheckBox* conmutador : {ChckBxAntiguoTestamento, ChckBxNuevoTestamento})
        conmutador->setChecked(conmutador->isEnabledTo(TbShtSeleccionLibros));
}

void TFormPrincipal::MarcarTestamento(const QString& letraTestamento, bool marcar)
{
    const TCatalogoLibros& catalogo = Catalogo(ListaLibrosEnUso == 1);
    for (QCheckBox* caja : LibrosEnUso())
        if (DatosLibro(catalogo, LibroDe(caja)).Testamento == letraTestamento &&
            caja->isEnabledTo(TbShtSeleccionLibros))
            caja->setChecked(marcar);
}

void TFormPrincipal::ChckBxAntiguoTestamentoClick()
{
    MarcarTestamento(QStringLiteral("A"), ChckBxAntiguoTestamento->isChecked());
}

void TFormPrincipal::ChckBxNuevoTestamentoClick()
{
    MarcarTestamento(QStringLiteral("N"), ChckBxNuevoTestamento->isChecked());
}
