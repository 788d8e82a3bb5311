#pragma once

#include "modules/ConexionSqlite.h"
#include "modules/ConsultaModulo.h"
#include "modules/ObjetosBiblia.h"
#include "modules/PreguntasBiblia.h"

#include <QString>

#include <functional>

// State of one module slot.
struct TConectarBiblia {
    bool Conectada = false; // true only after a successful open
    QString Ruta;           // the path given to the open operation
    QString RutaTrabajo;    // the path of the file actually opened
};

// Format of a module by its file extension; asks the user about that file when the
// extension is neither ".bbl" nor ".bblx" in any letter case.
TFormatoBiblia DeterminarFormatoBiblia(const QString& ruta, IPreguntasBiblia& preguntas);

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
    // Reopens each module in the other slot; true when both opened. Calling it twice
    // gives the first arrangement back.
    bool IntercambiarBiblias();

    // While set, the verse queries of both slots leave their rows in `lecturas` and take them
    // from there when the same module file is queried again, so a comparison in both
    // directions reads each file once. nullptr stops it.
    void CompartirLecturasVersiculos(TLecturasCompartidas* lecturas);

    void FijarFormatoOrigen(TFormatoBiblia formato);
    void FijarFormatoComparar(TFormatoBiblia formato);
    static void PrepararRutas(const QString& ruta, TConectarBiblia& registro);

    TFormatoBiblia FormatoOrigen() const { return Origen.Formato; }
    TFormatoBiblia FormatoComparar() const { return Comparar.Formato; }
    const TConectarBiblia& ConexionOrigen() const { return Origen.Conexion; }
    const TConectarBiblia& ConexionComparar() const { return Comparar.Conexion; }
    const QString& RutaOrigen() const { return Origen.Ruta; }
    const QString& RutaComparar() const { return Comparar.Ruta; }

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
    struct TRanura {
        TFormatoBiblia Formato = TFormatoBiblia::fbESword8;
        TConectarBiblia Conexion;
        QString Ruta;
        QString Password; // kept in memory only, to reopen the module on an exchange
        TConexionSqlite Base;
        TConsultaModulo ConsultaDetalles;
        TConsultaModulo ConsultaLibros;
        TConsultaModulo ConsultaVersiculos;
        TBibliaConectada* Detalles = nullptr;
        TBibliaConectada* Libros = nullptr; // only the origin lists its books
        TBibliaConectada* Versiculos = nullptr;
    };

    void AbrirEnRanura(TRanura& ranura, const QString& ruta, const QString& password);
    void Conectar(TRanura& ranura);
    void Cerrar(TRanura& ranura);
    bool Conectada(const TRanura& ranura) const;
    void FijarFormato(TRanura& ranura, TFormatoBiblia formato);

    IPreguntasBiblia& Preguntas;
    TImportadorJet ImportadorJet;
    TRanura Origen;
    TRanura Comparar;
};
