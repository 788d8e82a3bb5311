#include "cli/ComparacionLinea.h"

#include "cli/DetalleLinea.h"
#include "cli/PreguntasTerminal.h"
#include "cli/SalidaEstandar.h"
#include "cli/VentanaTerminal.h"
#include "compare/ArchivoInforme.h"
#include "compare/EjecucionComparacion.h"
#include "compare/Exportacion.h"
#include "compare/InformeComparacion.h"
#include "compare/MismoArchivo.h"
#include "modules/CompararBiblias.h"
#include "modules/LecturaModulo.h"
#include "modules/LibrosBiblia.h"
#include "texts/ArchivoIni.h"
#include "texts/CargarMensajes.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

using Constantes::Msj;

namespace {

// Every error of the command line names the file it is about.
QString EnArchivo(const QString& ruta, const QString& mensaje)
{
    return ruta + QStringLiteral(": ") + mensaje;
}

// A path that must name a file: a folder, a device or a pipe is none.
void ComprobarArchivo(const QString& ruta)
{
    const QFileInfo archivo(ruta);
    if (!archivo.exists())
        throw ErrorQuelvaro(Formatear(Constantes::Texto(Msj::NOEXISTEARCHIVO), { ruta }));
    if (!archivo.isFile())
        throw ErrorQuelvaro(Formatear(Constantes::Texto(Msj::NOESUNARCHIVO), { ruta }));
}

// The window's language file, quelvaro.ini in the program's folder, or the one given: the
// messages, book names and option captions of the report are then the window's. A file given
// must be read; templates of it that cannot be used are told on `errores`.
TCaptionsOpciones CargarIdioma(const QString& archivoIdioma, QIODevice& errores)
{
    QString ruta = archivoIdioma;
    if (ruta.isEmpty()) {
        ruta = QCoreApplication::applicationDirPath() + QStringLiteral("/quelvaro.ini");
        if (!QFileInfo(ruta).isFile())
            return TCaptionsOpciones::Incorporados();
    } else {
        ComprobarArchivo(ruta);
        if (QFile archivo(ruta); !archivo.open(QIODevice::ReadOnly))
            throw ErrorQuelvaro(Formatear(Constantes::Texto(Msj::NOSEPUEDELEERIDIOMA), { ruta }));
    }
    const TArchivoIni idioma(ruta);
    for (const QString& aviso : CargarMensajes(idioma))
        errores.write((aviso + u'\n').toUtf8());
    CargarNombresLibros(idioma);
    return TCaptionsOpciones::DelIdioma(idioma);
}

// Opens one module; whatever fails is told with the module's path.
void AbrirModulo(
    const TModuloLinea& modulo, TPreguntasTerminal& preguntas, const std::function<bool()>& abrir)
{
    preguntas.FijarModulo(modulo);
    const qsizetype erroresAntes = preguntas.Errores.size();
    bool abierta = false;
    try {
        abierta = abrir();
    } catch (const ErrorQuelvaro& error) {
        throw ErrorQuelvaro(EnArchivo(modulo.Ruta, error.mensaje()));
    }
    if (abierta)
        return;
    // The last error box says why the module stayed closed; those before it were wrong
    // passwords, each told at the question that followed it.
    throw ErrorQuelvaro(EnArchivo(modulo.Ruta,
        preguntas.Errores.size() > erroresAntes ? preguntas.Errores.last()
                                                : QStringLiteral("no se dio la contraseña")));
}

QVector<int> LibrosDelOrigen(TCompararBiblias& biblias)
{
    const TFilasModulo& filas = biblias.LectorOrigen().Libros();
    QVector<int> libros;
    for (qsizetype fila = 0; fila < filas.CantidadFilas(); ++fila) {
        try {
            libros.append(DatoDeFilas(filas, fila, 0).ComoEntero());
        } catch (const ErrorConversion& error) {
            throw ErrorLecturaModulo(biblias.RutaOrigen(),
                RazonDato(QStringLiteral("Bible"), filas.Columnas().at(0),
                    FilaEnMensaje(filas, fila, { 0 }), error.mensaje()));
        }
    }
    return libros;
}

// What the window reads of the origin right after opening it; a failure is one of its opening.
struct TOrigenLeido {
    bool ConApocrifos = false;
    QVector<int> Libros;
};

TOrigenLeido LeerOrigen(TCompararBiblias& biblias)
{
    try {
        return { LeerDetalle(biblias.LectorOrigen(), biblias.RutaOrigen(),
                     QStringLiteral("Apocrypha"), &TDato::ComoBooleano),
            LibrosDelOrigen(biblias) };
    } catch (const ErrorQuelvaro& error) {
        throw ErrorAbriendoOrigen(error);
    }
}

// Opens both modules and reads the origin as the window does when it opens it.
TOrigenLeido Abrir(
    TCompararBiblias& biblias, TPreguntasTerminal& preguntas, const TOpcionesLinea& opciones)
{
    for (const TModuloLinea* modulo : { &opciones.Origen, &opciones.Comparar })
        ComprobarArchivo(modulo->Ruta);
    if (MismoArchivo(opciones.Origen.Ruta, opciones.Comparar.Ruta))
        throw ErrorQuelvaro(
            EnArchivo(opciones.Comparar.Ruta, Constantes::Texto(Msj::NOPUEDENSERLAMISMABIBLIA)));
    // told before anything is opened, in the words the format question would use
    for (const TModuloLinea* modulo : { &opciones.Origen, &opciones.Comparar }) {
        if (!FormatoPorExtension(modulo->Ruta) && !modulo->Formato)
            throw ErrorQuelvaro(TPreguntasTerminal::SinFormato(modulo->Ruta));
    }
    TOrigenLeido origen;
    AbrirModulo(opciones.Origen, preguntas, [&] {
        if (!biblias.AbrirBibliaOrigen(opciones.Origen.Ruta, {}, false))
            return false;
        origen = LeerOrigen(biblias);
        return true;
    });
    AbrirModulo(opciones.Comparar, preguntas,
        [&] { return biblias.AbrirBibliaComparar(opciones.Comparar.Ruta, {}, false); });
    return origen;
}

// The book boxes of the window: the whole catalogue in display order, checked as asked;
// only books of the origin module can be checked, as the window disables the others.
QVector<TLibroLista> Libros(
    bool conApocrifos, const QVector<int>& pedidos, const QVector<int>& delOrigen)
{
    const TCatalogoLibros& catalogo = Catalogo(conApocrifos);
    QVector<TLibroLista> cajas;
    for (int orden = 1; orden <= catalogo.size(); ++orden) {
        const int libro = PosicionPorOrden(catalogo, static_cast<quint8>(orden));
        const bool pedido = pedidos.isEmpty() || pedidos.contains(libro);
        cajas.append(
            { libro, pedido && delOrigen.contains(libro), DatosLibro(catalogo, libro).Nombre });
    }
    return cajas;
}

// "Éxodo (2), Levítico (3)".
QString NombresConNumero(const QVector<int>& libros)
{
    QStringList nombres;
    for (const int libro : libros)
        nombres.append(QStringLiteral("%1 (%2)").arg(NombreLibro(true, libro)).arg(libro));
    return nombres.join(QStringLiteral(", "));
}

// The notes on asked books that are not compared: those the origin module lacks, and the
// apocrypha it holds without declaring them, which the window does not list either.
QStringList NotasLibrosPasados(
    const QVector<int>& pedidos, const QVector<int>& delOrigen, bool conApocrifos)
{
    QVector<int> faltan;
    QVector<int> noDeclarados;
    for (const int libro : pedidos) {
        if (!delOrigen.contains(libro))
            faltan.append(libro);
        else if (!conApocrifos && libro > CantidadLibrosCanonicos)
            noDeclarados.append(libro);
    }
    QStringList notas;
    if (!faltan.isEmpty())
        notas.append(
            Formatear(Constantes::Texto(Msj::LIBROSNOESTANENORIGEN), { NombresConNumero(faltan) }));
    if (!noDeclarados.isEmpty())
        notas.append(Formatear(Constantes::Texto(Msj::LIBROSAPOCRIFOSNODECLARADOS),
            { NombresConNumero(noDeclarados) }));
    return notas;
}

// The report of a run: the lines as the run writes them, or once it is over, with -D each
// differing verse's words under its line, with --exportar the export in their place.
class TInformeLinea {
public:
    TInformeLinea(const TOpcionesLinea& opciones, QIODevice& salida)
        : Detalle(opciones.Detalle)
        , Exportar(opciones.Exportar)
    {
        // an output file is made once the modules are open, just before the run
        if (opciones.ArchivoSalida.isEmpty())
            Escritura.emplace(salida);
    }

    void Crear(const TOpcionesLinea& opciones)
    {
        if (!Escritura)
            Escritura.emplace(opciones.ArchivoSalida, RutasModulos(opciones),
                Exportar ? TCodificacionInforme::Utf8 : TCodificacionInforme::Windows1252);
    }
    // Whether the run is to keep its findings, to read their verses once it is over.
    bool ConservaHallazgos() const { return Detalle || Exportar; }
    // False when the line has nowhere to go any more.
    bool Agregar(QStringView linea)
    {
        if (ConservaHallazgos()) {
            Lineas.Agregar(linea);
            return true;
        }
        Escritura->Agregar(linea);
        return !Escritura->Fallida();
    }
    // With -D, the words under each "es distinto" of a run that ended well; when they cannot
    // be read, the error is told and the lines stay as they are.
    void AgregarDetalle(
        const TResultadoComparacion& resultado, TCompararBiblias& biblias, QStringList& errores)
    {
        if (!Detalle)
            return;
        try {
            Lineas = LineasConDetalle(Lineas, resultado, biblias);
        } catch (const std::exception& error) {
            errores.append(MensajeDeExcepcion(error));
        }
    }
    // The run ended: the lines, or the export, made whole. What is written once the run is
    // over waits for Guardar where it cannot be taken back (standard output, a pipe).
    void Completar(const TResultadoComparacion& resultado, TCompararBiblias& biblias)
    {
        if (ConservaHallazgos())
            Escritura->Retener();
        if (Exportar) {
            TLecturaVersiculos lectura(biblias);
            ExportarInforme(*Exportar, biblias, lectura, resultado, Lineas,
                [this](QStringView texto) { Escritura->AgregarTexto(texto); });
        } else {
            EscribirLineas();
        }
    }
    // The whole report written out, the output file in place of any old one.
    void Guardar() { Escritura->Guardar(); }
    // The report is not whole: the lines written so far go to standard output (or a device),
    // and an output file replaces nothing. An export of part of a run is written nowhere.
    void Abandonar()
    {
        if (!Escritura)
            return;
        if (!Exportar)
            EscribirLineas();
        Escritura->Abandonar();
    }

    static QStringList RutasModulos(const TOpcionesLinea& opciones)
    {
        return { opciones.Origen.Ruta, opciones.Comparar.Ruta };
    }

private:
    void EscribirLineas()
    {
        for (qsizetype i = 0; i < Lineas.Cantidad(); ++i)
            Escritura->Agregar(Lineas.Linea(i));
        Lineas.Vaciar();
    }

    bool Detalle;
    std::optional<TFormatoExportacion> Exportar;
    TLineasInforme Lineas; // with -D or --exportar, until the run's end
    std::optional<TEscrituraInforme> Escritura;
};

} // namespace

EstadoSalida CompararDesdeLinea(
    const TOpcionesLinea& opciones, QIODevice& salida, QIODevice& errores)
{
    TInformeLinea informe(opciones, salida);
    TVentanaTerminal ventana([&informe](QStringView linea) { return informe.Agregar(linea); });
    bool terminado = false; // the report was saved or abandoned
    try {
        TDatosComparacion datos;
        datos.Captions = CargarIdioma(opciones.ArchivoIdioma, errores);
        if (!opciones.ArchivoSalida.isEmpty())
            ComprobarDestinoInforme(opciones.ArchivoSalida, TInformeLinea::RutasModulos(opciones));
        TPreguntasTerminal preguntas({ opciones.Origen, opciones.Comparar });
        TCompararBiblias biblias(preguntas);
        // Each SQLite module stops its queries once the run is to stop (Ctrl+C), as the walk
        // does at a chapter: a long query is no place to wait.
        biblias.FijarAbridorLector(
            [&ventana](TFormatoBiblia formato, const QString& ruta, const QString& password) {
                return AbrirLectorModulo(formato, ruta, password,
                    [&ventana] { return ventana.CancelarComparacion(); });
            });
        const TOrigenLeido origen = Abrir(biblias, preguntas, opciones);
        // Ctrl+C while the modules opened: no run starts
        if (ventana.Interrumpida())
            return Cancelada;
        datos.OrigenConApocrifos = origen.ConApocrifos;
        for (const QString& nota :
            NotasLibrosPasados(opciones.Libros, origen.Libros, origen.ConApocrifos))
            errores.write((nota + u'\n').toUtf8());
        datos.Libros = Libros(datos.OrigenConApocrifos, opciones.Libros, origen.Libros);
        datos.Opciones = opciones.Opciones;
        datos.TextoRutaOrigen = opciones.Origen.Ruta;
        datos.TextoRutaComparar = opciones.Comparar.Ruta;
        datos.ConservarHallazgos = informe.ConservaHallazgos();
        informe.Crear(opciones);
        // -D and the export read the verses in the state the run compared, whatever another
        // program writes into a module meanwhile
        std::optional<TInstantaneaBiblias> instantanea(std::in_place, biblias);
        const TResultadoComparacion resultado = EjecutarComparacion(biblias, datos, ventana);
        if (ventana.Errores.isEmpty() && !resultado.Cancelada)
            informe.AgregarDetalle(resultado, biblias, ventana.Errores);
        terminado = true;
        // a run that did not end, or whose details could not be read, keeps the lines written
        // so far, as the window does
        if (ventana.Errores.isEmpty() && !resultado.Cancelada)
            informe.Completar(resultado, biblias);
        instantanea.reset();
        // Ctrl+C before the report is whole leaves no part of it and an old file as it was;
        // once the report is handed over, it is saved and the status says so
        if (ventana.Errores.isEmpty() && !resultado.Cancelada && !ventana.Sellar())
            informe.Guardar();
        else
            informe.Abandonar();
    } catch (const std::exception& error) {
        ventana.Errores.append(MensajeDeExcepcion(error));
    }
    if (!terminado) {
        try {
            informe.Abandonar();
        } catch (const std::exception& error) {
            ventana.Errores.append(MensajeDeExcepcion(error));
        }
    }
    if (const auto* estandar = dynamic_cast<const TSalidaEstandar*>(&salida);
        estandar && estandar->LectorCerrado())
        return ConError; // nobody reads the report any more: nothing to tell
    // what failed after Ctrl+C is the cancel itself: a query stopped, a question broken off
    if (ventana.Interrumpida())
        return Cancelada;
    if (!ventana.Errores.isEmpty()) {
        errores.write((ventana.Errores.join(u'\n') + u'\n').toUtf8());
        return ConError;
    }
    return ventana.Diferencias.HayDiferencias() ? ConDiferencias : SinDiferencias;
}
