// A language file: parsed, its messages, book names and options loaded, every message
// formatted, the options saved back and read again.
#include "compare/OpcionesGuardadas.h"
#include "modules/LibrosBiblia.h"
#include "texts/ArchivoIni.h"
#include "texts/CargarMensajes.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"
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
    CargarMensajes(ini);
    CargarNombresLibros(ini);
    const TOpcionesGuardadas guardadas = LeerOpcionesGuardadas(ini);
    for (int i = 0; i < Constantes::CantidadMensajes; ++i) {
        try {
            Formatear(Constantes::Texto(static_cast<Constantes::Msj>(i)), {QStringLiteral("x"), 1});
        } catch (const ErrorFormato&) {
        }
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
