#pragma once

#include "compare/EjecucionComparacion.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class TArchivoIni;

// The options page: the checks a run makes, the length percentage with its bound, and the
// button that saves them where the user can write.
class TPaginaOpciones : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaOpciones(QWidget* padre = nullptr);

    TOpcionesComparacion Opciones() const;
    // The captions of the checks as shown, for the report header.
    TCaptionsOpciones Captions() const;

    // True when one of the checks that make a run is on. The length option alone is none, and
    // so is "both directions", which only says where the checks look.
    bool HayOpcionSeleccionada() const;
    // The percentage a run would take: a whole number from 1 to the bound, or the length
    // option off.
    bool PorcentajeValido() const;
    qint16 MaxPorcentajeLargo() const { return MaxPorcentaje; }

    // The captions the language file gives.
    void CargarTextos(const TArchivoIni& idioma);
    // The saved options and the bound, from the language file (none when there is no such
    // file) and the user's own options file, then the captions made from the catalogue's
    // templates, which the language file's messages may have replaced meanwhile.
    void CargarOpciones(const TArchivoIni* idioma);
    // Puts the percentage edit and its label after the drawn caption of the length option,
    // whose length depends on the language file.
    void ColocarPorcentaje();
    // The paths of the open modules, into which the options are never saved.
    void FijarModulosAbiertos(std::function<QStringList()> modulos)
    {
        ModulosAbiertos = std::move(modulos);
    }

private:
    QGroupBox* CrearGrupo(const QString& nombre, const QRect& lugar);
    void CrearGrupoVerificar();
    void CrearGrupoIgnorar();
    void FijarCaptionsMensajes();
    void FijarCaptions(const TCaptionsOpciones& captions);
    void FijarOpciones(const TOpcionesComparacion& opciones);
    void ChckBxIgualdadVersiculosClick();
    void ChckBxPorcentajeLargoClick();
    void TrnsprntBttnGuardarConfiguracionClick();

    qint16 MaxPorcentaje = 100;
    std::function<QStringList()> ModulosAbiertos = [] { return QStringList(); };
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
    QGroupBox* GrpBxIgnorar;
    QCheckBox* ChckBxIgnorarMayusculas;
    QCheckBox* ChckBxIgnorarPuntuacion;
    QCheckBox* ChckBxIgnorarAcentos;
    QCheckBox* ChckBxIgnorarTipografia;
    QCheckBox* ChckBxDetectarDesplazados;
    QPushButton* TrnsprntBttnGuardarConfiguracion;
};
