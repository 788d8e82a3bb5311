#include "cli/ComparacionLinea.h"

#include "cli/DetalleLinea.h"
#include "cli/PreguntasTerminal.h"
#include "cli/VentanaTerminal.h"
#include "compare/ArchivoInforme.h"
#include "compare/InformeComparacion.h"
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

bool ExtensionConocida(const QString& ruta)
{
    const QString extension = QFileInfo(ruta).suffix();
    return extension.compare(u"bbl", Qt::CaseInsensitive) == 0
        || extension.compare(u"bblx", Qt::CaseInsensitive) == 0;
}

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
    QStringList errores;
    for (const QString& error : preguntas.Errores.sliced(erroresAntes))
        errores.append(EnArchivo(modulo.Ruta, error));
    if (errores.isEmpty())
        errores.append(EnArchivo(modulo.Ruta, QStringLiteral("no se dio la contraseña")));
    throw ErrorQuelvaro(errores.join(u'\n'));
}

QVector<int> LibrosDelOrigen(TCompararBiblias& biblias)
{
    const TBibliaConectada& cursor = biblias.LibrosOrigen;
    const std::shared_ptr<const TFilasConsulta> filas = cursor.Filas();
    const int columna = cursor.Columna(QStringLiteral("Book ID"));
    QVector<int> libros;
    for (qsizetype fila = 0; fila < filas->CantidadFilas(); ++fila) {
        try {
            libros.append(DatoDeFilas(*filas, fila, columna).ComoEntero());
        } catch (const ErrorConversion& error) {
            throw ErrorLecturaModulo(biblias.RutaOrigen(),
                RazonDato(QStringLiteral("Bible"), filas->Columnas.at(columna),
                    FilaEnMensaje(*filas, fila, { columna }), error.mensaje()));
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
        return { LeerDetalle(biblias.DetallesOrigen, biblias.RutaOrigen(),
                     QStringLiteral("Apocrypha"), &TValor::ComoBooleano),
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
    if (QFileInfo(opciones.Origen.Ruta).canonicalFilePath()
        == QFileInfo(opciones.Comparar.Ruta).canonicalFilePath())
        throw ErrorQuelvaro(
            EnArchivo(opciones.Comparar.Ruta, Constantes::Texto(Msj::NOPUEDENSERLAMISMABIBLIA)));
    // told before anything is opened, in the words the format question would use
    for (const TModuloLinea* modulo : { &opciones.Origen, &opciones.Comparar }) {
        if (!ExtensionConocida(modulo->Ruta) && !modulo->Formato)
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

// The note on the asked books that the origin module lacks; empty when it has them all.
QString NotaLibrosFaltantes(const QVector<int>& pedidos, const QVector<int>& delOrigen)
{
    QStringList faltan;
    for (const int libro : pedidos) {
        if (!delOrigen.contains(libro))
            faltan.append(QStringLiteral("%1 (%2)").arg(NombreLibro(true, libro)).arg(libro));
    }
    if (faltan.isEmpty())
        return {};
    return Formatear(
        Constantes::Texto(Msj::LIBROSNOESTANENORIGEN), { faltan.join(QStringLiteral(", ")) });
}

// Where the report goes line by line: the output file, written as the window saves it, or
// `salida` in UTF-8. The file is created by Crear and replaced only by Guardar.
class TSalidaInforme {
public:
    TSalidaInforme(const QString& archivoSalida, QIODevice& salida)
        : ArchivoSalida(archivoSalida)
        , Salida(salida)
    {
    }

    void Crear()
    {
        if (!ArchivoSalida.isEmpty())
            Archivo.emplace(ArchivoSalida);
    }
    void Agregar(QStringView linea)
    {
        if (Archivo)
            Archivo->Agregar(linea);
        else
            Salida.write(linea.toUtf8().append('\n'));
    }
    void Guardar()
    {
        if (Archivo)
            Archivo->Guardar();
    }

private:
    QString ArchivoSalida;
    QIODevice& Salida;
    std::optional<TEscrituraInforme> Archivo;
};

} // namespace

EstadoSalida CompararDesdeLinea(
    const TOpcionesLinea& opciones, QIODevice& salida, QIODevice& errores)
{
    TSalidaInforme informe(opciones.ArchivoSalida, salida);
    // With -d the lines wait for the run's end, to take each differing verse's words under
    // them; otherwise they leave as the run writes them.
    TLineasInforme lineas;
    TVentanaTerminal ventana([&](QStringView linea) {
        if (opciones.Detalle)
            lineas.Agregar(linea);
        else
            informe.Agregar(linea);
    });
    try {
        TDatosComparacion datos;
        datos.Captions = CargarIdioma(opciones.ArchivoIdioma, errores);
        TPreguntasTerminal preguntas({ opciones.Origen, opciones.Comparar });
        TCompararBiblias biblias(preguntas);
        const TOrigenLeido origen = Abrir(biblias, preguntas, opciones);
        datos.OrigenConApocrifos = origen.ConApocrifos;
        if (const QString nota = NotaLibrosFaltantes(opciones.Libros, origen.Libros);
            !nota.isEmpty())
            errores.write((nota + u'\n').toUtf8());
        datos.Libros = Libros(datos.OrigenConApocrifos, opciones.Libros, origen.Libros);
        datos.Opciones = opciones.Opciones;
        datos.TextoRutaOrigen = opciones.Origen.Ruta;
        datos.TextoRutaComparar = opciones.Comparar.Ruta;
        datos.ConservarHallazgos = opciones.Detalle;
        informe.Crear();
        const TResultadoComparacion resultado = EjecutarComparacion(biblias, datos, ventana);
        // a failed run keeps the lines written so far, as the window does
        if (opciones.Detalle) {
            std::optional<TLineasInforme> conDetalle;
            if (ventana.Errores.isEmpty()) {
                try {
                    conDetalle = LineasConDetalle(lineas, resultado, biblias);
                } catch (const std::exception& error) {
                    ventana.Errores.append(MensajeDeExcepcion(error));
                }
            }
            const TLineasInforme& todas = conDetalle ? *conDetalle : lineas;
            for (qsizetype i = 0; i < todas.Cantidad(); ++i)
                informe.Agregar(todas.Linea(i));
        }
        informe.Guardar();
    } catch (const std::exception& error) {
        ventana.Errores.append(MensajeDeExcepcion(error));
    }
    if (!ventana.Errores.isEmpty()) {
        errores.write((ventana.Errores.join(u'\n') + u'\n').toUtf8());
        return ConError;
    }
    return ventana.Diferencias.HayDiferencias() ? ConDiferencias : SinDiferencias;
}
