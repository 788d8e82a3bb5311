#include "modules/CompararBiblias.h"

#include "modules/jet/ModuloJet.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"
#include "texts/Variantes.h"

#include <QFileInfo>

using Constantes::Msj;

namespace {

const QString SqlDetalles = QStringLiteral("select * from Details");
const QString SqlLibrosESword8 = QStringLiteral("select   [Book ID] from      Bible group by [Book ID];");
const QString SqlLibrosESword9 = QStringLiteral("select   Book from     Bible group by Book;");

QString Extension(const QString& ruta)
{
    const QString nombre = QFileInfo(ruta).fileName();
    const qsizetype punto = nombre.lastIndexOf(u'.');
    return punto < 0 ? QString() : nombre.mid(punto);
}

} // namespace

TFormatoBiblia DeterminarFormatoBiblia(const QString& ruta, IPreguntasBiblia& preguntas)
{
    const QString mayusculas = MayusculasAscii(Extension(ruta));
    if (mayusculas == QStringLiteral(".BBL"))
        return TFormatoBiblia::fbESword8;
    if (mayusculas == QStringLiteral(".BBLX"))
        return TFormatoBiblia::fbESword9;
    return preguntas.PreguntarFormatoBiblia(ruta);
}

ErrorQuelvaro ErrorAbriendoOrigen(const std::exception& causa)
{
    return ErrorQuelvaro(Formatear(
        Constantes::Texto(Msj::ERRORABRIENDOBIBLIAORIGEN), { MensajeDeExcepcion(causa) }));
}

TCompararBiblias::TModulo::TModulo()
{
    for (TConsultaModulo* consulta : {&ConsultaDetalles, &ConsultaLibros, &ConsultaVersiculos})
        consulta->FijarFuente(&Fuente);
}

TCompararBiblias::TCompararBiblias(IPreguntasBiblia& preguntas)
    : Preguntas(preguntas)
    , ImportadorJet(ImportarModuloJet)
    , AbridorSqlite(TConexionSqlite::AbrirModulo)
{
    Origen.Detalles = &DetallesOrigen;
    Origen.Libros = &LibrosOrigen;
    Origen.Versiculos = &VersiculosOrigen;
    Comparar.Detalles = &DetallesComparar;
    Comparar.Versiculos = &VersiculosComparar;
}

TCompararBiblias::~TCompararBiblias()
{
    for (TRanura* ranura : {&Origen, &Comparar})
        Cerrar(*ranura);
}

void TCompararBiblias::PrepararRutas(const QString& ruta, TConectarBiblia& registro)
{
    registro.Ruta = ruta;
    registro.RutaTrabajo = ruta;
}

void TCompararBiblias::FijarFormato(TRanura& ranura, TFormatoBiblia formato)
{
    ranura.Modulo->Formato = formato;
    for (TBibliaConectada* cursor : {ranura.Detalles, ranura.Libros, ranura.Versiculos}) {
        if (cursor)
            cursor->FijarFormato(formato);
    }
}

void TCompararBiblias::FijarFormatoOrigen(TFormatoBiblia formato)
{
    FijarFormato(Origen, formato);
}

void TCompararBiblias::FijarFormatoComparar(TFormatoBiblia formato)
{
    FijarFormato(Comparar, formato);
}

void TCompararBiblias::Conectar(TModulo& modulo)
{
    if (modulo.Formato == TFormatoBiblia::fbESword9) {
        modulo.Fuente.FijarBase(AbridorSqlite(modulo.Conexion.RutaTrabajo));
        return;
    }
    // e-Sword 8 modules are read once and served to a private in-memory database, so that
    // the same SQL runs on both formats and the Jet file is only read.
    TConexionSqlite copia = TConexionSqlite::EnMemoria();
    ImportadorJet(modulo.Conexion.RutaTrabajo, modulo.Password, copia);
    modulo.Fuente.FijarBase(std::move(copia));
}

void TCompararBiblias::AbrirEnRanura(TRanura& ranura, const QString& ruta, const QString& password)
{
    TModulo& modulo = *ranura.Modulo;
    modulo.Conexion.Conectada = false;
    FijarFormato(ranura, DeterminarFormatoBiblia(ruta, Preguntas));
    modulo.Password = password;
    modulo.Ruta = ruta;
    Cerrar(ranura);
    PrepararRutas(ruta, modulo.Conexion);
    try {
        Conectar(modulo);
        modulo.ConsultaDetalles.FijarSQL(SqlDetalles);
        modulo.ConsultaDetalles.Abrir();
        modulo.ConsultaLibros.FijarSQL(
            modulo.Formato == TFormatoBiblia::fbESword8 ? SqlLibrosESword8 : SqlLibrosESword9);
        modulo.ConsultaLibros.Abrir();
    } catch (...) {
        // a half-opened module is of no use to anyone: release it at once
        Cerrar(ranura);
        throw;
    }
    ApuntarCursores(ranura);
    modulo.Apertura = ++Aperturas;
    modulo.Conexion.Conectada = true;
}

void TCompararBiblias::ApuntarCursores(TRanura& ranura)
{
    TModulo& modulo = *ranura.Modulo;
    FijarFormato(ranura, modulo.Formato);
    ranura.Detalles->FijarConsulta(&modulo.ConsultaDetalles);
    if (ranura.Libros)
        ranura.Libros->FijarConsulta(&modulo.ConsultaLibros);
    ranura.Versiculos->FijarConsulta(&modulo.ConsultaVersiculos);
}

bool TCompararBiblias::AbrirBibliaOrigen(const QString& ruta, const QString& password,
                                         bool esReintento)
{
    bool abierta = false;
    try {
        AbrirEnRanura(Origen, ruta, password);
        abierta = true;
    } catch (const ErrorPassword&) {
        if (esReintento)
            throw ErrorQuelvaro(Constantes::Texto(Msj::PASSWORDINCORRECTO));
        TResultadoIngresoPassword respuesta;
        Preguntas.PedirPassword(respuesta);
        if (!respuesta.Cancelado)
            abierta = AbrirBibliaOrigen(
                Origen.Modulo->Conexion.RutaTrabajo, respuesta.Password, true);
    } catch (const std::exception& error) {
        throw ErrorAbriendoOrigen(error);
    }
    Origen.Modulo->Conexion.Conectada = abierta;
    return abierta;
}

bool TCompararBiblias::AbrirBibliaComparar(const QString& ruta, const QString& password,
                                           bool esReintento)
{
    bool abierta = false;
    try {
        AbrirEnRanura(Comparar, ruta, password);
        abierta = true;
    } catch (const ErrorPassword&) {
        if (esReintento)
            Preguntas.MostrarError(Constantes::Texto(Msj::PASSWORDINCORRECTO));
        TResultadoIngresoPassword respuesta;
        Preguntas.PedirPassword(respuesta);
        if (!respuesta.Cancelado)
            abierta = AbrirBibliaComparar(
                Comparar.Modulo->Conexion.RutaTrabajo, respuesta.Password, true);
    } catch (const std::exception& error) {
        Preguntas.MostrarError(Formatear(
            Constantes::Texto(Msj::ERRORABRIENDOBIBLIADESTINO), {MensajeDeExcepcion(error)}));
    }
    Comparar.Modulo->Conexion.Conectada = abierta;
    return abierta;
}

void TCompararBiblias::Cerrar(TRanura& ranura)
{
    TModulo& modulo = *ranura.Modulo;
    modulo.ConsultaDetalles.Cerrar();
    modulo.ConsultaLibros.Cerrar();
    modulo.ConsultaVersiculos.Cerrar();
    modulo.Fuente.FijarBase({});
}

void TCompararBiblias::CerrarBibliaOrigen()
{
    Cerrar(Origen);
}

void TCompararBiblias::CerrarBibliaComparar()
{
    Cerrar(Comparar);
}

bool TCompararBiblias::Conectada(const TRanura& ranura) const
{
    return ranura.Modulo->Conexion.Conectada && ranura.Modulo->Fuente.Base().Abierta();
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
    std::swap(Origen.Modulo, Comparar.Modulo);
    ApuntarCursores(Origen);
    ApuntarCursores(Comparar);
    return OrigenConectada() && CompararConectada();
}

void TCompararBiblias::IniciarInstantanea()
{
    for (TRanura* ranura : {&Origen, &Comparar})
        ranura->Modulo->Fuente.IniciarInstantanea();
}

void TCompararBiblias::TerminarInstantanea() noexcept
{
    for (TRanura* ranura : {&Origen, &Comparar})
        ranura->Modulo->Fuente.TerminarInstantanea();
}

TIdentidadModulo TCompararBiblias::Identidad(const TRanura& ranura) const
{
    if (!Conectada(ranura))
        return {};
    return {ranura.Modulo->Apertura, ranura.Modulo->Fuente.VersionDatos()};
}
