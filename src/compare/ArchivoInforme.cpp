#include "compare/ArchivoInforme.h"

#include "compare/MismoArchivo.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"
#include "texts/Windows1252.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// Text is written in pieces of about this size.
constexpr qsizetype BytesPorEscritura = 64 * 1024;

// A device, a pipe or a socket: a new regular file in its place would take its name.
bool SeEscribeEnSuLugar(const QString& ruta)
{
    const QFileInfo destino(ruta);
    return destino.exists() && !destino.isFile() && !destino.isDir();
}

} // namespace

void ComprobarDestinoInforme(const QString& ruta, const QStringList& biblias)
{
    if (UnoDe(ruta, biblias))
        throw ErrorQuelvaro(
            Formatear(Constantes::Texto(Constantes::Msj::INFORMESOBREBIBLIA), { ruta }));
}

TEscrituraInforme::TEscrituraInforme(
    const QString& ruta, const QStringList& biblias, TCodificacionInforme codificacion)
    : Ruta(ruta)
    , Utf8(codificacion != TCodificacionInforme::Windows1252)
    , FinLinea("\r\n")
{
    ComprobarDestinoInforme(ruta, biblias);
    if (SeEscribeEnSuLugar(ruta))
        Archivo = std::make_unique<QFile>(ruta);
    else
        Archivo = std::make_unique<QSaveFile>(ruta);
    Destino = Archivo.get();
    // Unbuffered, so that a short write (a full disk) shows in its count: a buffered one is
    // flushed by commit, which lets it pass, and the old file would give way to a cut one.
    if (!Archivo->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fallar();
    Pendiente.reserve(BytesPorEscritura + 2);
    if (codificacion == TCodificacionInforme::Utf8ConBom)
        Pendiente += "\xEF\xBB\xBF";
}

TEscrituraInforme::TEscrituraInforme(QIODevice& salida)
    : Destino(&salida)
{
    Pendiente.reserve(BytesPorEscritura + 2);
}

void TEscrituraInforme::Agregar(QStringView linea)
{
    AgregarTexto(linea);
    Pendiente += FinLinea;
    if (Pendiente.size() >= BytesPorEscritura)
        Volcar();
}

void TEscrituraInforme::AgregarTexto(QStringView texto)
{
    if (Utf8) {
        Pendiente += texto.toUtf8();
    } else {
        // a byte for every character at most
        const qsizetype antes = Pendiente.size();
        Pendiente.resize(antes + texto.size());
        const qsizetype escritos = Windows1252::CodificarEn(texto, Pendiente.data() + antes);
        Pendiente.truncate(antes + escritos);
    }
    if (Pendiente.size() >= BytesPorEscritura)
        Volcar();
}

bool TEscrituraInforme::SeReemplaza() const
{
    return dynamic_cast<const QSaveFile*>(Archivo.get()) != nullptr;
}

void TEscrituraInforme::Volcar()
{
    if (Retenido && !SeReemplaza())
        return;
    if (!Fallo && Destino->write(Pendiente) != Pendiente.size())
        Fallo = true;
    Pendiente.resize(0);
}

void TEscrituraInforme::Guardar()
{
    Retenido = false;
    Volcar();
    if (Fallo)
        Fallar();
    if (auto* reemplazo = dynamic_cast<QSaveFile*>(Archivo.get())) {
        if (!reemplazo->commit())
            Fallar();
    } else if (Archivo) {
        Archivo->close();
    }
}

void TEscrituraInforme::Abandonar()
{
    // a file that is never committed is dropped with the object
    if (!SeReemplaza())
        Volcar();
    if (Fallo)
        Fallar();
}

// Why the file could not be written, in the user's words where the cause is a common one.
QString TEscrituraInforme::Razon() const
{
    using Constantes::Msj;
    const QFileInfo destino(Ruta);
    if (destino.isDir())
        return Constantes::Texto(Msj::DESTINOESCARPETA);
    if (!QFileInfo(destino.absolutePath()).isDir())
        return Constantes::Texto(Msj::CARPETAINEXISTENTE);
    if (Fallo)
        return Constantes::Texto(Msj::ESCRITURAINCOMPLETA);
    if (!Archivo->isOpen()
        && (!QFileInfo(destino.absolutePath()).isWritable()
            || (destino.exists() && !destino.isWritable())))
        return Constantes::Texto(Msj::SINPERMISOESCRITURA);
    return Archivo->errorString();
}

void TEscrituraInforme::Fallar()
{
    if (!Archivo)
        throw ErrorQuelvaro(Formatear(
            Constantes::Texto(Constantes::Msj::ERRORSALIDAESTANDAR), { Destino->errorString() }));
    throw ErrorQuelvaro(
        Formatear(Constantes::Texto(Constantes::Msj::NOSEPUEDEGUARDARINFORME), { Ruta, Razon() }));
}

QStringList ModulosAbiertos(const TCompararBiblias* biblias)
{
    QStringList rutas;
    if (biblias && biblias->OrigenConectada())
        rutas.append(biblias->RutaOrigen());
    if (biblias && biblias->CompararConectada())
        rutas.append(biblias->RutaComparar());
    return rutas;
}

void GuardarLineasInforme(const QString& ruta, const TLineasInforme& lineas,
    const QStringList& biblias, TCodificacionInforme codificacion)
{
    TEscrituraInforme escritura(ruta, biblias, codificacion);
    for (qsizetype i = 0; i < lineas.Cantidad(); ++i)
        escritura.Agregar(lineas.Linea(i));
    escritura.Guardar();
}
