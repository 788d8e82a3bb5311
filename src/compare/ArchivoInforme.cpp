#include "compare/ArchivoInforme.h"

#include "texts/Errores.h"
#include "texts/Windows1252.h"

namespace {

// Text is written in pieces of about this size.
constexpr qsizetype BytesPorEscritura = 64 * 1024;

} // namespace

TEscrituraInforme::TEscrituraInforme(const QString& ruta)
    : Ruta(ruta)
    , Archivo(ruta)
{
    // Unbuffered, so that a short write (a full disk) shows in its count: a buffered one is
    // flushed by commit, which lets it pass, and the old file would give way to a cut one.
    if (!Archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fallar();
    Pendiente.reserve(BytesPorEscritura + 2);
}

void TEscrituraInforme::Agregar(QStringView linea)
{
    // a byte for every character at most, and the line end
    const qsizetype antes = Pendiente.size();
    Pendiente.resize(antes + linea.size() + 2);
    char* destino = Pendiente.data() + antes;
    destino += Windows1252::CodificarEn(linea, destino);
    *destino++ = '\r';
    *destino++ = '\n';
    Pendiente.truncate(destino - Pendiente.data());
    if (Pendiente.size() >= BytesPorEscritura)
        Volcar();
}

void TEscrituraInforme::Volcar()
{
    // after a failed write nothing more is written: Guardar reports it
    if (!Fallida && Archivo.write(Pendiente) != Pendiente.size())
        Fallida = true;
    Pendiente.resize(0);
}

void TEscrituraInforme::Guardar()
{
    Volcar();
    if (Fallida || !Archivo.commit())
        Fallar();
}

void TEscrituraInforme::Fallar()
{
    throw ErrorQuelvaro(
        QStringLiteral("Cannot create file \"%1\". %2").arg(Ruta, Archivo.errorString()));
}

void GuardarLineasInforme(const QString& ruta, const TLineasInforme& lineas)
{
    TEscrituraInforme escritura(ruta);
    for (qsizetype i = 0; i < lineas.Cantidad(); ++i)
        escritura.Agregar(lineas.Linea(i));
    escritura.Guardar();
}
