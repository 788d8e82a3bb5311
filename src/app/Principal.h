#pragma once

#include "compare/EjecucionComparacion.h"
#include "compare/LineasInforme.h"
#include "modules/CompararBiblias.h"
#include "texts/Constantes.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

// The main window: both module paths, the book page, the options, the report, and the
// comparison run's running state.
class TFormPrincipal : public QWidget, public IVentanaComparacion {
    Q_OBJECT
public:
    explicit TFormPrincipal(IPreguntasBiblia& preguntas, QWidget* padre = nullptr);
    ~TFormPrincipal() override;

    // What the run drives.
    void EstablecerComparando(bool comparando) override;
    void AbandonarComparacion() override;
    void AgregarLineaInforme(int libro, int capitulo, const QString& texto,
                             int versiculo) override;
    void MostrarLibroProcesando(const QString& texto) override;
    void FijarMaximoProgreso(int maximo) override;
    void AvanzarProgreso() override;
    void ProcesarEventos() override;
    // The flag the cancel button sets.
    bool CancelarComparacion() const override { return CancelacionPedida; }
    void MostrarAdvertencia(const QString& mensaje) override;
    void MostrarError(const QString& mensaje) override;

    // The paths of the command line, `quelvaro [ORIGEN [COMPARAR]]`, entered as typed.
    void FijarRutasBiblias(const QString& origen, const QString& comparar);

    // Everything a run reads from the controls.
    TDatosComparacion DatosComparacion() const;

    // The report's lines, one per text line, as they are saved.
    const TLineasInforme& LineasInforme() const { return Informe; }
    // The clock that dates the proposed report file name.
    void FijarReloj(std::function<QDateTime()> reloj) { Reloj = std::move(reloj); }

    TCompararBiblias* Biblias() const { return BibliasAbiertas.get(); }

    // Window state read by the run and by the checks.
    quint8 ListaLibrosEnUso = 0; // 0: ChckBxsLibrosCanonicos, 1: ChckBxsLibrosConApocrifos
    bool OrigenConApocrifos = false;
    bool ComparandoBiblias = false;
    bool InformeGuardado = false;
    bool HayDiferencias = false;
    qint16 MaxPorcentajeLargo = 100;

    // Titles and filters of the two file dialogs ("description|patterns|...").
    QString TituloBuscarBiblia;
    QString FiltroBuscarBiblia;
    QString TituloGuardarInforme;
    QString FiltroGuardarInforme;

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // Construction, one area of the window each.
    void CrearControles();
    void CrearPaginaLibros();
    void CrearPaginaOpciones();
    void FijarCaptionsOpciones(const TCaptionsOpciones& captions);
    void CrearPaginaInforme();
    void FijarOrdenTabulacion();
    void Conectar();
    template <typename Emisor, typename Senal>
    void Manejar(Emisor* emisor, Senal senal, void (TFormPrincipal::*manejador)());

    void CargarTextosYOpciones();
    void FijarOpciones(const TOpcionesComparacion& opciones);
    void TrnsprntBttnGuardarConfiguracionClick();
    void FormCreate();
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();

    void CmbdtBibiaOrigenButtonClick();
    void CmbdtBibliaCompararButtonClick();
    void BuscarBiblia(QLineEdit* campo);
    void CmbdtBibiaOrigenChange();
    void CmbdtBibliaCompararChange();
    void MostrarBibliaOrigen();
    void MostrarBibliaComparar();
    void MostrarDetalles(TBibliaConectada& detalles, bool apocrifos, Constantes::Msj plantilla,
                         QLabel* etiqueta, QLineEdit* campo);

    void ChckBxIgualdadVersiculosClick();
    void ChckBxPorcentajeLargoClick();
    bool HayOpcionSeleccionada() const;
    bool PorcentajeValido() const;

    void BtBtnCompararClick();
    bool RutasValidas();
    bool OpcionesValidas();
    bool BibliasAbiertasValidas();
    void BtBtnCancelarComparacionClick();
    void FijarControlesComparando(bool comparando);
    void MostrarFinComparacion();
    bool HayInforme() const { return !Informe.Vacias(); }
    void LimpiarInforme();
    void VolcarInforme();

    void BttnGuardarInformeClick();
    void GuardarInforme();

    // The verse view of the finding shown in the memo's block; false when it holds none.
    void ConectarVerHallazgo();
    bool VerHallazgo(int bloque);

    // The book page.
    void ConstruirListaLibros(bool conApocrifos);
    void LimpiarLibros();
    void MarcarTestamento(const QString& letraTestamento, bool marcar);
    void ChckBxAntiguoTestamentoClick();
    void ChckBxNuevoTestamentoClick();
    const QVector<QCheckBox*>& LibrosEnUso() const;

    IPreguntasBiblia& Preguntas;
    std::unique_ptr<TCompararBiblias> BibliasAbiertas;
    std::function<QDateTime()> Reloj = &QDateTime::currentDateTime;
    TLineasInforme Informe;
    qsizetype LineasEnMemo = 0; // the first report lines, those the memo holds
    TResultadoComparacion UltimaComparacion; // the findings of the report shown
    bool CancelacionPedida = false;
    QElapsedTimer DesdeEventos; // since the run last let the window handle its events

    QVector<QCheckBox*> ChckBxsLibrosCanonicos;
    QVector<QCheckBox*> ChckBxsLibrosConApocrifos;

    QFrame* PnlGeneral;
    QLabel* LblBibliaOrigen;
    QLineEdit* CmbdtBibiaOrigen;
    QLabel* LblBibliaComparar;
    QLineEdit* CmbdtBibliaComparar;
    QTabWidget* PgCntrlPrincipal;
    QWidget* TbShtSeleccionLibros;
    QWidget* TbShtOpciones;
    QWidget* TbShtInformeResultados;
    QPushButton* BtBtnComparar;
    QLabel* LblLibroProcesando;
    QProgressBar* GgProgreso;
    QPushButton* BtBtnCancelarComparacion;

    QLabel* LblSeleccioneBibliaOrigen;
    QCheckBox* ChckBxAntiguoTestamento;
    QCheckBox* ChckBxNuevoTestamento;

    QGroupBox* GrpBxVerificar;
    QCheckBox* ChckBxExistenciaLibCapVer;
    QCheckBox* ChckBxVersiculosDuplicados;
    QCheckBox* ChckBxIgualdadVersiculos;
    QCheckBox* ChckBxPorcentajeLargo;
    QLineEdit* dtPorcentaje;
    QLabel* LblOmas;
    QCheckBox* ChckBxDetectarVersiculosBlanco;
    QCheckBox* ChckBxInvertirComparacion;
    QCheckBox* ChckBxIgnorarFormato;
    QPushButton* TrnsprntBttnGuardarConfiguracion;

    QPlainTextEdit* MmInforme;
    QFrame* PnlBotonesInforme;
    QPushButton* BttnGuardarInforme;
};
