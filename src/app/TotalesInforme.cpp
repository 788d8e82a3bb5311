#include "app/TotalesInforme.h"

#include "app/Aplicacion.h"
#include "compare/InformeComparacion.h"
#include "texts/Constantes.h"

#include <QHeaderView>

using Constantes::Msj;
using Constantes::Texto;

namespace {

constexpr int ColumnaNombre = 0;
constexpr int ColumnasCuenta = 2;
constexpr int RolFiltro = Qt::UserRole; // on the name column: the filter of both passes

} // namespace

Q_DECLARE_METATYPE(TFiltroInforme)

TTotalesInforme::TTotalesInforme(QWidget* padre)
    : QTreeWidget(padre)
{
    setObjectName(QStringLiteral("TrvTotales"));
    setColumnCount(1 + ColumnasCuenta);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(ColumnaNombre, QHeaderView::Stretch);
    for (int columna = 1; columna <= ColumnasCuenta; ++columna)
        header()->setSectionResizeMode(columna, QHeaderView::ResizeToContents);
    FijarTextos();
    // no pass to head before the first run
    for (int columna = 1; columna <= ColumnasCuenta; ++columna)
        headerItem()->setText(columna, QString());
    ConectarProtegido(this, &QTreeWidget::itemClicked, this,
        [this] { Elegir(currentItem(), currentColumn()); });
    ConectarProtegido(this, &QTreeWidget::itemActivated, this,
        [this] { Elegir(currentItem(), currentColumn()); });
}

void TTotalesInforme::FijarTextos()
{
    headerItem()->setText(ColumnaNombre, Texto(Msj::COLUMNAHALLAZGOS));
}

QTreeWidgetItem* TTotalesInforme::Grupo(const QString& titulo)
{
    auto* grupo = new QTreeWidgetItem(this, { titulo });
    grupo->setFirstColumnSpanned(true);
    grupo->setFlags(Qt::ItemIsEnabled);
    QFont negrita = font();
    negrita.setBold(true);
    grupo->setFont(ColumnaNombre, negrita);
    grupo->setExpanded(true);
    return grupo;
}

void TTotalesInforme::AgregarFila(QTreeWidgetItem* grupo, const QString& nombre,
    const TTotalesHallazgos::TPorPasada& cuenta, const TFiltroInforme& filtro)
{
    auto* fila = grupo ? new QTreeWidgetItem(grupo, { nombre }) : new QTreeWidgetItem(this, { nombre });
    fila->setToolTip(ColumnaNombre, nombre); // the column may be too narrow for a kind's name
    fila->setData(ColumnaNombre, RolFiltro, QVariant::fromValue(filtro));
    for (int pasada = 0; pasada < ColumnasCuenta; ++pasada) {
        fila->setText(1 + pasada, QString::number(cuenta.at(pasada)));
        fila->setTextAlignment(1 + pasada, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TTotalesInforme::Mostrar(const TResultadoComparacion& resultado)
{
    clear();
    const TTotalesHallazgos totales = ContarHallazgos(resultado.Hallazgos);
    for (int pasada = 0; pasada < ColumnasCuenta; ++pasada)
        headerItem()->setText(1 + pasada, resultado.Nombres.at(1 - pasada));
    setColumnHidden(2, !resultado.Opciones.InvertirComparacion);
    TFiltroInforme filtro;
    filtro.SoloHallazgos = true;
    AgregarFila(nullptr, Texto(Msj::TODOSLOSHALLAZGOS), totales.Todos, filtro);
    QTreeWidgetItem* porTipo = Grupo(Texto(Msj::PORTIPO));
    for (int tipo = 0; tipo < CantidadTiposHallazgo; ++tipo) {
        const TTotalesHallazgos::TPorPasada& cuenta = totales.PorTipo.at(tipo);
        if (cuenta.at(0) + cuenta.at(1) == 0)
            continue;
        TFiltroInforme delTipo = filtro;
        delTipo.Tipo = static_cast<TTipoHallazgo>(tipo);
        AgregarFila(porTipo, NombreTipoHallazgo(*delTipo.Tipo), cuenta, delTipo);
    }
    QTreeWidgetItem* porLibro = Grupo(Texto(Msj::PORLIBRO));
    for (const auto& [libro, cuenta] : totales.PorLibro) {
        TFiltroInforme delLibro = filtro;
        delLibro.Libro = libro;
        AgregarFila(porLibro, NombreLibro(resultado.OrigenConApocrifos, libro), cuenta, delLibro);
    }
    expandAll();
}

// A count of nothing chooses nothing; a group's title neither.
void TTotalesInforme::Elegir(QTreeWidgetItem* fila, int columna)
{
    if (!fila)
        return;
    const QVariant guardado = fila->data(ColumnaNombre, RolFiltro);
    if (!guardado.isValid() || (columna > 0 && fila->text(columna).toInt() == 0))
        return;
    TFiltroInforme filtro = guardado.value<TFiltroInforme>();
    filtro.Pasada = columna - 1;
    emit FiltroElegido(filtro);
}
