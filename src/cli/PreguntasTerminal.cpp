#include "cli/PreguntasTerminal.h"

#include "texts/Errores.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

namespace {

QString PrimeraLinea(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorQuelvaro(QStringLiteral("%1: %2").arg(ruta, archivo.errorString()));
    QByteArray linea = archivo.readLine();
    while (linea.endsWith('\n') || linea.endsWith('\r'))
        linea.chop(1);
    return QString::fromUtf8(linea);
}

// Reads one line from the controlling terminal with echo off; false without a terminal.
bool LeerSinEco(const QString& indicacion, QString& clave)
{
    FILE* terminal = std::fopen("/dev/tty", "r+");
    if (!terminal)
        return false;
    const int descriptor = fileno(terminal);
    std::fputs(indicacion.toLocal8Bit().constData(), terminal);
    std::fflush(terminal);
    termios antes {};
    const bool conAtributos = tcgetattr(descriptor, &antes) == 0;
    if (conAtributos) {
        termios sinEco = antes;
        sinEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(descriptor, TCSAFLUSH, &sinEco);
    }
    char* linea = nullptr;
    size_t capacidad = 0;
    const ssize_t leidos = getline(&linea, &capacidad, terminal);
    if (conAtributos)
        tcsetattr(descriptor, TCSAFLUSH, &antes);
    std::fputs("\n", terminal);
    std::fclose(terminal);
    QByteArray bytes(linea ? linea : "", leidos > 0 ? leidos : 0);
    std::free(linea);
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    clave = QString::fromLocal8Bit(bytes);
    return leidos >= 0;
}

} // namespace

TFormatoBiblia TPreguntasTerminal::PreguntarFormatoBiblia()
{
    if (Formatos.isEmpty())
        throw ErrorQuelvaro(QStringLiteral("Extensión desconocida: indique el formato con "
                                           "--formato-origen o --formato-comparar"));
    return Formatos.dequeue();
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
        // a wrong password typed before is told before asking again, as the error box does
        const QString aviso = Errores.isEmpty() ? QString() : Errores.last() + u'\n';
        if (!LeerSinEco(aviso + QStringLiteral("Contraseña de %1: ").arg(Modulo.Ruta), clave))
            return; // no terminal to ask: as a cancelled dialog
    }
    resultado = { false, clave };
}
