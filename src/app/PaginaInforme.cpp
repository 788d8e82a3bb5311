#include "app/PaginaInforme.h"

#include "app/Anclas.h"
#include "app/Aplicacion.h"
#include "app/Controles.h"
#include "app/Dialogos.h"
#include "app/ModeloInforme.h"
#include "app/PanelVersiculo.h"
#include "app/Preferencias.h"
#include "app/TextosIdioma.h"
#include "app/TotalesInforme.h"
#include "app/VerVersiculo.h"
#include "compare/ReferenciaBiblica.h"
#include "compare/VistaVersiculo.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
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
    auto* busqueda = new QWidget;
    busqueda->setObjectName(QStringLiteral("PnlBuscarInforme"));
    LblBuscar = new QLabel(busqueda);
    LblBuscar->setObjectName(QStringLiteral("LblBuscar"));
    dtBuscar = new QLineEdit(busqueda);
    dtBuscar->setObjectName(QStringLiteral("dtBuscar"));
    dtBuscar->setClearButtonEnabled(true);
    LblIrA = new QLabel(busqueda);
    dtIrA = new QLineEdit(busqueda);
    dtIrA->setObjectName(QStringLiteral("dtIrA"));
    dtIrA->setFixedWidth(110);
    BttnMostrarTodo = new QPushButton(busqueda);
    BttnMostrarTodo->setObjectName(QStringLiteral("BttnMostrarTodo"));
    for (QLabel* etiqueta : { LblBuscar, LblIrA }) {
        etiqueta->setTextFormat(Qt::PlainText);
        etiqueta->setBuddy(etiqueta == LblBuscar ? dtBuscar : dtIrA);
    }
    auto* barra = new QHBoxLayout(busqueda);
    barra->setContentsMargins(2, 2, 2, 2);
    barra->setSpacing(4);
    barra->addWidget(LblBuscar);
    barra->addWidget(dtBuscar, 1);
    barra->addWidget(LblIrA);
    barra->addWidget(dtIrA);
    barra->addWidget(BttnMostrarTodo);

    TrvTotales = new TTotalesInforme;
    MmInforme = new QListView;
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
    auto* copiar = new QAction(MmInforme);
    copiar->setObjectName(QStringLiteral("AccionCopiar"));
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setShortcutContext(Qt::WidgetShortcut);
    MmInforme->addAction(copiar);
    MmInforme->setContextMenuPolicy(Qt::ActionsContextMenu);
    PnlVersiculo = new TPanelVersiculo(Qt::Horizontal);

    auto* versiculo = new QSplitter(Qt::Vertical);
    versiculo->setObjectName(QStringLiteral("SpltVersiculo"));
    versiculo->setChildrenCollapsible(false);
    versiculo->addWidget(MmInforme);
    versiculo->addWidget(PnlVersiculo);
    versiculo->setStretchFactor(0, 3);
    versiculo->setStretchFactor(1, 2);
    auto* division = new QSplitter(Qt::Horizontal);
    division->setObjectName(QStringLiteral("SpltInforme"));
    division->addWidget(TrvTotales);
    division->addWidget(versiculo);
    division->setStretchFactor(1, 1);
    division->setSizes({ 180, 540 });
    Preferencias::RecordarDivision(division, QStringLiteral("Informe"));

    PnlBotonesInforme = new QFrame(this);
    PnlBotonesInforme->setObjectName(QStringLiteral("PnlBotonesInforme"));
    PnlBotonesInforme->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PnlBotonesInforme->setFixedHeight(28);
    BttnGuardarInforme = Crear<QPushButton>(
        PnlBotonesInforme, QStringLiteral("BttnGuardarInforme"), QRect(596, 3, 123, 22));
    BttnGuardarInforme->setText(QStringLiteral("Guardar informe"));
    Anclar(BttnGuardarInforme, Qt::RightEdge | Qt::TopEdge);
    BttnExportarInforme = Crear<QPushButton>(
        PnlBotonesInforme, QStringLiteral("BttnExportarInforme"), QRect(468, 3, 123, 22));
    Anclar(BttnExportarInforme, Qt::RightEdge | Qt::TopEdge);

    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    disposicion->addWidget(busqueda);
    disposicion->addWidget(division, 1);
    disposicion->addWidget(PnlBotonesInforme);
    FijarTextos();

    connect(BttnGuardarInforme, &QPushButton::clicked, this, &TPaginaInforme::GuardarInformePedido);
    connect(
        BttnExportarInforme, &QPushButton::clicked, this, &TPaginaInforme::ExportarInformePedido);
    ConectarProtegido(copiar, &QAction::triggered, this, [this] { CopiarSeleccion(); });
    connect(MmInforme, &QListView::doubleClicked, this, [this](const QModelIndex& indice) {
        Protegido([&] { VerHallazgo(Modelo->LineaDeFila(indice.row())); });
    });
    MmInforme->installEventFilter(this);
    connect(MmInforme->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this] { MostrarVersiculoActual(); });
    connect(TrvTotales, &TTotalesInforme::FiltroElegido, this,
        [this](const TFiltroInforme& filtro) { Protegido([&] { ElegirHallazgos(filtro); }); });
    ConectarProtegido(dtBuscar, &QLineEdit::textChanged, this, [this] { Filtrar(); });
    ConectarProtegido(dtIrA, &QLineEdit::returnPressed, this, [this] { IrAReferencia(); });
    ConectarProtegido(BttnMostrarTodo, &QPushButton::clicked, this, [this] { MostrarTodo(); });
    const auto atajo = [this](const QKeySequence& teclas, auto manejador) {
        auto* teclado = new QShortcut(teclas, this);
        teclado->setContext(Qt::WidgetWithChildrenShortcut);
        ConectarProtegido(teclado, &QShortcut::activated, this, manejador);
    };
    atajo(QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        dtBuscar->setFocus();
        dtBuscar->selectAll();
    });
    atajo(QKeySequence(Qt::Key_F3), [this] { PasarCoincidencia(1); });
    atajo(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { PasarCoincidencia(-1); });
}

void TPaginaInforme::FijarTextos()
{
    LblBuscar->setText(Texto(Msj::LABELBUSCAR));
    LblIrA->setText(Texto(Msj::LABELIRA));
    BttnMostrarTodo->setText(Texto(Msj::BOTONMOSTRARTODO));
    BttnExportarInforme->setText(Texto(Msj::BOTONEXPORTAR));
    MmInforme->findChild<QAction*>(QStringLiteral("AccionCopiar"))
        ->setText(Texto(Msj::COPIARLINEAS));
    TrvTotales->FijarTextos();
}

void TPaginaInforme::CargarTextos(const TArchivoIni& idioma)
{
    ReemplazarTexto(idioma, SeccionComponentes, "BOTONGUARDARINFORME", BttnGuardarInforme);
    FijarTextos();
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
            && LineaActual() >= 0) {
            bool abierto = false;
            Protegido([&] { abierto = VerHallazgo(LineaActual()); });
            return abierto;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TPaginaInforme::AgregarLinea(QStringView linea)
{
    Informe.Agregar(linea);
}

// A run keeps the report page hidden and the page control disabled, so the list takes a run's
// lines at its end, all at once.
void TPaginaInforme::MostrarLineas()
{
    if (Modelo->rowCount() == Informe.Cantidad())
        return;
    Elegidos = {};
    const QSignalBlocker sinFiltrar(dtBuscar);
    dtBuscar->clear();
    Modelo->MostrarNuevas();
    SeleccionarLinea(Informe.Cantidad() - 1);
}

void TPaginaInforme::Vaciar()
{
    LecturaAbierta.reset();
    Elegidos = {};
    {
        const QSignalBlocker sinFiltrar(dtBuscar);
        dtBuscar->clear();
    }
    dtIrA->clear();
    TrvTotales->clear();
    Modelo->Vaciar();
    Informe.Vaciar();
    Resultado = {};
    MostrarVersiculoActual();
}

void TPaginaInforme::FijarResultado(TResultadoComparacion resultado)
{
    Resultado = std::move(resultado);
    TrvTotales->Mostrar(Resultado);
    MostrarVersiculoActual();
}

void TPaginaInforme::FijarBiblias(TCompararBiblias* biblias)
{
    LecturaAbierta.reset();
    Biblias = biblias;
}

bool TPaginaInforme::BibliasDelInforme() const
{
    return Biblias && MismasBiblias(*Biblias, Resultado);
}

void TPaginaInforme::Exportar(
    TFormatoExportacion formato, const std::function<void(QStringView)>& escribir)
{
    if (!Biblias)
        throw ErrorQuelvaro(Texto(Msj::BIBLIASCAMBIARON));
    ExportarInforme(formato, *Biblias, Lectura(), Resultado, Informe, escribir);
}

TLecturaVersiculos& TPaginaInforme::Lectura()
{
    if (!LecturaAbierta)
        LecturaAbierta.emplace(*Biblias);
    return *LecturaAbierta;
}

qsizetype TPaginaInforme::LineaActual() const
{
    const QModelIndex actual = MmInforme->currentIndex();
    return actual.isValid() ? Modelo->LineaDeFila(actual.row()) : -1;
}

// A line the filter hides is not looked for.
void TPaginaInforme::SeleccionarLinea(qsizetype linea)
{
    const int fila = Modelo->FilaDeLinea(linea);
    if (fila < 0)
        return;
    const QModelIndex indice = Modelo->index(fila);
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

// A module closed or opened again since the run, or a verse that cannot be read, is told in the
// pane: a box at every move through the list would stand in the way.
void TPaginaInforme::MostrarVersiculoActual()
{
    const THallazgo* hallazgo = HallazgoDeLinea(LineaActual());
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

bool TPaginaInforme::VerHallazgo(qsizetype linea)
{
    const THallazgo* hallazgo = HallazgoDeLinea(linea);
    if (!Biblias || !hallazgo)
        return false;
    if (!MismasBiblias(*Biblias, Resultado)) {
        Dialogos().Advertencia(Texto(Msj::BIBLIASCAMBIARON));
        return true;
    }
    TFormVerVersiculo dialogo(
        *Biblias, Lectura(), Resultado, Informe, hallazgo - Resultado.Hallazgos.constData(), this);
    dialogo.exec();
    // the report stands on the finding last seen
    SeleccionarLinea(Resultado.Hallazgos.at(dialogo.HallazgoMostrado()).Linea);
    return true;
}

void TPaginaInforme::Filtrar()
{
    const qsizetype actual = LineaActual();
    TFiltroInforme filtro = Elegidos;
    filtro.Texto = dtBuscar->text();
    Modelo->Filtrar(filtro.Activo()
            ? std::make_optional(LineasFiltradas(Informe, Resultado.Hallazgos, filtro))
            : std::nullopt);
    if (Modelo->rowCount() == 0) {
        MostrarVersiculoActual();
        return;
    }
    const int fila = Modelo->FilaDeLinea(actual);
    SeleccionarLinea(Modelo->LineaDeFila(fila >= 0 ? fila : 0));
}

void TPaginaInforme::ElegirHallazgos(const TFiltroInforme& filtro)
{
    Elegidos = filtro;
    Filtrar();
}

void TPaginaInforme::MostrarTodo()
{
    Elegidos = {};
    TrvTotales->clearSelection();
    if (dtBuscar->text().isEmpty())
        Filtrar();
    else
        dtBuscar->clear(); // which filters again
}

void TPaginaInforme::PasarCoincidencia(int paso)
{
    const int filas = Modelo->rowCount();
    if (dtBuscar->text().isEmpty() || filas == 0)
        return;
    const QModelIndex actual = MmInforme->currentIndex();
    const int desde = actual.isValid() ? actual.row() : (paso > 0 ? -1 : 0);
    SeleccionarLinea(Modelo->LineaDeFila((desde + paso + filas) % filas));
}

void TPaginaInforme::IrAReferencia()
{
    const std::optional<TReferencia> referencia
        = LeerReferencia(dtIrA->text(), Resultado.OrigenConApocrifos);
    if (!referencia) {
        Dialogos().Advertencia(Formatear(Texto(Msj::REFERENCIANOVALIDA), { dtIrA->text() }));
        return;
    }
    const THallazgo* actual = HallazgoDeLinea(LineaActual());
    const int pasada = actual ? PasadaDe(*actual) : 0;
    QVector<const THallazgo*> mostrados;
    for (const THallazgo& hallazgo : Resultado.Hallazgos) {
        if (PasadaDe(hallazgo) == pasada && Modelo->FilaDeLinea(hallazgo.Linea) >= 0)
            mostrados.append(&hallazgo);
    }
    const qsizetype cercano = HallazgoMasCercano(mostrados, *referencia);
    if (cercano < 0)
        return;
    SeleccionarLinea(mostrados.at(cercano)->Linea);
    MmInforme->setFocus();
}
