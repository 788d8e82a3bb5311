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
        return AbrirLectorModulo(formato, ruta, password);
    })
{
}

TCompararBiblias::~TCompararBiblias() = default;

void TCompararBiblias::AbrirEnRanura(
    TConectarBiblia& modulo, const QString& ruta, const QString& password)
{
    modulo.Lector.reset();
    modulo.Formato = DeterminarFormatoBiblia(ruta, Preguntas);
    modulo.Password = password;
    modulo.Ruta = ruta;
    modulo.Lector = AbridorLector(modulo.Formato, ruta, password);
    modulo.Apertura = ++Aperturas;
}

bool TCompararBiblias::AbrirConPassword(TConectarBiblia& modulo, TFallosApertura fallos,
    const QString& ruta, const QString& password, bool esReintento)
{
    const bool lanzar = fallos == TFallosApertura::Lanzar;
    bool abierta = false;
    try {
        AbrirEnRanura(modulo, ruta, password);
        abierta = true;
    } catch (const ErrorPassword&) {
        if (esReintento && lanzar)
            throw ErrorQuelvaro(Constantes::Texto(Msj::PASSWORDINCORRECTO));
        if (esReintento)
            Preguntas.MostrarError(Constantes::Texto(Msj::PASSWORDINCORRECTO));
        TResultadoIngresoPassword respuesta;
        Preguntas.PedirPassword(respuesta);
        if (!respuesta.Cancelado)
            abierta = AbrirConPassword(modulo, fallos, modulo.Ruta, respuesta.Password, true);
    } catch (const std::exception& error) {
        if (lanzar)
            throw ErrorAbriendoOrigen(error);
        Preguntas.MostrarError(Formatear(
            Constantes::Texto(Msj::ERRORABRIENDOBIBLIADESTINO), { MensajeDeExcepcion(error) }));
    }
    return abierta;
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
    std::swap(Origen, Comparar);
    return OrigenConectada() && CompararConectada();
}

void TCompararBiblias::IniciarInstantanea()
{
    for (const TRanura* ranura : { &Origen, &Comparar }) {
        if ((*ranura)->Lector)
            (*ranura)->Lector->IniciarInstantanea();
    }
}

void TCompararBiblias::TerminarInstantanea() noexcept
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
    if (!Conectada(ranura))
        return {};
    return { ranura->Apertura, ranura->Lector->VersionDatos() };
}
