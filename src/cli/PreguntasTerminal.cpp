#include "cli/PreguntasTerminal.h"

#include "cli/LecturaSinEco.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <QFile>

namespace {

// A Jet password has at most 20 characters: a longer first line is no password, and a file
// without a line end (a device of endless zeros, say) is read no further.
constexpr qint64 LargoMaximoClave = 1024;

// Times a module's password is asked on the terminal before it stays unopened.
constexpr int PreguntasMaximas = 3;

QString PrimeraLinea(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorQuelvaro(
            Formatear(Constantes::Texto(Constantes::Msj::NOSEPUEDELEERCLAVE), { ruta }));
    QByteArray linea = archivo.readLine(LargoMaximoClave);
    while (linea.endsWith('\n') || linea.endsWith('\r'))
        linea.chop(1);
    return QString::fromUtf8(linea);
}

} // namespace

TFormatoBiblia TPreguntasTerminal::PreguntarFormatoBiblia(const QString& ruta)
{
    for (const TModuloLinea& modulo : std::as_const(Modulos)) {
        if (modulo.Ruta == ruta && modulo.Formato)
            return *modulo.Formato;
    }
    throw ErrorQuelvaro(SinFormato(ruta));
}

QString TPreguntasTerminal::SinFormato(const QString& ruta)
{
    return QStringLiteral("%1: extensión desconocida; indique el formato con "
                          "--formato-origen o --formato-comparar")
        .arg(ruta);
}

void TPreguntasTerminal::PedirPassword(TResultadoIngresoPassword& resultado)
{
    QString clave;
    if (!Modulo.ArchivoClave.isEmpty()) {
        if (ClaveLeidaDeArchivo)
            return; // as a cancelled dialog: the file has no other password to offer
        ClaveLeidaDeArchivo = true;
        clave = PrimeraLinea(Modulo.ArchivoClave);
    } else {
        if (++ClavesPreguntadas > PreguntasMaximas)
            return; // as a cancelled dialog: the last wrong password is the error
        // a wrong password typed before is told before asking again, as the error box does
        const QString aviso = Errores.isEmpty() ? QString() : Errores.last() + u'\n';
        if (!LeerSinEco(aviso + QStringLiteral("Contraseña de %1: ").arg(Modulo.Ruta), clave))
            return; // no terminal to ask: as a cancelled dialog
    }
    resultado = { false, clave };
}
