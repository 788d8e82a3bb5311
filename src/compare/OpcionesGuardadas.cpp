/*
 * Loads and saves the comparison options kept in INI files. Loading works in layers: built-in
 * defaults, then the language file when one is given, then the user's file when there is one, each
 * layer handing its values to the next as fallbacks. Saving writes a single file: the language
 * file if it can be written and no user file exists, otherwise the user's. Both ways share the
 * same section and keys, and a destination is checked before it is opened for saving.
 */
#include "compare/OpcionesGuardadas.h"

#include "compare/MismoArchivo.h"
#include "texts/ArchivoIni.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace {

// These strings are the stored format. Changing the spelling of one would leave the values in
// existing files unread.
const QString Seccion = QStringLiteral("CONFIGURACION GUARDADA");
const QString ClaveExistencia = QStringLiteral("EXISTENCIALIBRO");
const QString ClaveDuplicados = QStringLiteral("VESICULOSDUPLICADOS");
const QString ClaveIgualdad = QStringLiteral("IGUALDADVERSICULOS");
const QString ClaveLargo = QStringLiteral("VERSICULOSDISTINTOSLARGO");
const QString ClavePorcentaje = QStringLiteral("PORCENTAJELARGO");
const QString ClaveBlanco = QStringLiteral("VERSICULOSBLANCO");
const QString ClaveInvertir = QStringLiteral("INVERTIRCOMPARACION");
const QString ClaveIgnorarFormato = QStringLiteral("IGNORARFORMATO");
const QString ClaveMayusculas = QStringLiteral("IGNORARMAYUSCULAS");
const QString ClavePuntuacion = QStringLiteral("IGNORARPUNTUACION");
const QString ClaveAcentos = QStringLiteral("IGNORARACENTOS");
const QString ClaveTipografia = QStringLiteral("IGNORARTIPOGRAFIA");
const QString ClaveDesplazados = QStringLiteral("DETECTARDESPLAZADOS");
const QString ClaveMaximo = QStringLiteral("MAXPORCENTAJELARGO");

} // namespace

// Four options start on; the others keep the defaults of their types, such as the percentage text
// "100".
TOpcionesGuardadas OpcionesSinGuardar()
{
    TOpcionesGuardadas guardadas;
    TOpcionesComparacion& o = guardadas.Opciones;
    o.ExistenciaLibCapVer = true;
    o.VersiculosDuplicados = true;
    o.DetectarVersiculosBlanco = true;
    o.InvertirComparacion = true;
    return guardadas;
}

// Each key is read with its value in previas as the fallback, so a file can give just some of the
// options. The result is built apart, and previas stays unchanged.
TOpcionesGuardadas LeerOpcionesGuardadas(
    const TArchivoIni& archivo, const TOpcionesGuardadas& previas)
{
    TOpcionesGuardadas guardadas;
    TOpcionesComparacion& o = guardadas.Opciones;
    const TOpcionesComparacion& p = previas.Opciones;
    const auto leer = [&](const QString& clave, bool previa) {
        return archivo.LeerBooleano(Seccion, clave, previa);
    };
    o.ExistenciaLibCapVer = leer(ClaveExistencia, p.ExistenciaLibCapVer);
    o.VersiculosDuplicados = leer(ClaveDuplicados, p.VersiculosDuplicados);
    o.IgualdadVersiculos = leer(ClaveIgualdad, p.IgualdadVersiculos);
    o.PorcentajeLargo = leer(ClaveLargo, p.PorcentajeLargo);
    o.TextoPorcentaje = archivo.LeerTexto(Seccion, ClavePorcentaje, p.TextoPorcentaje);
    o.DetectarVersiculosBlanco = leer(ClaveBlanco, p.DetectarVersiculosBlanco);
    o.InvertirComparacion = leer(ClaveInvertir, p.InvertirComparacion);
    o.IgnorarFormato = leer(ClaveIgnorarFormato, p.IgnorarFormato);
    o.Ignorar.Mayusculas = leer(ClaveMayusculas, p.Ignorar.Mayusculas);
    o.Ignorar.Puntuacion = leer(ClavePuntuacion, p.Ignorar.Puntuacion);
    o.Ignorar.Acentos = leer(ClaveAcentos, p.Ignorar.Acentos);
    o.Ignorar.Tipografia = leer(ClaveTipografia, p.Ignorar.Tipografia);
    o.DetectarDesplazados = leer(ClaveDesplazados, p.DetectarDesplazados);
    // the bound is kept in 16 bits, as the file has always been read
    guardadas.MaxPorcentajeLargo
        = static_cast<qint16>(archivo.LeerEntero(Seccion, ClaveMaximo, previas.MaxPorcentajeLargo));
    return guardadas;
}

// A new option needs a line here and one in LeerOpcionesGuardadas under the same key. The upper
// bound of the percentage is read there but not written here, as it is no part of
// TOpcionesComparacion.
void GuardarOpciones(TArchivoIni& archivo, const TOpcionesComparacion& o)
{
    archivo.EscribirBooleano(Seccion, ClaveExistencia, o.ExistenciaLibCapVer);
    archivo.EscribirBooleano(Seccion, ClaveDuplicados, o.VersiculosDuplicados);
    archivo.EscribirBooleano(Seccion, ClaveIgualdad, o.IgualdadVersiculos);
    archivo.EscribirBooleano(Seccion, ClaveLargo, o.PorcentajeLargo);
    archivo.EscribirTexto(Seccion, ClavePorcentaje, o.TextoPorcentaje);
    archivo.EscribirBooleano(Seccion, ClaveBlanco, o.DetectarVersiculosBlanco);
    archivo.EscribirBooleano(Seccion, ClaveInvertir, o.InvertirComparacion);
    archivo.EscribirBooleano(Seccion, ClaveIgnorarFormato, o.IgnorarFormato);
    archivo.EscribirBooleano(Seccion, ClaveMayusculas, o.Ignorar.Mayusculas);
    archivo.EscribirBooleano(Seccion, ClavePuntuacion, o.Ignorar.Puntuacion);
    archivo.EscribirBooleano(Seccion, ClaveAcentos, o.Ignorar.Acentos);
    archivo.EscribirBooleano(Seccion, ClaveTipografia, o.Ignorar.Tipografia);
    archivo.EscribirBooleano(Seccion, ClaveDesplazados, o.DetectarDesplazados);
}

// The generic location carries no application folder, so the path adds its own. That folder may
// not exist until GuardarOpcionesGuardadas creates it.
QString RutaOpcionesUsuario()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/quelvaro/quelvaro.ini");
}

namespace {

ErrorQuelvaro ErrorOpcionesGrande(const QString& ruta)
{
    return ErrorQuelvaro(Formatear(Constantes::Texto(Constantes::Msj::ARCHIVOOPCIONESGRANDE),
        { QDir::toNativeSeparators(ruta), MegabytesMaximosIni }));
}

// The user's options file; opening it refuses only a file above the size of an INI file,
// told as what it is.
void AbrirOpcionesUsuario(std::optional<TArchivoIni>& archivo, const QString& ruta)
{
    try {
        archivo.emplace(ruta);
    } catch (const ErrorQuelvaro&) {
        throw ErrorOpcionesGrande(ruta);
    }
}

std::optional<TArchivoIni> AbrirSiExiste(const QString& ruta)
{
    if (!QFileInfo(ruta).isFile())
        return std::nullopt;
    try {
        return std::make_optional<TArchivoIni>(ruta);
    } catch (const ErrorQuelvaro&) {
        return std::nullopt; // above the size of an INI file: none to read or write
    }
}

// A file marked read-only is left alone, as TArchivoIni leaves it; otherwise opening it to
// write, without changing it, asks the system itself, since a file's attributes do not tell
// the rights that a folder like Program Files gives.
bool SePuedeEscribir(const QString& ruta)
{
    constexpr auto escritura
        = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // One write bit, whether for owner, group or others, is enough to go on; the open below
    // settles whether this user may write.
    if (!(QFileInfo(ruta).permissions() & escritura))
        return false;
    QFile archivo(ruta);
    // ReadWrite keeps the contents, where WriteOnly alone would truncate them, and ExistingOnly
    // keeps a file that has just vanished from being created empty.
    return archivo.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

std::optional<TArchivoIni> ArchivoIdiomaEscribible(const QString& ruta)
{
    // The order matters: isFile comes before SePuedeEscribir, which opens the path, and opening a
    // pipe could block.
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile() || !SePuedeEscribir(ruta))
        return std::nullopt;
    return AbrirSiExiste(ruta);
}

// Options are written only into a file that is no open module, no folder and no device or
// pipe: such a file would take them in (a module no longer opens), or never answer.
void ComprobarDestinoOpciones(const QString& ruta, const QStringList& biblias)
{
    using Constantes::Msj;
    const QFileInfo destino(ruta);
    // Throws, so each test below is reached only when the ones before it have passed.
    const auto rechazar = [&ruta](Msj razon) {
        throw ErrorQuelvaro(Formatear(Constantes::Texto(Msj::NOSEGUARDOCONFIGURACION),
            { QDir::toNativeSeparators(ruta), Constantes::Texto(razon) }));
    };
    // A path that does not exist yet passes all three tests, which is what lets the first save
    // create the user's file.
    if (UnoDe(ruta, biblias))
        rechazar(Msj::ESBIBLIAABIERTA);
    if (destino.isDir())
        rechazar(Msj::DESTINOESCARPETA);
    if (destino.exists() && !destino.isFile())
        rechazar(Msj::NOESARCHIVOCOMUN);
}

} // namespace

TOpcionesGuardadas CargarOpcionesGuardadas(
    const TArchivoIni* idioma, const std::function<void(const QString&)>& rechazado)
{
    TOpcionesGuardadas guardadas = OpcionesSinGuardar();
    // These values become the fallbacks for the user's file: if the language file turns
    // IGNORARACENTOS on and the user's file lacks that key, it stays on.
    if (idioma)
        guardadas = LeerOpcionesGuardadas(*idioma, guardadas);
    const QString rutaUsuario = RutaOpcionesUsuario();
    if (!QFileInfo(rutaUsuario).isFile())
        return guardadas;
    std::optional<TArchivoIni> usuario;
    try {
        AbrirOpcionesUsuario(usuario, rutaUsuario);
    } catch (const ErrorQuelvaro& error) {
        // A refused user file does not stop the load. The message goes to the callback, if there
        // is one, and the values gathered so far are returned.
        if (rechazado)
            rechazado(error.mensaje());
        return guardadas;
    }
    return LeerOpcionesGuardadas(*usuario, guardadas);
}

QString GuardarOpcionesGuardadas(
    const QString& rutaIdioma, const TOpcionesComparacion& opciones, const QStringList& biblias)
{
    const QString rutaUsuario = RutaOpcionesUsuario();
    // Once a user file exists the language file is passed over, because loading reads the user's
    // file last and would hide what was saved in the other. A folder in that place also counts as
    // existing, and the check below then refuses it.
    std::optional<TArchivoIni> destino
        = QFileInfo::exists(rutaUsuario) ? std::nullopt : ArchivoIdiomaEscribible(rutaIdioma);
    // A writable language file that fails this check ends the save with an error; it does not fall
    // back to the user's file.
    if (destino)
        ComprobarDestinoOpciones(rutaIdioma, biblias);
    if (!destino) {
        ComprobarDestinoOpciones(rutaUsuario, biblias);
        // Done after the check, so a refused destination creates no folder, and before the file is
        // opened, since a first save may find no folder there.
        QDir().mkpath(QFileInfo(rutaUsuario).absolutePath());
        AbrirOpcionesUsuario(destino, rutaUsuario);
    }
    GuardarOpciones(*destino, opciones);
    // Tells the caller which of the two files took the options.
    return QDir::toNativeSeparators(destino->Ruta());
}
