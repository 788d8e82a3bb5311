#include "modules/CompararBiblias.h"

#include "modules/jet/ModuloJet.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"
#include "texts/Variantes.h"

#include <QDateTime>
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

// The module file and its state: a file changed or replaced since it was read is another
// source.
QString FuenteDeArchivo(const QString& ruta, TFormatoBiblia formato)
{
    const QFileInfo archivo(ruta);
    const QString canonica = archivo.canonicalFilePath();
    if (canonica.isEmpty())
        return {};
    return QStringLiteral("%1|%2|%3|%4")
        .arg(static_cast<int>(formato))
        .arg(archivo.size())
        .arg(archivo.lastModified().toMSecsSinceEpoch())
        .arg(canonica);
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

TCompararBiblias::TCompararBiblias(IPreguntasBiblia& preguntas)
    : Preguntas(preguntas)
    , ImportadorJet(ImportarModuloJet)
{
    Origen.Detalles = &DetallesOrigen;
    Origen.Libros = &LibrosOrigen;
    Origen.Versiculos = &VersiculosOrigen;
    Comparar.Detalles = &DetallesComparar;
    Comparar.Versiculos = &VersiculosComparar;
    for (TRanura* ranura : {&Origen, &Comparar}) {
        for (TConsultaModulo* consulta :
             {&ranura->ConsultaDetalles, &ranura->ConsultaLibros, &ranura->ConsultaVersiculos})
            consulta->FijarConexion(&ranura->Base);
    }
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
    ranura.Formato = formato;
    for (TBibliaConectada* cursor : {ranura.Detalles, ranura.Libros, ranura.Versiculos}) {
        if (cursor)
            cursor->FijarFormato(formato);
    }
}

void TCompararBiblias::CompartirLecturasVersiculos(TLecturasCompartidas* lecturas)
{
    Origen.ConsultaVersiculos.CompartirLecturas(lecturas);
    Comparar.ConsultaVersiculos.CompartirLecturas(lecturas);
}

void TCompararBiblias::FijarFormatoOrigen(TFormatoBiblia formato)
{
    FijarFormato(Origen, formato);
}

void TCompararBiblias::FijarFormatoComparar(TFormatoBiblia formato)
{
    FijarFormato(Comparar, formato);
}

void TCompararBiblias::Conectar(TRanura& ranura)
{
    if (ranura.Formato == TFormatoBiblia::fbESword9) {
        ranura.Base = TConexionSqlite::AbrirModulo(ranura.Conexion.RutaTrabajo);
        return;
    }
    // e-Sword 8 modules are copied into a private in-memory database, so that the same
    // SQL runs on both formats and the Jet file is only read.
    ranura.Base = TConexionSqlite::EnMemoria();
    ImportadorJet(ranura.Conexion.RutaTrabajo, ranura.Password, ranura.Base);
}

void TCompararBiblias::AbrirEnRanura(TRanura& ranura, const QString& ruta, const QString& password)
{
    ranura.Conexion.Conectada = false;
    FijarFormato(ranura, DeterminarFormatoBiblia(ruta, Preguntas));
    ranura.Password = password;
    ranura.Ruta = ruta;
    Cerrar(ranura);
    PrepararRutas(ruta, ranura.Conexion);
    try {
        Conectar(ranura);
        ranura.ConsultaDetalles.FijarSQL(SqlDetalles);
        ranura.ConsultaDetalles.Abrir();
        if (ranura.Libros) {
            ranura.ConsultaLibros.FijarSQL(ranura.Formato == TFormatoBiblia::fbESword8
                                               ? SqlLibrosESword8
                                               : SqlLibrosESword9);
            ranura.ConsultaLibros.Abrir();
        }
    } catch (...) {
        // a half-opened module is of no use to anyone: release it at once
        Cerrar(ranura);
        throw;
    }
    ranura.Detalles->FijarConsulta(&ranura.ConsultaDetalles);
    if (ranura.Libros)
        ranura.Libros->FijarConsulta(&ranura.ConsultaLibros);
    ranura.Versiculos->FijarConsulta(&ranura.ConsultaVersiculos);
    ranura.ConsultaVersiculos.FijarFuente(
        FuenteDeArchivo(ranura.Conexion.RutaTrabajo, ranura.Formato));
    ranura.Conexion.Conectada = true;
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
            abierta = AbrirBibliaOrigen(Origen.Conexion.RutaTrabajo, respuesta.Password, true);
    } catch (const std::exception& error) {
        throw ErrorQuelvaro(Formatear(
            Constantes::Texto(Msj::ERRORABRIENDOBIBLIAORIGEN), {MensajeDeExcepcion(error)}));
    }
    Origen.Conexion.Conectada = abierta;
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
            abierta = AbrirBibliaComparar(Comparar.Conexion.RutaTrabajo, respuesta.Password, true);
    } catch (const std::exception& error) {
        Preguntas.MostrarError(Formatear(
            Constantes::Texto(Msj::ERRORABRIENDOBIBLIADESTINO), {MensajeDeExcepcion(error)}));
    }
    Comparar.Conexion.Conectada = abierta;
    return abierta;
}

void TCompararBiblias::Cerrar(TRanura& ranura)
{
    ranura.ConsultaDetalles.Cerrar();
    ranura.ConsultaLibros.Cerrar();
    ranura.ConsultaVersiculos.Cerrar();
    ranura.ConsultaVersiculos.FijarFuente({});
    ranura.Base = {};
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
    return ranura.Conexion.Conectada && ranura.Base.Abierta();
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
    const QString rutaOrigen = Origen.Ruta;
    const QString passwordOrigen = Origen.Password;
    if (!AbrirBibliaOrigen(Comparar.Ruta, Comparar.Password, false))
        return false;
    return AbrirBibliaComparar(rutaOrigen, passwordOrigen, false);
}
