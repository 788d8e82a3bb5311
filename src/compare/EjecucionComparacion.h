#pragma once

#include "compare/Hallazgos.h"
#include "compare/Normalizacion.h"
#include "modules/CompararBiblias.h"

#include <QChar>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVector>

#include <array>
#include <functional>

class TArchivoIni;

// The checks chosen on the options page.
struct TOpcionesComparacion {
    bool ExistenciaLibCapVer = false;
    bool VersiculosDuplicados = false;
    bool IgualdadVersiculos = false;
    bool PorcentajeLargo = false;
    bool DetectarVersiculosBlanco = false;
    bool InvertirComparacion = false;
    bool IgnorarFormato = false; // the checks look at the text a reader sees
    TIgnorar Ignorar {}; // and, in it, not at these differences
    // A missing or differing verse found elsewhere in its book is told where it is.
    bool DetectarDesplazados = false;
    QString TextoPorcentaje = QStringLiteral("100"); // the percentage edit's text
};

// The captions of the option check boxes as shown, for the report header.
struct TCaptionsOpciones {
    QString ExistenciaLibCapVer;
    QString VersiculosDuplicados;
    QString IgualdadVersiculos;
    QString DetectarVersiculosBlanco;
    QString InvertirComparacion;
    // The built-in captions, before the language file replaces any.
    static TCaptionsOpciones Incorporados();
    // The built-in captions with those that the language file gives.
    static TCaptionsOpciones DelIdioma(const TArchivoIni& idioma);
};

// One book box of the list in use, in display order.
struct TLibroLista {
    int Libro = 0; // the box's tag: the book number
    bool Marcado = false;
    QString Caption;
};

// Everything a run reads from the window.
struct TDatosComparacion {
    bool OrigenConApocrifos = false;
    QVector<TLibroLista> Libros; // the boxes of the list in use
    TOpcionesComparacion Opciones;
    TCaptionsOpciones Captions;
    QString TextoRutaOrigen;  // the path fields' texts as shown
    QString TextoRutaComparar;
    // Whether the result keeps the findings, to look at them again after the run.
    bool ConservarHallazgos = true;
    // The current local date and time, for the report's date and the elapsed time.
    std::function<QDateTime()> Reloj = [] { return QDateTime::currentDateTime(); };
};

// Separators of the user's locale for the report's dates, times and percentages.
struct TFormatoRegional {
    QChar SeparadorDecimal = u'.';
    QChar SeparadorFecha = u'/';
    QChar SeparadorHora = u':';
    static TFormatoRegional DelSistema();
    static TFormatoRegional DelLugar(const QLocale& lugar);
};

// The narrow view of the window that a run drives.
class IVentanaComparacion {
public:
    virtual ~IVentanaComparacion() = default;
    // The window's running state; leaving it after a whole run appends and shows the
    // no-difference text when no finding was written.
    virtual void EstablecerComparando(bool comparando) = 0;
    // Leaves the running state after a failure or a cancel: the report keeps the lines written
    // so far and gets no no-difference text, since not everything was compared.
    virtual void AbandonarComparacion() = 0;
    // Appends one report line; a line with a book, chapter or verse above 0 is a finding.
    virtual void AgregarLineaInforme(int libro, int capitulo, const QString& texto,
                                     int versiculo) = 0;
    virtual void MostrarLibroProcesando(const QString& texto) = 0;
    virtual void FijarMaximoProgreso(int maximo) = 0;
    virtual void AvanzarProgreso() = 0;
    // Lets the window handle pending events (repaints, the cancel button).
    virtual void ProcesarEventos() = 0;
    virtual bool CancelarComparacion() const = 0;
    virtual void MostrarAdvertencia(const QString& mensaje) = 0;
    virtual void MostrarError(const QString& mensaje) = 0;
};

// What a run leaves behind to look at its findings again once it is over.
struct TResultadoComparacion {
    QVector<THallazgo> Hallazgos; // in report order; none unless the run was to keep them
    bool OrigenConApocrifos = false;
    TOpcionesComparacion Opciones;
    TIdentidadModulo Origen; // what the slots held at its end
    TIdentidadModulo Comparar;
    bool Cancelada = false; // the user stopped it before its end
    // The abbreviation each pass's findings begin with (that of the module compared against),
    // [0] the first pass, [1] the reverse one; empty for a pass without findings.
    std::array<QString, 2> Abreviaturas;
};

// Walks the selected books of the origin module against the other module and writes the
// report through the window; handles its own failures. The findings of a failed or
// cancelled run are those written before it stopped.
TResultadoComparacion EjecutarComparacion(TCompararBiblias& biblias, const TDatosComparacion& datos,
                         IVentanaComparacion& ventana,
                         const TFormatoRegional& regional = TFormatoRegional::DelSistema());
