#pragma once

#include "compare/EjecucionComparacion.h"
#include "compare/LineasInforme.h"
#include "modules/CompararBiblias.h"
#include "texts/Constantes.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QFrame;
class TArchivoIni;
class QLabel;
class QLineEdit;
class QShortcut;
class TCampoRuta;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TPaginaInforme;
class TPaginaLibros;
class TPaginaOpciones;

// The main window: both module paths with the modules they open, the three pages (books,
// options, report), and the comparison run's running state.
class TFormPrincipal : public QWidget, public IVentanaComparacion {
    Q_OBJECT
public:
    explicit TFormPrincipal(IPreguntasBiblia& preguntas, QWidget* padre = nullptr);
    ~TFormPrincipal() override;

    // What the run drives.
    void EstablecerComparando(bool comparando) override;
    void AbandonarComparacion() override;
    void AgregarLineaInforme(
        int libro, int capitulo, const QString& texto, int versiculo) override;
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
    const TLineasInforme& LineasInforme() const;
    // The clock that dates the proposed report file name.
    void FijarReloj(std::function<QDateTime()> reloj) { Reloj = std::move(reloj); }

    TCompararBiblias* Biblias() const { return BibliasAbiertas.get(); }
    bool OrigenConApocrifos() const { return ConApocrifos; }
    bool ComparandoBiblias() const { return Comparando; }
    // The report of the last run has been written to a file.
    bool InformeGuardado() const { return Guardado; }
    quint8 ListaLibrosEnUso() const;
    qint16 MaxPorcentajeLargo() const;
    // Titles of the two file dialogs, as the language file may have replaced them.
    const QString& TituloBuscarBiblia() const { return TituloBuscar; }
    const QString& TituloGuardarInforme() const { return TituloGuardar; }

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CrearControles();
    void FijarOrdenTabulacion();
    void Conectar();

    void CargarTextosYOpciones();
    void CargarTextos(const TArchivoIni& ini);
    void FormCreate();
    bool FormCloseQuery();
    void FormClose();

    void CmbdtBibiaOrigenButtonClick();
    void CmbdtBibliaCompararButtonClick();
    void BuscarBiblia(QLineEdit* campo);
    void CmbdtBibiaOrigenChange();
    void CmbdtBibliaCompararChange();
    // Enter in a path field: what typing left waiting opens, then a comparison starts when
    // both paths are given.
    void RutaConfirmada();
    void AbrirRutasPendientes();
    void ReabrirBibliasCambiadas();
    void MostrarBibliaOrigen();
    void MostrarBibliaComparar();
    void MostrarDetalles(const ILectorModulo& detalles, bool apocrifos, Constantes::Msj plantilla,
        QLabel* etiqueta, QLineEdit* campo);

    void BtBtnCompararClick();
    bool RutasValidas();
    bool OpcionesValidas();
    bool BibliasAbiertasValidas();
    void BtBtnCancelarComparacionClick();
    void FijarControlesComparando(bool comparando);
    void MostrarFinComparacion();
    bool HayInforme() const { return !LineasInforme().Vacias(); }
    void GuardarInforme();
    // The report with the verse texts, as HTML, CSV or JSON as the file's name ends.
    void ExportarInforme();
    // The report's title and the clock's date and time, for a file of that extension.
    QString NombrePropuesto(const QString& extension) const;

    IPreguntasBiblia& Preguntas;
    std::unique_ptr<TCompararBiblias> BibliasAbiertas;
    std::function<QDateTime()> Reloj = &QDateTime::currentDateTime;
    bool ConApocrifos = false;
    bool Comparando = false;
    bool Guardado = false;
    bool HayDiferencias = false;
    bool CancelacionPedida = false;
    QElapsedTimer DesdeEventos; // since the run last let the window handle its events
    // Titles and filters of the two file dialogs ("description|patterns|...").
    QString TituloBuscar;
    QString FiltroBuscar;
    QString TituloGuardar;
    QString FiltroGuardar;

    QFrame* PnlGeneral;
    QLabel* LblBibliaOrigen;
    TCampoRuta* CmbdtBibiaOrigen;
    QLabel* LblBibliaComparar;
    TCampoRuta* CmbdtBibliaComparar;
    QTabWidget* PgCntrlPrincipal;
    TPaginaLibros* TbShtSeleccionLibros;
    TPaginaOpciones* TbShtOpciones;
    TPaginaInforme* TbShtInformeResultados;
    QPushButton* BtBtnComparar;
    QLabel* LblLibroProcesando;
    QProgressBar* GgProgreso;
    QPushButton* BtBtnCancelarComparacion;
    QShortcut* AtajoCancelar; // Escape, while a run goes on
};
