#pragma once

#include "modules/LectorModulo.h"
#include "modules/PreguntasBiblia.h"
#include "modules/SelloArchivo.h"
#include "texts/Errores.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Which state of which module a slot reads: the open that brought the module in (every open
// of a TCompararBiblias gets a new number, which goes with the module when it changes slot)
// and the version of its data. Equal values mean the same rows.
struct TIdentidadModulo {
    quint64 Apertura = 0;
    qint64 VersionDatos = 0;
    bool operator==(const TIdentidadModulo&) const = default;
};

// The reader of the module at `ruta` in that format, its details and book list read. A
// missing or wrong Jet password raises ErrorPassword; anything else that keeps the module
// from being read, ErrorBaseDatos, or for a theWord Bible ErrorLecturaModulo. An SQLite module
// stops a query once `interrupcion` answers true (see TConexionSqlite::FijarInterrupcion).
std::unique_ptr<ILectorModulo> AbrirLectorModulo(TFormatoBiblia formato, const QString& ruta,
    const QString& password, std::function<bool()> interrupcion = {});

// Format of a module by its file extension, ".bbl", ".bblx", ".mybible", or theWord's ".ont",
// ".ot", ".nt" (and their encrypted ".ontx", ".otx", ".ntx") in any letter case; nothing for
// any other.
std::optional<TFormatoBiblia> FormatoPorExtension(const QString& ruta);

// FormatoPorExtension, or the user's answer about that file when its extension tells none.
TFormatoBiblia DeterminarFormatoBiblia(const QString& ruta, IPreguntasBiblia& preguntas);

// The error the origin slot raises for a failure met while opening its module.
ErrorQuelvaro ErrorAbriendoOrigen(const std::exception& causa);

// The two module slots: the origin, which is compared, and the module it is compared
// against. Modules are opened read-only and never written.
class TCompararBiblias {
public:
    explicit TCompararBiblias(IPreguntasBiblia& preguntas);
    ~TCompararBiblias();
    TCompararBiblias(const TCompararBiblias&) = delete;
    TCompararBiblias& operator=(const TCompararBiblias&) = delete;

    // Raises the error the user must see; false when a password dialog was cancelled.
    bool AbrirBibliaOrigen(const QString& ruta, const QString& password, bool esReintento)
    {
        return AbrirConPassword(
            *Origen, TFallosApertura::Lanzar, ruta, std::nullopt, password, esReintento);
    }
    // Shows its own failures through the prompts and returns false instead of raising.
    bool AbrirBibliaComparar(const QString& ruta, const QString& password, bool esReintento)
    {
        return AbrirConPassword(
            *Comparar, TFallosApertura::Mostrar, ruta, std::nullopt, password, esReintento);
    }
    // Whether the file of a slot's open module is no longer the one it was read from: another
    // file in its place, or the same file rewritten (its size or time changed). A file that is
    // gone, or cannot be looked at, changes nothing: the module stays as it was read.
    bool OrigenCambio() const { return Cambio(*Origen); }
    bool CompararCambio() const { return Cambio(*Comparar); }
    // Open a slot's module again from its file as it is now, in the format it had, with the
    // password it had; another is asked for only when that one fails. Failures as the opens
    // above tell them.
    bool ReabrirOrigen() { return Reabrir(*Origen, TFallosApertura::Lanzar); }
    bool ReabrirComparar() { return Reabrir(*Comparar, TFallosApertura::Mostrar); }
    void CerrarBibliaOrigen();
    void CerrarBibliaComparar();
    bool OrigenConectada() const;
    bool CompararConectada() const;
    // Moves each module, as it is open, to the other slot: nothing is opened or read again.
    // Calling it twice gives the first arrangement back. True when both slots hold a module.
    bool IntercambiarBiblias();

    // From here on both modules read as they stand now, until TerminarInstantanea: a run
    // compares one state of each module in both directions. The calls nest: only the
    // outermost pair takes and lets go of the state, so that what reads a run's findings
    // afterwards can read them in the state the run compared.
    void IniciarInstantanea();
    void TerminarInstantanea() noexcept;
    TIdentidadModulo IdentidadOrigen() const { return Identidad(Origen); }
    TIdentidadModulo IdentidadComparar() const { return Identidad(Comparar); }

    TFormatoBiblia FormatoOrigen() const { return Origen->Formato; }
    TFormatoBiblia FormatoComparar() const { return Comparar->Formato; }
    const QString& RutaOrigen() const { return Origen->Ruta; }
    const QString& RutaComparar() const { return Comparar->Ruta; }
    // What each slot reads; ErrorBaseDatos when it holds no module.
    const ILectorModulo& LectorOrigen() const { return Lector(Origen); }
    const ILectorModulo& LectorComparar() const { return Lector(Comparar); }

    // Opens the readers of modules (AbrirLectorModulo unless told otherwise).
    using TAbridorLector = std::function<std::unique_ptr<ILectorModulo>(
        TFormatoBiblia formato, const QString& ruta, const QString& password)>;
    void FijarAbridorLector(TAbridorLector abridor) { AbridorLector = std::move(abridor); }

private:
    // A slot's module with everything that goes with it when it changes slot.
    struct TConectarBiblia {
        TFormatoBiblia Formato = TFormatoBiblia::fbESword8;
        QString Ruta; // the path given to the last open, also when it failed
        QString Password; // held in memory only, to reopen it
        quint64 Apertura = 0;
        std::optional<TSelloArchivo> Sello; // the file as it was just before the last open
        std::unique_ptr<ILectorModulo> Lector; // none unless the last open succeeded
    };
    using TRanura = std::unique_ptr<TConectarBiblia>;

    // What an open does with its failures: the origin raises them; the other slot shows them
    // through the prompts, and also tells a wrong password before asking again.
    enum class TFallosApertura : quint8 { Lanzar, Mostrar };

    // Without a format given, the path tells it (or the user).
    void AbrirEnRanura(TConectarBiblia& modulo, const QString& ruta,
        std::optional<TFormatoBiblia> formato, const QString& password);
    bool AbrirConPassword(TConectarBiblia& modulo, TFallosApertura fallos, const QString& ruta,
        std::optional<TFormatoBiblia> formato, const QString& password, bool esReintento);
    static bool Cambio(const TConectarBiblia& modulo);
    bool Reabrir(TConectarBiblia& modulo, TFallosApertura fallos);
    void TerminarLectores() noexcept;
    static bool Conectada(const TRanura& ranura);
    static const ILectorModulo& Lector(const TRanura& ranura);
    TIdentidadModulo Identidad(const TRanura& ranura) const;

    IPreguntasBiblia& Preguntas;
    TAbridorLector AbridorLector;
    quint64 Aperturas = 0;
    int Instantaneas = 0; // how many IniciarInstantanea are not yet ended
    TRanura Origen = std::make_unique<TConectarBiblia>();
    TRanura Comparar = std::make_unique<TConectarBiblia>();
};

// Both modules of `biblias` read in one state for as long as it lives (IniciarInstantanea).
class TInstantaneaBiblias {
public:
    explicit TInstantaneaBiblias(TCompararBiblias& biblias)
        : Biblias(biblias)
    {
        Biblias.IniciarInstantanea();
    }
    ~TInstantaneaBiblias() { Biblias.TerminarInstantanea(); }
    TInstantaneaBiblias(const TInstantaneaBiblias&) = delete;
    TInstantaneaBiblias& operator=(const TInstantaneaBiblias&) = delete;

private:
    TCompararBiblias& Biblias;
};
