#include "modules/CompararBiblias.h"

#include "modules/jet/ModuloJet.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"
#include "texts/Variantes.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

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

QString NuevoNombreConexion(const char* ranura, const void* propietario)
{
    return QStringLiteral("quelvaro-%1-%2")
        .arg(QString::fromLatin1(ranura))
        .arg(reinterpret_cast<quintptr>(propietario), 0, 16);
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

TFormatoBiblia DeterminarFormatoBiblia(const QString& extension, IPreguntasBiblia& preguntas)
{
    const QString mayusculas = MayusculasAscii(extension);
    if (mayusculas == QStringLiteral(".BBL"))
        return TFormatoBiblia::fbESword8;
    if (mayusculas == QStringLiteral(".BBLX"))
        return TFormatoBiblia::fbESword9;
    return preguntas.PreguntarFormatoBiblia();
}

TCompararBiblias::TCompararBiblias(IPreguntasBiblia& preguntas)
    : Preguntas(preguntas)
    , ImportadorJet(ImportarModuloJet)
{
    Origen.NombreConexion = NuevoNombreConexion("origen", this);
    Comparar.NombreConexion = NuevoNombreConexion("comparar", this);
    Origen.Detalles = &DetallesOrigen;
    Origen.Libros = &LibrosOrigen;
    Origen.Versiculos = &VersiculosOrigen;
    Comparar.Detalles = &DetallesComparar;
    Comparar.Versiculos = &VersiculosComparar;
    for (TRanura* ranura : {&Origen, &Comparar}) {
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ranura->NombreConexion);
        for (TConsultaModulo* consulta :
             {&ranura->ConsultaDetalles, &ranura->ConsultaLibros, &ranura->ConsultaVersiculos})
            consulta->FijarConexion(ranura->NombreConexion);
    }
}

TCompararBiblias::~TCompararBiblias()
{
    for (TRanura* ranura : {&Origen, &Comparar}) {
        Cerrar(*ranura);
        QSqlDatabase::removeDatabase(ranura->NombreConexion);
    }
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
    QSqlDatabase base = QSqlDatabase::database(ranura.NombreConexion, false);
    if (ranura.Formato == TFormatoBiblia::fbESword9) {
        base.setDatabaseName(ranura.Conexion.RutaTrabajo);
        base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!base.open())
            throw ErrorBaseDatos(base.lastError().text().trimmed());
        // Every query of a module is read once, in index order; a small page cache serves
        // that as well as a large one and spares the memory (and the page faults) of filling it.
        QSqlQuery(QStringLiteral("PRAGMA cache_size = -256"), base);
        return;
    }
    // e-Sword 8 modules are copied into a private in-memory database, so that the same
    // SQL runs on both formats and the Jet file is only read.
    base.setDatabaseName(QStringLiteral(":memory:"));
    base.setConnectOptions();
    if (!base.open())
        throw ErrorBaseDatos(base.lastError().text().trimmed());
    ImportadorJet(ranura.Conexion.RutaTrabajo, ranura.Password, base);
}

void TCompararBiblias::AbrirEnRanura(TRanura& ranura, const QString& ruta, const QString& password)
{
    ranura.Conexion.Conectada = false;
    FijarFormato(ranura, DeterminarFormatoBiblia(Extension(ruta), Preguntas));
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
    } catch (const ErrorQuelvaro& error) {
        throw ErrorQuelvaro(
            Formatear(Constantes::Texto(Msj::ERRORABRIENDOBIBLIAORIGEN), {error.mensaje()}));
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
    } catch (const ErrorQuelvaro& error) {
        Preguntas.MostrarError(
            Formatear(Constantes::Texto(Msj::ERRORABRIENDOBIBLIADESTINO), {error.mensaje()}));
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
    QSqlDatabase base = QSqlDatabase::database(ranura.NombreConexion, false);
    if (base.isOpen())
        base.close();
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
    return ranura.Conexion.Conectada && QSqlDatabase::database(ranura.NombreConexion, false).isOpen();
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
