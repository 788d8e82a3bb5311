#include "app/Principal.h"

#include "app/Aplicacion.h"
#include "app/Dialogos.h"
#include "app/Funciones.h"
#include "texts/Formato.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using Constantes::Msj;
using Constantes::Texto;

namespace {

template <typename T>
T* Crear(QWidget* padre, const QString& nombre, const QRect& lugar)
{
    auto* control = new T(padre);
    control->setObjectName(nombre);
    control->setGeometry(lugar);
    return control;
}

void PintarTexto(QWidget* control, const QColor& color)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::WindowText, color);
    control->setPalette(paleta);
}

const QColor GrisClaro(239, 239, 240);

} // namespace

TFormPrincipal::TFormPrincipal(IPreguntasBiblia& preguntas, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , Preguntas(preguntas)
{
    CrearControles();
    FijarOrdenTabulacion();
    Conectar();
    FormCreate();
}

TFormPrincipal::~TFormPrincipal() = default;

// Every caption and dialog text of the window is set here, once; the language file then
// replaces them in CargarTextosYOpciones.
void TFormPrincipal::CrearControles()
{
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(QStringLiteral("Quelvaro"));
    setFont(Calibri(12));
    setFixedSize(745, 475);
    TituloBuscarBiblia = QStringLiteral("Buscar biblia");
    FiltroBuscarBiblia =
        QStringLiteral("Biblias e-Sword (*.bbl, *.bblx)|*.bbl, *.bblx|Todos los archivos (*.*)|*.*");
    TituloGuardarInforme = QStringLiteral("Guardar informe de comparacion");
    FiltroGuardarInforme = QStringLiteral(
        "Informe de comparación (*.txt)|*.txt|Todos los archivos (*.*)|*.*");

    PnlGeneral = Crear<QFrame>(this, QStringLiteral("PnlGeneral"), rect());
    PnlGeneral->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    LblBibliaOrigen = Crear<QLabel>(PnlGeneral, QStringLiteral("LblBibliaOrigen"),
                                    QRect(8, 5, 732, 15));
    LblBibliaOrigen->setText(Texto(Msj::BIBLIAORIGEN));
    CmbdtBibiaOrigen = Crear<QLineEdit>(PnlGeneral, QStringLiteral("CmbdtBibiaOrigen"),
                                        QRect(8, 22, 732, 21));
    LblBibliaComparar = Crear<QLabel>(PnlGeneral, QStringLiteral("LblBibliaComparar"),
                                      QRect(8, 46, 732, 15));
    LblBibliaComparar->setText(Texto(Msj::BIBLIACOMPARAR));
    CmbdtBibliaComparar = Crear<QLineEdit>(PnlGeneral, QStringLiteral("CmbdtBibliaComparar"),
                                           QRect(8, 64, 732, 21));
    for (QLabel* etiqueta : {LblBibliaOrigen, LblBibliaComparar})
        PintarTexto(etiqueta, Qt::blue);
    for (QLineEdit* campo : {CmbdtBibiaOrigen, CmbdtBibliaComparar}) {
        QAction* buscar = campo->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                           QLineEdit::TrailingPosition);
        buscar->setObjectName(QStringLiteral("BotonBuscar"));
        // the keys of a Windows combo box open the browse dialog from the keyboard
        buscar->setShortcuts({QKeySequence(Qt::Key_F4), QKeySequence(Qt::ALT | Qt::Key_Down)});
        buscar->setShortcutContext(Qt::WidgetShortcut);
    }

    PgCntrlPrincipal = Crear<QTabWidget>(PnlGeneral, QStringLiteral("PgCntrlPrincipal"),
                                         QRect(8, 88, 731, 349));
    TbShtSeleccionLibros = new QWidget;
    TbShtSeleccionLibros->setObjectName(QStringLiteral("TbShtSeleccionLibros"));
    TbShtOpciones = new QWidget;
    TbShtOpciones->setObjectName(QStringLiteral("TbShtOpciones"));
    TbShtInformeResultados = new QWidget;
    TbShtInformeResultados->setObjectName(QStringLiteral("TbShtInformeResultados"));
    PgCntrlPrincipal->addTab(TbShtSeleccionLibros, QStringLiteral("Selección de libros"));
    PgCntrlPrincipal->addTab(TbShtOpciones, QStringLiteral("Opciones"));
    PgCntrlPrincipal->addTab(TbShtInformeResultados, QStringLiteral("Informe de resultados"));
    CrearPaginaLibros();
    CrearPaginaOpciones();
    CrearPaginaInforme();

    BtBtnComparar = Crear<QPushButton>(PnlGeneral, QStringLiteral("BtBtnComparar"),
                                       QRect(8, 443, 75, 25));
    BtBtnComparar->setText(QStringLiteral("Comparar"));
    LblLibroProcesando = Crear<QLabel>(PnlGeneral, QStringLiteral("LblLibroProcesando"),
                                       QRect(88, 445, 630, 14));
    GgProgreso = Crear<QProgressBar>(PnlGeneral, QStringLiteral("GgProgreso"),
                                     QRect(87, 459, 630, 9));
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

    // Texts from a module or the language file are shown as they stand, never as markup.
    for (QLabel* etiqueta : findChildren<QLabel*>())
        etiqueta->setTextFormat(Qt::PlainText);
    // Enter presses the focused button, as on Windows; Qt does that only inside dialogs.
    for (QPushButton* boton : findChildren<QPushButton*>())
        boton->setAutoDefault(true);
}

void TFormPrincipal::CrearPaginaLibros()
{
    LblSeleccioneBibliaOrigen = Crear<QLabel>(
        TbShtSeleccionLibros, QStringLiteral("LblSeleccioneBibliaOrigen"), QRect(-1, 113, 724, 29));
    LblSeleccioneBibliaOrigen->setText(
        QStringLiteral("Seleccione una biblia para comparar por favor"));
    QFont aviso = Calibri(24);
    aviso.setBold(true);
    LblSeleccioneBibliaOrigen->setFont(aviso);
    LblSeleccioneBibliaOrigen->setAlignment(Qt::AlignCenter);
    PintarTexto(LblSeleccioneBibliaOrigen, Qt::red);

    ChckBxAntiguoTestamento = Crear<QCheckBox>(
        TbShtSeleccionLibros, QStringLiteral("ChckBxAntiguoTestamento"), QRect(4, 4, 129, 17));
    ChckBxAntiguoTestamento->setText(QStringLiteral("Antiguo testamento"));
    ChckBxNuevoTestamento = Crear<QCheckBox>(
        TbShtSeleccionLibros, QStringLiteral("ChckBxNuevoTestamento"), QRect(426, 4, 129, 17));
    ChckBxNuevoTestamento->setText(QStringLiteral("Nuevo testamento"));
    for (QCheckBox* conmutador : {ChckBxAntiguoTestamento, ChckBxNuevoTestamento}) {
        conmutador->setChecked(true);
        conmutador->hide();
    }
}

void TFormPrincipal::CrearPaginaOpciones()
{
    GrpBxVerificar = Crear<QGroupBox>(TbShtOpciones, QStringLiteral("GrpBxVerificar"),
                                      QRect(2, 0, 717, 147));
    GrpBxVerificar->setTitle(QStringLiteral(" Verificar "));
    // The title sits on the frame line, which leaves the first option room below it; the
    // narrow label spacing keeps the length caption clear of the percentage edit that
    // FormActivate places 15 pixels past the caption's width.
    GrpBxVerificar->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid rgb(190, 190, 190); border-radius: 3px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; }"
        "QCheckBox { spacing: 2px; }"));
    const auto opcion = [this](const QString& nombre, int izquierda, int arriba) {
        return Crear<QCheckBox>(GrpBxVerificar, nombre,
                                QRect(izquierda, arriba, 700 - izquierda, 17));
    };
    ChckBxExistenciaLibCapVer = opcion(QStringLiteral("ChckBxExistenciaLibCapVer"), 8, 15);
    ChckBxVersiculosDuplicados = opcion(QStringLiteral("ChckBxVersiculosDuplicados"), 8, 33);
    ChckBxIgualdadVersiculos = opcion(QStringLiteral("ChckBxIgualdadVersiculos"), 8, 51);
    ChckBxPorcentajeLargo = opcion(QStringLiteral("ChckBxPorcentajeLargo"), 20, 70);
    ChckBxPorcentajeLargo->setText(
        Formatear(Texto(Msj::CHECKVERIFICARDISTNTOSLARGO), {QString()}));
    dtPorcentaje = Crear<QLineEdit>(GrpBxVerificar, QStringLiteral("dtPorcentaje"),
                                    QRect(301, 67, 25, 22));
    dtPorcentaje->setText(QStringLiteral("100"));
    // Three digits fill the narrow edit only without Qt's inner margins.
    dtPorcentaje->setTextMargins(-2, 0, -2, 0);
    dtPorcentaje->setAlignment(Qt::AlignCenter);
    LblOmas = Crear<QLabel>(GrpBxVerificar, QStringLiteral("LblOmas"), QRect(329, 70, 120, 17));
    LblOmas->setText(Texto(Msj::LABELOMAS));
    ChckBxDetectarVersiculosBlanco = opcion(QStringLiteral("ChckBxDetectarVersiculosBlanco"), 8, 89);
    ChckBxInvertirComparacion = opcion(QStringLiteral("ChckBxInvertirComparacion"), 8, 107);
    ChckBxIgnorarFormato = opcion(QStringLiteral("ChckBxIgnorarFormato"), 8, 125);
    ChckBxIgnorarFormato->setText(Texto(Msj::CHECKIGNORARFORMATO));
    FijarCaptionsOpciones(TCaptionsOpciones::Incorporados());
    // The style sheet stops the window's font from reaching the group's controls.
    GrpBxVerificar->setFont(Calibri(12));
    const QList<QWidget*> controles = GrpBxVerificar->findChildren<QWidget*>();
    for (QWidget* control : controles)
        control->setFont(Calibri(12));

    TrnsprntBttnGuardarConfiguracion =
        Crear<QPushButton>(TbShtOpciones, QStringLiteral("TrnsprntBttnGuardarConfiguracion"),
                           QRect(2, 150, 159, 24));
    TrnsprntBttnGuardarConfiguracion->setText(QStringLiteral("Guardar configuración  "));
}

void TFormPrincipal::FijarCaptionsOpciones(const TCaptionsOpciones& captions)
{
    ChckBxExistenciaLibCapVer->setText(captions.ExistenciaLibCapVer);
    ChckBxVersiculosDuplicados->setText(captions.VersiculosDuplicados);
    ChckBxIgualdadVersiculos->setText(captions.IgualdadVersiculos);
    ChckBxDetectarVersiculosBlanco->setText(captions.DetectarVersiculosBlanco);
    ChckBxInvertirComparacion->setText(captions.InvertirComparacion);
}

void TFormPrincipal::CrearPaginaInforme()
{
    MmInforme = new QPlainTextEdit(TbShtInformeResultados);
    MmInforme->setObjectName(QStringLiteral("MmInforme"));
    MmInforme->setReadOnly(true);
    // nothing to undo in a report, and the history would hold a record per line
    MmInforme->setUndoRedoEnabled(false);
    // a read-only memo still moves through the report with the keys (Ctrl+Home, Ctrl+End)
    MmInforme->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MmInforme->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MmInforme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MmInforme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette paleta = MmInforme->palette();
    paleta.setColor(QPalette::Base, GrisClaro);
    MmInforme->setPalette(paleta);

    PnlBotonesInforme = new QFrame(TbShtInformeResultados);
    PnlBotonesInforme->setObjectName(QStringLiteral("PnlBotonesInforme"));
    PnlBotonesInforme->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PnlBotonesInforme->setFixedHeight(28);
    BttnGuardarInforme = Crear<QPushButton>(PnlBotonesInforme, QStringLiteral("BttnGuardarInforme"),
                                            QRect(596, 3, 123, 22));
    BttnGuardarInforme->setText(QStringLiteral("Guardar informe"));

    auto* disposicion = new QVBoxLayout(TbShtInformeResultados);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    disposicion->addWidget(MmInforme);
    disposicion->addWidget(PnlBotonesInforme);
}

void TFormPrincipal::FijarOrdenTabulacion()
{
    const auto orden = [](std::initializer_list<QWidget*> controles) {
        for (auto control = controles.begin(); control + 1 != controles.end(); ++control)
            QWidget::setTabOrder(*control, *(control + 1));
    };
    orden({CmbdtBibiaOrigen, CmbdtBibliaComparar, BtBtnComparar, PgCntrlPrincipal});
    orden({ChckBxExistenciaLibCapVer, ChckBxVersiculosDuplicados, ChckBxIgualdadVersiculos,
           ChckBxPorcentajeLargo, dtPorcentaje, ChckBxInvertirComparacion,
           ChckBxDetectarVersiculosBlanco, ChckBxIgnorarFormato, TrnsprntBttnGuardarConfiguracion});
}

template <typename Emisor, typename Senal>
void TFormPrincipal::Manejar(Emisor* emisor, Senal senal, void (TFormPrincipal::*manejador)())
{
    connect(emisor, senal, this,
            [this, manejador] { Protegido([this, manejador] { (this->*manejador)(); }); });
}

void TFormPrincipal::Conectar()
{
    Manejar(CmbdtBibiaOrigen->findChild<QAction*>(QStringLiteral("BotonBuscar")),
            &QAction::triggered, &TFormPrincipal::CmbdtBibiaOrigenButtonClick);
    Manejar(CmbdtBibliaComparar->findChild<QAction*>(QStringLiteral("BotonBuscar")),
            &QAction::triggered, &TFormPrincipal::CmbdtBibliaCompararButtonClick);
    Manejar(CmbdtBibiaOrigen, &QLineEdit::textChanged, &TFormPrincipal::CmbdtBibiaOrigenChange);
    Manejar(CmbdtBibliaComparar, &QLineEdit::textChanged,
            &TFormPrincipal::CmbdtBibliaCompararChange);
    Manejar(ChckBxIgualdadVersiculos, &QCheckBox::toggled,
            &TFormPrincipal::ChckBxIgualdadVersiculosClick);
    Manejar(ChckBxPorcentajeLargo, &QCheckBox::toggled, &TFormPrincipal::ChckBxPorcentajeLargoClick);
    Manejar(ChckBxAntiguoTestamento, &QCheckBox::toggled,
            &TFormPrincipal::ChckBxAntiguoTestamentoClick);
    Manejar(ChckBxNuevoTestamento, &QCheckBox::toggled, &TFormPrincipal::ChckBxNuevoTestamentoClick);
    Manejar(BtBtnComparar, &QPushButton::clicked, &TFormPrincipal::BtBtnCompararClick);
    Manejar(BtBtnCancelarComparacion, &QPushButton::clicked,
            &TFormPrincipal::BtBtnCancelarComparacionClick);
    Manejar(BttnGuardarInforme, &QPushButton::clicked, &TFormPrincipal::BttnGuardarInformeClick);
    Manejar(TrnsprntBttnGuardarConfiguracion, &QPushButton::clicked,
            &TFormPrincipal::TrnsprntBttnGuardarConfiguracionClick);
    ConectarVerHallazgo();
}

void TFormPrincipal::FormCreate()
{
    CargarTextosYOpciones();
    PgCntrlPrincipal->setCurrentIndex(0);
    InformeGuardado = false;
    BibliasAbiertas = std::make_unique<TCompararBiblias>(Preguntas);
}

// The percentage edit and its label follow the drawn caption of the length option, whose
// length depends on the language file.
void TFormPrincipal::FormActivate()
{
    dtPorcentaje->move(AnchoTexto(ChckBxPorcentajeLargo->font(), ChckBxPorcentajeLargo->text()) +
                           ChckBxPorcentajeLargo->x() + 15,
                       dtPorcentaje->y());
    LblOmas->move(dtPorcentaje->x() + dtPorcentaje->width() + 3, LblOmas->y());
}

bool TFormPrincipal::event(QEvent* evento)
{
    if (evento->type() == QEvent::WindowActivate)
        Protegido([this] { FormActivate(); });
    return QWidget::event(evento);
}

bool TFormPrincipal::FormCloseQuery()
{
    if (ComparandoBiblias) {
        Dialogos().Advertencia(Texto(Msj::COMPARANDOBIBLIASCANCELE));
        return false;
    }
    if (HayInforme() && !InformeGuardado &&
        Dialogos().Confirmar(Texto(Msj::NOGUARDOINFORMECERRAR)))
        GuardarInforme();
    return true;
}

void TFormPrincipal::FormClose() { BibliasAbiertas.reset(); }

// A failed save while closing keeps the window open.
void TFormPrincipal::closeEvent(QCloseEvent* evento)
{
    bool cerrar = false;
    Protegido([this, &cerrar] {
        cerrar = FormCloseQuery();
        if (cerrar)
            FormClose();
    });
    evento->setAccepted(cerrar);
}
