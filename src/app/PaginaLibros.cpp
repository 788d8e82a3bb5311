#include "app/PaginaLibros.h"

#include "app/Anclas.h"
#include "app/Aplicacion.h"
#include "app/Controles.h"
#include "app/Funciones.h"
#include "app/TextosIdioma.h"
#include "modules/LibrosBiblia.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>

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

int LibroDe(const QCheckBox* caja)
{
    return caja->property(Etiqueta).toInt();
}

} // namespace

TPaginaLibros::TPaginaLibros(QWidget* padre)
    : QWidget(padre)
{
    setObjectName(QStringLiteral("TbShtSeleccionLibros"));
    LblSeleccioneBibliaOrigen
        = Crear<QLabel>(this, QStringLiteral("LblSeleccioneBibliaOrigen"), QRect(-1, 113, 724, 29));
    LblSeleccioneBibliaOrigen->setText(
        QStringLiteral("Seleccione una biblia para comparar por favor"));
    QFont aviso = Calibri(24);
    aviso.setBold(true);
    LblSeleccioneBibliaOrigen->setFont(aviso);
    LblSeleccioneBibliaOrigen->setAlignment(Qt::AlignCenter);
    LblSeleccioneBibliaOrigen->setTextFormat(Qt::PlainText);
    PintarTexto(LblSeleccioneBibliaOrigen, Qt::red);
    Anclar(LblSeleccioneBibliaOrigen, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);

    ChckBxAntiguoTestamento
        = Crear<QCheckBox>(this, QStringLiteral("ChckBxAntiguoTestamento"), QRect(4, 4, 129, 17));
    ChckBxAntiguoTestamento->setText(QStringLiteral("Antiguo testamento"));
    ChckBxNuevoTestamento
        = Crear<QCheckBox>(this, QStringLiteral("ChckBxNuevoTestamento"), QRect(426, 4, 129, 17));
    ChckBxNuevoTestamento->setText(QStringLiteral("Nuevo testamento"));
    for (QCheckBox* conmutador : { ChckBxAntiguoTestamento, ChckBxNuevoTestamento }) {
        conmutador->setChecked(true);
        conmutador->hide();
        AnclarProporcional(conmutador);
    }
    ConectarProtegido(ChckBxAntiguoTestamento, &QCheckBox::toggled, this,
        [this] { ChckBxAntiguoTestamentoClick(); });
    ConectarProtegido(
        ChckBxNuevoTestamento, &QCheckBox::toggled, this, [this] { ChckBxNuevoTestamentoClick(); });
}

const QVector<QCheckBox*>& TPaginaLibros::LibrosEnUso() const
{
    return ListaEnUso == 1 ? ChckBxsLibrosConApocrifos : ChckBxsLibrosCanonicos;
}

QVector<TLibroLista> TPaginaLibros::Libros() const
{
    QVector<TLibroLista> libros;
    for (const QCheckBox* caja : LibrosEnUso())
        libros.append({ LibroDe(caja), caja->isChecked(), caja->text() });
    return libros;
}

void TPaginaLibros::ConservarSeleccion(const QVector<TLibroLista>& antes)
{
    for (QCheckBox* caja : LibrosEnUso()) {
        const auto libro = std::find_if(antes.begin(), antes.end(),
            [caja](const TLibroLista& lista) { return lista.Libro == LibroDe(caja); });
        if (libro != antes.end())
            caja->setChecked(libro->Marcado && caja->isEnabled());
    }
}

void TPaginaLibros::LimpiarLibros()
{
    MostrarOrigen(false);
    for (QVector<QCheckBox*>* cajas : { &ChckBxsLibrosConApocrifos, &ChckBxsLibrosCanonicos }) {
        qDeleteAll(*cajas);
        cajas->clear();
    }
}

void TPaginaLibros::MostrarOrigen(bool mostrado)
{
    LblSeleccioneBibliaOrigen->setVisible(!mostrado);
    ChckBxAntiguoTestamento->setVisible(mostrado);
    ChckBxNuevoTestamento->setVisible(mostrado);
}

// A toggle ends enabled exactly when the last book of its testament is in the origin,
// since it takes the enabled state of each box of its testament in turn.
void TPaginaLibros::ConstruirListaLibros(
    bool conApocrifos, const std::function<bool(int libro)>& presente)
{
    LimpiarLibros();
    const TCatalogoLibros& catalogo = Catalogo(conApocrifos);
    ListaEnUso = conApocrifos ? 1 : 0;
    QVector<QCheckBox*>& cajas = conApocrifos ? ChckBxsLibrosConApocrifos : ChckBxsLibrosCanonicos;
    TColumnaLibros antiguo { 16, ChckBxAntiguoTestamento };
    TColumnaLibros nuevo { 438, ChckBxNuevoTestamento };
    for (int orden = 1; orden <= catalogo.size(); ++orden) {
        const int libro = PosicionPorOrden(catalogo, quint8(orden));
        const TDatosLibro& datos = DatosLibro(catalogo, libro);
        auto* caja = new QCheckBox(datos.Nombre, this);
        caja->setObjectName(
            QStringLiteral("ChckBx") + datos.Testamento + QString::number(datos.Orden));
        cajas.append(caja);
        const bool contenido = presente(libro);
        caja->setEnabled(contenido);
        caja->setProperty(Etiqueta, libro);
        TColumnaLibros& columna = datos.Testamento == QStringLiteral("A") ? antiguo : nuevo;
        caja->setGeometry(columna.Izquierda, columna.Arriba + ArribaLista, AnchoCaja, AltoCaja);
        AnclarProporcional(caja); // a wider page spreads the columns
        columna.Arriba += AltoCaja;
        if (++columna.Cantidad % LibrosPorColumna == 0) {
            columna.Arriba = 0;
            columna.Izquierda += AnchoCaja;
        }
        columna.Conmutador->setEnabled(contenido);
        caja->setChecked(contenido && columna.Conmutador->isChecked());
        caja->show();
    }
    for (QCheckBox* conmutador : { ChckBxAntiguoTestamento, ChckBxNuevoTestamento })
        conmutador->setChecked(conmutador->isEnabledTo(this));
}

void TPaginaLibros::MarcarTestamento(const QString& letraTestamento, bool marcar)
{
    const TCatalogoLibros& catalogo = Catalogo(ListaEnUso == 1);
    for (QCheckBox* caja : LibrosEnUso()) {
        if (DatosLibro(catalogo, LibroDe(caja)).Testamento == letraTestamento
            && caja->isEnabledTo(this))
            caja->setChecked(marcar);
    }
}

void TPaginaLibros::ChckBxAntiguoTestamentoClick()
{
    MarcarTestamento(QStringLiteral("A"), ChckBxAntiguoTestamento->isChecked());
}

void TPaginaLibros::ChckBxNuevoTestamentoClick()
{
    MarcarTestamento(QStringLiteral("N"), ChckBxNuevoTestamento->isChecked());
}

void TPaginaLibros::CargarTextos(const TArchivoIni& idioma)
{
    ReemplazarTexto(idioma, SeccionComponentes, "CHECKANTIGUOTESTAMENTO", ChckBxAntiguoTestamento);
    ReemplazarTexto(idioma, SeccionComponentes, "CHECKNUEVOTESTAMENTO", ChckBxNuevoTestamento);
    ReemplazarTexto(
        idioma, SeccionComponentes, "LABELSELECCIONBIBLIAORIGEN", LblSeleccioneBibliaOrigen);
}
