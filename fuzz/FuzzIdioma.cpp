// A language file: parsed, its messages, book names and options loaded, every message
// checked against the values the program formats them with, the options saved back and read
// again.
#include "compare/OpcionesGuardadas.h"
#include "modules/LibrosBiblia.h"
#include "texts/ArchivoIni.h"
#include "texts/CargarMensajes.h"
#include "texts/Constantes.h"
#include "texts/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("quelvaro.ini"));
    {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        archivo.write(reinterpret_cast<const char*>(datos), static_cast<qint64>(tamano));
    }
    Constantes::RestaurarTextosIncorporados();
    RestaurarNombresLibros();
    TArchivoIni ini(ruta);
    static_cast<void>(CargarMensajes(ini)); // what it would warn of is checked below
    CargarNombresLibros(ini);
    const TOpcionesGuardadas guardadas = LeerOpcionesGuardadas(ini);
    for (int i = 0; i < Constantes::CantidadMensajes; ++i) {
        const auto mensaje = static_cast<Constantes::Msj>(i);
        if (!EncajaPlantilla(mensaje, Constantes::Texto(mensaje)))
            std::abort(); // every template loaded formats what the program gives it
    }
    GuardarOpciones(ini, guardadas.Opciones);
    const QString guardado = Windows1252::Decodificar(Windows1252::Codificar(guardadas.Opciones.TextoPorcentaje));
    const bool entreComillas = guardado.size() >= 2 && guardado.front() == guardado.back()
                               && (guardado.front() == u'"' || guardado.front() == u'\'');
    const TOpcionesGuardadas releidas = LeerOpcionesGuardadas(TArchivoIni(ruta));
    if (!entreComillas && releidas.Opciones.TextoPorcentaje != guardado)
        std::abort(); // what was saved must read back
    return 0;
}
