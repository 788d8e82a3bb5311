#pragma once

#include "modules/ConexionSqlite.h"
#include "modules/ConsultaModulo.h"
#include "modules/FuenteModulo.h"
#include "modules/ObjetosBiblia.h"
#include "modules/PreguntasBiblia.h"
#include "texts/Errores.h"

#include <QString>

#include <functional>
#include <memory>

// State of one module slot.
struct TConectarBiblia {
    bool Conectada = false; // true only after a successful open
    QString Ruta;           // the path given to the open operation
    QString RutaTrabajo;    // the path of the file actually opened
};

// Which state of which module a slot reads: the open that brought the module in (every open
// of a TCompararBiblias gets a new number, which goes with the module when it changes slot)
// and the version of its data. Equal values mean the same rows.
struct TIdentidadModulo {
    quint64 Apertura = 0;
    qint64 VersionDatos = 0;
    bool operator==(const TIdentidadModulo&) const = default;
};

// Format of a module by its file extension; asks the user about that file when the
// extension is neither ".bbl" nor ".bblx" in any letter case.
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
    bool AbrirBibliaOrigen(const QString& ruta, const QString& password, bool esReintento);
    // Shows its own failures through the prompts and returns false instead of raising.
    bool AbrirBibliaComparar(const QString& ruta, const QString& password, bool esReintento);
    void CerrarBibliaOrigen();
    void CerrarBibliaComparar();
    bool OrigenConectada() const;
    bool CompararConectada() const;
    // Moves each module, as it is open, to the other slot: nothing is opened or read again.
    // Calling it twice gives the first arrangement back. True when both slots hold a module.
    bool IntercambiarBiblias();

    // From here on both modules read as they stand now, each query's rows read once, until
    // TerminarInstantanea: a run compares one state of each file in both directions.
    void IniciarInstantanea();
    void TerminarInstantanea() noexcept;
    TIdentidadModulo IdentidadOrigen() const { return Identidad(Origen); }
    TIdentidadModulo IdentidadComparar() const { return Identidad(Comparar); }

    void FijarFormatoOrigen(TFormatoBiblia formato);
    void FijarFormatoComparar(TFormatoBiblia formato);
    static void PrepararRutas(const QString& ruta, TConectarBiblia& registro);

    TFormatoBiblia FormatoOrigen() const { return Origen.Modulo->Formato; }
    TFormatoBiblia FormatoComparar() const { return Comparar.Modulo->Formato; }
    const TConectarBiblia& ConexionOrigen() const { return Origen.Modulo->Conexion; }
    const TConectarBiblia& ConexionComparar() const { return Comparar.Modulo->Conexion; }
    const QString& RutaOrigen() const { return Origen.Modulo->Ruta; }
    const QString& RutaComparar() const { return Comparar.Modulo->Ruta; }

    // Opens an e-Sword 9 file (see TConexionSqlite::AbrirModulo).
    using TAbridorSqlite = std::function<TConexionSqlite(const QString& ruta)>;
    void FijarAbridorSqlite(TAbridorSqlite abridor) { AbridorSqlite = std::move(abridor); }

    // Reads an e-Sword 8 file into an open, empty SQLite database (see ImportarModuloJet).
    using TImportadorJet = std::function<void(
        const QString& ruta, const QString& password, const TConexionSqlite& destino)>;
    void FijarImportadorJet(TImportadorJet importador) { ImportadorJet = std::move(importador); }

    TBibliaConectada DetallesOrigen;
    TBibliaConectada DetallesComparar;
    TBibliaConectada LibrosOrigen;
    TBibliaConectada VersiculosOrigen;
    TBibliaConectada VersiculosComparar;

private:
    // A module with everything that goes with it when it changes slot. Its queries read from
    // its own source, so they stay bound wherever it goes.
    struct TModulo {
        TModulo();
        TFormatoBiblia Formato = TFormatoBiblia::fbESword8;
        TConectarBiblia Conexion;
        QString Ruta;
        QString Password; // held in memory only, to retry a wrong one
        quint64 Apertura = 0;
        TFuenteModulo Fuente;
        TConsultaModulo ConsultaDetalles;
        TConsultaModulo ConsultaLibros; // the origin lists its books, whichever module it holds
        TConsultaModulo ConsultaVersiculos;
    };
    // A slot: the module it holds and the cursors that read it.
    struct TRanura {
        std::unique_ptr<TModulo> Modulo = std::make_unique<TModulo>();
        TBibliaConectada* Detalles = nullptr;
        TBibliaConectada* Libros = nullptr; // only the origin has one
        TBibliaConectada* Versiculos = nullptr;
    };

    void AbrirEnRanura(TRanura& ranura, const QString& ruta, const QString& password);
    void Conectar(TModulo& modulo);
    void Cerrar(TRanura& ranura);
    bool Conectada(const TRanura& ranura) const;
    void FijarFormato(TRanura& ranura, TFormatoBiblia formato);
    void ApuntarCursores(TRanura& ranura);
    TIdentidadModulo Identidad(const TRanura& ranura) const;

    IPreguntasBiblia& Preguntas;
    TImportadorJet ImportadorJet;
    TAbridorSqlite AbridorSqlite;
    quint64 Aperturas = 0;
    TRanura Origen;
    TRanura Comparar;
};
