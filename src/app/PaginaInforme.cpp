#include "app/PaginaInforme.h"

#include "app/Anclas.h"
#include "app/Aplicacion.h"
#include "app/Controles.h"
#include "app/Dialogos.h"
#include "app/ModeloInforme.h"
#include "app/PanelVersiculo.h"
#include "app/TextosIdioma.h"
#include "app/VerVersiculo.h"
#include "compare/VistaVersiculo.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

using Constantes::Msj;
using Constantes::Texto;

TPaginaInforme::TPaginaInforme(QWidget* padre)
    : QWidget(padre)
    , Modelo(new TModeloInforme(Informe, this))
{
    setObjectName(QStringLiteral("TbShtInformeResultados"));
    MmInforme = new QListView(this);
    MmInforme->setObjectName(QStringLiteral("MmInforme"));
    MmInforme->setModel(Modelo);
    // every row one line high: the list lays out a long report without measuring each line
    MmInforme->setUniformItemSizes(true);
    MmInforme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MmInforme->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MmInforme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MmInforme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MmInforme->setTextElideMode(Qt::ElideRight);
    QPalette paleta = MmInforme->palette();
    paleta.setColor(QPalette::Base, GrisClaro);
    MmInforme->setPalette(paleta);
    auto* copiar = new QAction(Texto(Msj::COPIARLINEAS), MmInforme);
    copiar->setObjectName(QStringLiteral("AccionCopiar"));
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setShortcutContext(Qt::WidgetShortcut);
    MmInforme->addAction(copiar);
    MmInforme->setContextMenuPolicy(Qt::ActionsContextMenu);

    PnlBotonesInforme = new QFrame(this);
    PnlBotonesInforme->setObjectName(QStringLiteral("PnlBotonesInforme"));
    PnlBotonesInforme->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PnlBotonesInforme->setFixedHeight(28);
    BttnGuardarInforme = Crear<QPushButton>(
        PnlBotonesInforme, QStringLiteral("BttnGuardarInforme"), QRect(596, 3, 123, 22));
    BttnGuardarInforme->setText(QStringLiteral("Guardar informe"));
    Anclar(BttnGuardarInforme, Qt::RightEdge | Qt::TopEdge);

    PnlVersiculo = new TPanelVersiculo(Qt::Horizontal);
    auto* division = new QSplitter(Qt::Vertical, this);
    division->setObjectName(QStringLiteral("SpltVersiculo"));
    division->setChildrenCollapsible(false);
    division->addWidget(MmInforme);
    division->addWidget(PnlVersiculo);
    division->setStretchFactor(0, 3);
    division->setStretchFactor(1, 2);

    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    disposicion->addWidget(division, 1);
    disposicion->addWidget(PnlBotonesInforme);

    connect(BttnGuardarInforme, &QPushButton::clicked, this,
        &TPaginaInforme::GuardarInformePedido);
    ConectarProtegido(copiar, &QAction::triggered, this, [this] { CopiarSeleccion(); });
    connect(MmInforme, &QListView::doubleClicked, this, [this](const QModelIndex& indice) {
        Protegido([&] { VerHallazgo(indice.row()); });
    });
    MmInforme->installEventFilter(this);
    connect(MmInforme->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this] { MostrarVersiculoActual(); });
}

// Enter opens the finding of the current line; on any other line it does what it did. The
// copy keys reach the list when it takes them before the shortcut does.
bool TPaginaInforme::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && objeto == MmInforme) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->matches(QKeySequence::Copy)) {
            Protegido([this] { CopiarSeleccion(); });
            return true;
        }
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (enter && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && MmInforme->currentIndex().isValid()) {
            bool abierto = false;
            Protegido([&] { abierto = VerHallazgo(MmInforme->currentIndex().row()); });
            return abierto;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TPaginaInforme::AgregarLinea(QStringView linea) { Informe.Agregar(linea); }

// A run keeps the report page hidden and the page control disabled, so the list takes a run's
// lines at its end, all at once.
void TPaginaInforme::MostrarLineas()
{
    if (Modelo->rowCount() == Informe.Cantidad())
        return;
    Modelo->MostrarNuevas();
    SeleccionarLinea(Informe.Cantidad() - 1);
}

void TPaginaInforme::Vaciar()
{
    LecturaAbierta.reset();
    Modelo->Vaciar();
    Informe.Vaciar();
    Resultado = {};
}

void TPaginaInforme::FijarResultado(TResultadoComparacion resultado)
{
    Resultado = std::move(resultado);
    MostrarVersiculoActual();
}

void TPaginaInforme::FijarBiblias(TCompararBiblias* biblias)
{
    LecturaAbierta.reset();
    Biblias = biblias;
}

TLecturaVersiculos& TPaginaInforme::Lectura()
{
    if (!LecturaAbierta)
        LecturaAbierta.emplace(*Biblias);
    return *LecturaAbierta;
}

// A module closed or opened again since the run, or a verse that cannot be read, is told in the
// pane: a box at every move through the list would stand in the way.
void TPaginaInforme::MostrarVersiculoActual()
{
    const QModelIndex actual = MmInforme->currentIndex();
    const THallazgo* hallazgo = actual.isValid() ? HallazgoDeLinea(actual.row()) : nullptr;
    if (!hallazgo || !Biblias) {
        PnlVersiculo->MostrarAviso({});
        return;
    }
    if (!MismasBiblias(*Biblias, Resultado)) {
        PnlVersiculo->MostrarAviso(Texto(Msj::BIBLIASCAMBIARON));
        return;
    }
    try {
        PnlVersiculo->Mostrar(Informe.Linea(hallazgo->Linea).toString(),
            VistaVersiculo(*Biblias, Lectura(), Resultado, *hallazgo), *hallazgo);
    } catch (const std::exception& error) {
        PnlVersiculo->MostrarAviso(MensajeConPunto(MensajeDeExcepcion(error)));
    }
}

void TPaginaInforme::CargarTextos(const TArchivoIni& idioma)
{
    ReemplazarTexto(idioma, SeccionComponentes, "BOTONGUARDARINFORME", BttnGuardarInforme);
}

void TPaginaInforme::SeleccionarLinea(qsizetype linea)
{
    const QModelIndex indice = Modelo->index(static_cast<int>(linea));
    MmInforme->setCurrentIndex(indice);
    MmInforme->scrollTo(indice);
}

void TPaginaInforme::CopiarSeleccion()
{
    QModelIndexList filas = MmInforme->selectionModel()->selectedRows();
    if (filas.isEmpty())
        return;
    std::sort(filas.begin(), filas.end());
    QStringList lineas;
    for (const QModelIndex& fila : filas)
        lineas.append(fila.data(TModeloInforme::LineaRol).toString());
    QApplication::clipboard()->setText(lineas.join(u'\n'));
}

const THallazgo* TPaginaInforme::HallazgoDeLinea(qsizetype linea) const
{
    const QVector<THallazgo>& hallazgos = Resultado.Hallazgos;
    const auto hallazgo = std::lower_bound(hallazgos.cbegin(), hallazgos.cend(), linea,
        [](const THallazgo& h, qsizetype l) { return h.Linea < l; });
    if (hallazgo == hallazgos.cend() || hallazgo->Linea != linea)
        return nullptr;
    return &*hallazgo;
}

bool TPaginaInforme::VerHallazgo(qsizetype linea)
{
    const THallazgo* hallazgo = HallazgoDeLinea(linea);
    if (!Biblias || !hallazgo)
        return false;
    if (!MismasBiblias(*Biblias, Resultado)) {
        Dialogos().Advertencia(Texto(Msj::BIBLIASCAMBIARON));
        return true;
    }
    TFormVerVersiculo dialogo(*Biblias, Lectura(), Resultado, Informe,
        hallazgo - Resultado.Hallazgos.constData(), this);
    dialogo.exec();
    // the report stands on the finding last seen
    SeleccionarLinea(Resultado.Hallazgos.at(dialogo.HallazgoMostrado()).Linea);
    return true;
}
