#include "cli/ComparacionLinea.h"

#include "cli/DetalleLinea.h"
#include "cli/PreguntasTerminal.h"
#include "cli/VentanaTerminal.h"
#include "compare/ArchivoInforme.h"
#include "modules/CompararBiblias.h"
#include "modules/LibrosBiblia.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"

#include <QFileInfo>

using Constantes::Msj;

namespace {

bool ExtensionConocida(const QString& ruta)
{
    const QString extension = QFileInfo(ruta).suffix();
    return extension.compare(u"bbl", Qt::CaseInsensitive) == 0
        || extension.compare(u"bblx", Qt::CaseInsensitive) == 0;
}


void Abrir(TCompararBiblias& biblias, TPreguntasTerminal& preguntas, const TOpcionesLinea& opciones)
{
    for (const TModuloLinea* modulo : { &opciones.Origen, &opciones.Comparar }) {
        if (!QFileInfo(modulo->Ruta).isFile())
            throw ErrorQuelvaro(Constantes::Texto(Msj::ALGUNARUTAESINEXISTENTE));
    }
    if (QFileInfo(opciones.Origen.Ruta).canonicalFilePath()
        == QFileInfo(opciones.Comparar.Ruta).canonicalFilePath())
        throw ErrorQuelvaro(Constantes::Texto(Msj::NOPUEDENSERLAMISMABIBLIA));
    // told before anything is opened, in the words the format question would use
    for (const TModuloLinea* modulo : { &opciones.Origen, &opciones.Comparar }) {
        if (!ExtensionConocida(modulo->Ruta) && !modulo->Formato)
            throw ErrorQuelvaro(TPreguntasTerminal::SinFormato(modulo->Ruta));
    }
    const QString sinClave = QStringLiteral("%1: no se dio la contraseña");
    preguntas.FijarModulo(opciones.Origen);
    if (!biblias.AbrirBibliaOrigen(opciones.Origen.Ruta, {}, false))
        throw ErrorQuelvaro(sinClave.arg(opciones.Origen.Ruta));
    preguntas.FijarModulo(opciones.Comparar);
    if (!biblias.AbrirBibliaComparar(opciones.Comparar.Ruta, {}, false)) {
        throw ErrorQuelvaro(preguntas.Errores.isEmpty() ? sinClave.arg(opciones.Comparar.Ruta)
                                                        : preguntas.Errores.join(u'\n'));
    }
}

QVector<int> LibrosDelOrigen(TCompararBiblias& biblias)
{
    QVector<int> libros;
    TBibliaConectada& cursor = biblias.LibrosOrigen;
    for (; !cursor.FinDeDatos(); cursor.Siguiente())
        libros.append(cursor.Campo(QStringLiteral("Book ID")).ComoEntero());
    return libros;
}

// The book boxes of the window: the whole catalogue in display order, checked as asked;
// only books of the origin module can be checked.
QVector<TLibroLista> Libros(
    bool conApocrifos, const QVector<int>& pedidos, const QVector<int>& delOrigen)
{
    for (const int libro : pedidos) {
        if (!delOrigen.contains(libro))
            throw ErrorQuelvaro(
                QStringLiteral("El libro %1 no está en la biblia origen").arg(libro));
    }
    const TCatalogoLibros& catalogo = Catalogo(conApocrifos);
    QVector<TLibroLista> cajas;
    for (int orden = 1; orden <= catalogo.size(); ++orden) {
        const int libro = PosicionPorOrden(catalogo, static_cast<quint8>(orden));
        const bool marcado
            = pedidos.isEmpty() ? delOrigen.contains(libro) : pedidos.contains(libro);
        cajas.append({ libro, marcado, DatosLibro(catalogo, libro).Nombre });
    }
    return cajas;
}

void EscribirInforme(const TOpcionesLinea& opciones, const QStringList& lineas, QIODevice& salida)
{
    if (!opciones.ArchivoSalida.isEmpty()) {
        GuardarLineasInforme(opciones.ArchivoSalida, lineas);
        return;
    }
    QByteArray texto;
    for (const QString& linea : lineas)
        texto += linea.toUtf8() + '\n';
    salida.write(texto);
}

} // namespace

EstadoSalida CompararDesdeLinea(
    const TOpcionesLinea& opciones, QIODevice& salida, QIODevice& errores)
{
    TVentanaTerminal ventana;
    try {
        TPreguntasTerminal preguntas({ opciones.Origen, opciones.Comparar });
        TCompararBiblias biblias(preguntas);
        Abrir(biblias, preguntas, opciones);
        TDatosComparacion datos;
        datos.OrigenConApocrifos
            = biblias.DetallesOrigen.Campo(QStringLiteral("Apocrypha")).ComoBooleano();
        datos.Libros = Libros(datos.OrigenConApocrifos, opciones.Libros, LibrosDelOrigen(biblias));
        datos.Opciones = opciones.Opciones;
        datos.Captions = TCaptionsOpciones::Incorporados();
        datos.TextoRutaOrigen = opciones.Origen.Ruta;
        datos.TextoRutaComparar = opciones.Comparar.Ruta;
        const TResultadoComparacion resultado = EjecutarComparacion(biblias, datos, ventana);
        // a failed run keeps the lines written so far, as the window does
        QStringList lineas = ventana.Lineas;
        if (opciones.Detalle && ventana.Errores.isEmpty()) {
            try {
                lineas = LineasConDetalle(ventana.Lineas, resultado, biblias);
            } catch (const std::exception& error) {
                ventana.Errores.append(MensajeDeExcepcion(error));
            }
        }
        EscribirInforme(opciones, lineas, salida);
    } catch (const std::exception& error) {
        ventana.Errores.append(MensajeDeExcepcion(error));
    }
    if (!ventana.Errores.isEmpty()) {
        errores.write((ventana.Errores.join(u'\n') + u'\n').toUtf8());
        return ConError;
    }
    return ventana.Diferencias.HayDiferencias() ? ConDiferencias : SinDiferencias;
}
