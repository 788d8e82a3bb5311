#include "app/Principal.h"

#include "app/Anclas.h"
#include "app/Aplicacion.h"
#include "app/CampoRuta.h"
#include "app/Controles.h"
#include "app/Dialogos.h"
#include "app/Funciones.h"
#include "app/PaginaInforme.h"
#include "app/PaginaLibros.h"
#include "app/PaginaOpciones.h"
#include "app/Preferencias.h"
#include "compare/ArchivoInforme.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>

using Constantes::Msj;
using Constantes::Texto;

namespace {

const QString ClaveVentana = QStringLiteral("Ventana");

} // namespace

TFormPrincipal::TFormPrincipal(IPreguntasBiblia& preguntas, QWidget* padre)
    : QWidget(padre,
          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
              | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , Preguntas(preguntas)
{
    CrearControles();
    FijarOrdenTabulacion();
    Conectar();
    FormCreate();
    Preferencias::RestaurarTamano(this, ClaveVentana);
}

// The pages, children of the window, go after its members: the report page lets go of the
// module slots first.
TFormPrincipal::~TFormPrincipal() { TbShtInformeResultados->FijarBiblias(nullptr); }

// Every caption and dialog text of the window is set here, once; the language file then
// replaces them in CargarTextosYOpciones.
void TFormPrincipal::CrearControles()
{
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(QStringLiteral("Quelvaro"));
    setFont(Calibri(12));
    // The layout is drawn for this size; a larger window widens the path fields and gives the
    // pages the room.
    AnclarVentana(this, QSize(745, 475));
    TituloBuscar = QStringLiteral("Buscar biblia");
    FiltroBuscar = QStringLiteral("Biblias (*.bbl *.bblx *.mybible *.ont *.ot *.nt)|*.bbl *.bblx "
                                  "*.mybible *.ont *.ot *.nt|Todos los archivos (*.*)|*.*");
    TituloGuardar = QStringLiteral("Guardar informe de comparacion");
    FiltroGuardar
        = QStringLiteral("Informe de comparación (*.txt)|*.txt|Todos los archivos (*.*)|*.*");

    PnlGeneral = Crear<QFrame>(this, QStringLiteral("PnlGeneral"), rect());
    PnlGeneral->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    LblBibliaOrigen
        = Crear<QLabel>(PnlGeneral, QStringLiteral("LblBibliaOrigen"), QRect(8, 5, 732, 15));
    LblBibliaOrigen->setText(Texto(Msj::BIBLIAORIGEN));
    CmbdtBibiaOrigen = Crear<TCampoRuta>(
        PnlGeneral, QStringLiteral("CmbdtBibiaOrigen"), QRect(8, 22, 732, 21));
    LblBibliaComparar
        = Crear<QLabel>(PnlGeneral, QStringLiteral("LblBibliaComparar"), QRect(8, 46, 732, 15));
    LblBibliaComparar->setText(Texto(Msj::BIBLIACOMPARAR));
    CmbdtBibliaComparar = Crear<TCampoRuta>(
        PnlGeneral, QStringLiteral("CmbdtBibliaComparar"), QRect(8, 64, 732, 21));
    for (QLabel* etiqueta : { LblBibliaOrigen, LblBibliaComparar })
        PintarTexto(etiqueta, Qt::blue);

    PgCntrlPrincipal = Crear<QTabWidget>(
        PnlGeneral, QStringLiteral("PgCntrlPrincipal"), QRect(8, 88, 731, 349));
    TbShtSeleccionLibros = new TPaginaLibros;
    TbShtOpciones = new TPaginaOpciones;
    TbShtInformeResultados = new TPaginaInforme;
    PgCntrlPrincipal->addTab(TbShtSeleccionLibros, QStringLiteral("Selección de libros"));
    PgCntrlPrincipal->addTab(TbShtOpciones, QStringLiteral("Opciones"));
    PgCntrlPrincipal->addTab(TbShtInformeResultados, QStringLiteral("Informe de resultados"));

    BtBtnComparar
        = Crear<QPushButton>(PnlGeneral, QStringLiteral("BtBtnComparar"), QRect(8, 443, 75, 25));
    BtBtnComparar->setText(QStringLiteral("Comparar"));
    LblLibroProcesando = Crear<QLabel>(
        PnlGeneral, QStringLiteral("LblLibroProcesando"), QRect(88, 445, 630, 14));
    GgProgreso
        = Crear<QProgressBar>(PnlGeneral, QStringLiteral("GgProgreso"), QRect(87, 459, 630, 9));
    GgProgreso->setTextVisible(false);
    GgProgreso->setRange(0, 1);
    GgProgreso->setValue(0);
    GgProgreso->setStyleSheet(QStringLiteral(
        "QProgressBar { background: rgb(239, 239, 240); border: 1px solid rgb(160, 160, 160); }"
        "QProgressBar::chunk { background: yellow; }"));
    GgProgreso->hide();
    BtBtnCancelarComparacion = Crear<QPushButton>(
        PnlGeneral, QStringLiteral("BtBtnCancelarComparacion"), QRect(722, 452, 18, 18));
    BtBtnCancelarComparacion->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BtBtnCancelarComparacion->setIconSize(QSize(12, 12));
    BtBtnCancelarComparacion->setToolTip(
        QStringLiteral("Cancela el proceso comparación de biblias"));
    BtBtnCancelarComparacion->setFocusPolicy(Qt::NoFocus);
    BtBtnCancelarComparacion->hide();
    AtajoCancelar = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    AtajoCancelar->setEnabled(false);

    const auto anclar = [](std::initializer_list<QWidget*> controles, Qt::Edges bordes) {
        for (QWidget* control : controles)
            Anclar(control, bordes);
    };
    const Qt::Edges lados = Qt::LeftEdge | Qt::RightEdge;
    anclar({ PnlGeneral, PgCntrlPrincipal }, lados | Qt::TopEdge | Qt::BottomEdge);
    anclar({ LblBibliaOrigen, CmbdtBibiaOrigen, LblBibliaComparar, CmbdtBibliaComparar },
        lados | Qt::TopEdge);
    anclar({ BtBtnComparar }, Qt::LeftEdge | Qt::BottomEdge);
    anclar({ LblLibroProcesando, GgProgreso }, lados | Qt::BottomEdge);
    anclar({ BtBtnCancelarComparacion }, Qt::RightEdge | Qt::BottomEdge);

    // Texts from a module or the language file are shown as they stand, never as markup.
    for (QLabel* etiqueta : findChildren<QLabel*>())
        etiqueta->setTextFormat(Qt::PlainText);
    // Enter presses the focused button, as on Windows; Qt does that only inside dialogs.
    for (QPushButton* boton : findChildren<QPushButton*>())
        boton->setAutoDefault(true);
}

void TFormPrincipal::FijarOrdenTabulacion()
{
    OrdenTabulacion({ CmbdtBibiaOrigen, CmbdtBibliaComparar, BtBtnComparar, PgCntrlPrincipal });
}

void TFormPrincipal::Conectar()
{
    ConectarProtegido(CmbdtBibiaOrigen, &TCampoRuta::BuscarPedido, this,
        [this] { CmbdtBibiaOrigenButtonClick(); });
    ConectarProtegido(CmbdtBibliaComparar, &TCampoRuta::BuscarPedido, this,
        [this] { CmbdtBibliaCompararButtonClick(); });
    ConectarProtegido(
        CmbdtBibiaOrigen, &TCampoRuta::AbrirPedido, this, [this] { CmbdtBibiaOrigenChange(); });
    ConectarProtegido(CmbdtBibliaComparar, &TCampoRuta::AbrirPedido, this,
        [this] { CmbdtBibliaCompararChange(); });
    for (TCampoRuta* campo : { CmbdtBibiaOrigen, CmbdtBibliaComparar })
        ConectarProtegido(campo, &QLineEdit::returnPressed, this, [this] { RutaConfirmada(); });
    ConectarProtegido(
        AtajoCancelar, &QShortcut::activated, this, [this] { BtBtnCancelarComparacionClick(); });
    ConectarProtegido(BtBtnComparar, &QPushButton::clicked, this, [this] { BtBtnCompararClick(); });
    ConectarProtegido(BtBtnCancelarComparacion, &QPushButton::clicked, this,
        [this] { BtBtnCancelarComparacionClick(); });
    ConectarProtegido(TbShtInformeResultados, &TPaginaInforme::GuardarInformePedido, this,
        [this] { GuardarInforme(); });
    ConectarProtegido(TbShtInformeResultados, &TPaginaInforme::ExportarInformePedido, this,
        [this] { ExportarInforme(); });
}

void TFormPrincipal::FormCreate()
{
    CargarTextosYOpciones();
    PgCntrlPrincipal->setCurrentIndex(0);
    Guardado = false;
    BibliasAbiertas = std::make_unique<TCompararBiblias>(Preguntas);
    TbShtInformeResultados->FijarBiblias(BibliasAbiertas.get());
    TbShtOpciones->FijarModulosAbiertos([this] { return ModulosAbiertos(Biblias()); });
}

const TLineasInforme& TFormPrincipal::LineasInforme() const
{
    return TbShtInformeResultados->Lineas();
}

quint8 TFormPrincipal::ListaLibrosEnUso() const { return TbShtSeleccionLibros->ListaLibrosEnUso(); }

qint16 TFormPrincipal::MaxPorcentajeLargo() const { return TbShtOpciones->MaxPorcentajeLargo(); }

// The percentage edit follows the length option's caption each time the window is activated.
bool TFormPrincipal::event(QEvent* evento)
{
    if (evento->type() == QEvent::WindowActivate)
        Protegido([this] { TbShtOpciones->ColocarPorcentaje(); });
    return QWidget::event(evento);
}

bool TFormPrincipal::FormCloseQuery()
{
    if (Comparando) {
        Dialogos().Advertencia(Texto(Msj::COMPARANDOBIBLIASCANCELE));
        return false;
    }
    if (HayInforme() && !Guardado && Dialogos().Confirmar(Texto(Msj::NOGUARDOINFORMECERRAR)))
        GuardarInforme();
    return true;
}

void TFormPrincipal::FormClose()
{
    TbShtInformeResultados->FijarBiblias(nullptr);
    BibliasAbiertas.reset();
}

// A failed save while closing keeps the window open.
void TFormPrincipal::closeEvent(QCloseEvent* evento)
{
    bool cerrar = false;
    Protegido([this, &cerrar] {
        cerrar = FormCloseQuery();
        if (cerrar)
            FormClose();
    });
    if (cerrar)
        Preferencias::GuardarTamano(this, ClaveVentana);
    evento->setAccepted(cerrar);
}
