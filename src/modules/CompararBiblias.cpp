/*
 * Fills the two module slots, origin and comparison, and keeps what a run needs to read them in
 * one state. The opens go through AbrirConPassword, which lets AbrirEnRanura settle the format and
 * install a reader, and turns failures into a prompt, a raised error or a shown one. A slot counts
 * as connected only while it holds a reader; its path, format and password outlast the reader, and
 * Reabrir works from them. The snapshot count is shared by both slots.
 */
#include "modules/CompararBiblias.h"

#include "modules/LectorSqlite.h"
#include "modules/LectorTheWord.h"
#include "modules/jet/LectorJet.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"
#include "texts/Variantes.h"

#include <QFileInfo>

using Constantes::Msj;

namespace {

QString Extension(const QString& ruta)
{
    // Only the file name is searched, since a dot in a folder's name would otherwise pass for the
    // start of an extension. The last dot counts: "name.bbl.mybible" gives ".mybible".
    const QString nombre = QFileInfo(ruta).fileName();
    const qsizetype punto = nombre.lastIndexOf(u'.');
    return punto < 0 ? QString() : nombre.mid(punto);
}

} // namespace

std::unique_ptr<ILectorModulo> AbrirLectorModulo(TFormatoBiblia formato, const QString& ruta,
    const QString& password, std::function<bool()> interrupcion)
{
    if (formato == TFormatoBiblia::fbESword8)
        return std::make_unique<TLectorJet>(ruta, password);
    if (formato == TFormatoBiblia::fbTheWord)
        return std::make_unique<TLectorTheWord>(ruta);
    TConexionSqlite conexion = TConexionSqlite::AbrirModulo(ruta);
    // Set before the reader is built, so that queries the reader runs while it is being
    // constructed can be stopped too. An empty function is not installed, because SQLite's
    // progress handler would call it.
    if (interrupcion)
        conexion.FijarInterrupcion(std::move(interrupcion));
    return std::make_unique<TLectorSqlite>(std::move(conexion), formato);
}

std::optional<TFormatoBiblia> FormatoPorExtension(const QString& ruta)
{
    const QString mayusculas = MayusculasAscii(Extension(ruta));
    if (mayusculas == QStringLiteral(".BBL"))
        return TFormatoBiblia::fbESword8;
    if (mayusculas == QStringLiteral(".BBLX"))
        return TFormatoBiblia::fbESword9;
    if (mayusculas == QStringLiteral(".MYBIBLE"))
        return TFormatoBiblia::fbMySword; // also "name.bbl.mybible"
    // the encrypted ones too, which the reader refuses by name
    for (const char* extension : { ".ONT", ".OT", ".NT", ".ONTX", ".OTX", ".NTX" }) {
        if (mayusculas == QLatin1StringView(extension))
            return TFormatoBiblia::fbTheWord;
    }
    return std::nullopt;
}

TFormatoBiblia DeterminarFormatoBiblia(const QString& ruta, IPreguntasBiblia& preguntas)
{
    if (const std::optional<TFormatoBiblia> formato = FormatoPorExtension(ruta))
        return *formato;
    return preguntas.PreguntarFormatoBiblia(ruta);
}

ErrorQuelvaro ErrorAbriendoOrigen(const std::exception& causa)
{
    return ErrorQuelvaro(Formatear(
        Constantes::Texto(Msj::ERRORABRIENDOBIBLIAORIGEN), { MensajeDeExcepcion(causa) }));
}

TCompararBiblias::TCompararBiblias(IPreguntasBiblia& preguntas)
    : Preguntas(preguntas)
    , AbridorLector([](TFormatoBiblia formato, const QString& ruta, const QString& password) {
        // The wrapper leaves `interrupcion` at its default, so modules opened through the slots
        // get no cancel question unless FijarAbridorLector supplies another opener.
        return AbrirLectorModulo(formato, ruta, password);
    })
{
}

TCompararBiblias::~TCompararBiblias() = default;

void TCompararBiblias::AbrirEnRanura(TConectarBiblia& modulo, const QString& ruta,
    std::optional<TFormatoBiblia> formato, const QString& password)
{
    // The old reader goes first, so whatever fails below leaves the slot unconnected instead of
    // still reading the previous module.
    modulo.Lector.reset();
    modulo.Formato = formato ? *formato : DeterminarFormatoBiblia(ruta, Preguntas);
    modulo.Password = password;
    modulo.Ruta = ruta;
    // taken first: a change while the module is read is found at the next look
    modulo.Sello = SelloArchivo(ruta);
    modulo.Lector = AbridorLector(modulo.Formato, ruta, password);
    // Reached only when the reader was built, so failed opens use up no number; the first
    // successful one gets 1.
    modulo.Apertura = ++Aperturas;
}

// Each password typed by the user is tried by a nested call with `esReintento` true. With Lanzar,
// a wrong retry raises at once, so the user is asked once per open; with Mostrar the error is
// shown and the question repeated until a password works or the dialog is cancelled.
bool TCompararBiblias::AbrirConPassword(TConectarBiblia& modulo, TFallosApertura fallos,
    const QString& ruta, std::optional<TFormatoBiblia> formato, const QString& password,
    bool esReintento)
{
    const bool lanzar = fallos == TFallosApertura::Lanzar;
    bool abierta = false;
    try {
        AbrirEnRanura(modulo, ruta, formato, password);
        abierta = true;
    } catch (const ErrorPassword&) {
        if (esReintento && lanzar)
            throw ErrorQuelvaro(Constantes::Texto(Msj::PASSWORDINCORRECTO));
        if (esReintento)
            Preguntas.MostrarError(Constantes::Texto(Msj::PASSWORDINCORRECTO));
        TResultadoIngresoPassword respuesta;
        Preguntas.PedirPassword(respuesta);
        // The slot already holds the path and format of the failed try; passing that format keeps
        // the user from being asked for it again.
        if (!respuesta.Cancelado)
            abierta = AbrirConPassword(
                modulo, fallos, modulo.Ruta, modulo.Formato, respuesta.Password, true);
    } catch (const std::exception& error) {
        if (lanzar)
            throw ErrorAbriendoOrigen(error);
        Preguntas.MostrarError(Formatear(
            Constantes::Texto(Msj::ERRORABRIENDOBIBLIADESTINO), { MensajeDeExcepcion(error) }));
    }
    return abierta;
}

bool TCompararBiblias::Cambio(const TConectarBiblia& modulo)
{
    if (!modulo.Lector)
        return false;
    const std::optional<TSelloArchivo> ahora = SelloArchivo(modulo.Ruta);
    // A stamp that could not be taken at the open but can be now also counts as a change.
    return ahora && ahora != modulo.Sello;
}

bool TCompararBiblias::Reabrir(TConectarBiblia& modulo, TFallosApertura fallos)
{
    // copied: the open sets them anew
    const QString ruta = modulo.Ruta;
    const QString password = modulo.Password;
    // Not marked as a retry: if the stored password no longer works, the user is asked for another
    // without first being told that one was wrong.
    return AbrirConPassword(modulo, fallos, ruta, modulo.Formato, password, false);
}

void TCompararBiblias::CerrarBibliaOrigen()
{
    Origen->Lector.reset();
}

void TCompararBiblias::CerrarBibliaComparar()
{
    Comparar->Lector.reset();
}

bool TCompararBiblias::Conectada(const TRanura& ranura)
{
    return ranura->Lector != nullptr;
}

bool TCompararBiblias::OrigenConectada() const
{
    return Conectada(Origen);
}

bool TCompararBiblias::CompararConectada() const
{
    return Conectada(Comparar);
}

bool TCompararBiblias::IntercambiarBiblias()
{
    // Only the pointers change places, so each module's stamp, password and open number travel
    // with it.
    std::swap(Origen, Comparar);
    return OrigenConectada() && CompararConectada();
}

void TCompararBiblias::IniciarInstantanea()
{
    if (Instantaneas == 0) {
        try {
            for (const TRanura* ranura : { &Origen, &Comparar }) {
                if ((*ranura)->Lector)
                    (*ranura)->Lector->IniciarInstantanea();
            }
        } catch (...) {
            // The count is still 0 here, so no later TerminarInstantanea would let go of a reader
            // already started. This also calls readers whose start failed or was not reached, so
            // theirs must tolerate an end without a start.
            TerminarLectores();
            throw;
        }
    }
    ++Instantaneas;
}

void TCompararBiblias::TerminarInstantanea() noexcept
{
    // Two nested starts bring the count to 2; the first end leaves 1 and touches nothing, the
    // second reaches 0 and releases the readers. An end without a start is ignored.
    if (Instantaneas > 0 && --Instantaneas == 0)
        TerminarLectores();
}

void TCompararBiblias::TerminarLectores() noexcept
{
    for (const TRanura* ranura : { &Origen, &Comparar }) {
        if ((*ranura)->Lector)
            (*ranura)->Lector->TerminarInstantanea();
    }
}

const ILectorModulo& TCompararBiblias::Lector(const TRanura& ranura)
{
    if (!ranura->Lector)
        throw ErrorBaseDatos(QStringLiteral("No module is open"));
    return *ranura->Lector;
}

TIdentidadModulo TCompararBiblias::Identidad(const TRanura& ranura) const
{
    // An empty slot answers 0 and 0, which no open module equals, as open numbers begin at 1.
    if (!Conectada(ranura))
        return {};
    return { ranura->Apertura, ranura->Lector->VersionDatos() };
}
