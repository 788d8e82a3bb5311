#include "ObjetivoModulo.h"

#include "PreguntasFalsas.h"
#include "modules/CompararBiblias.h"
#include "modules/LecturaModulo.h"
#include "modules/VersiculosGrupo.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QCoreApplication& Aplicacion()
{
    static int argc = 1;
    static char nombre[] = "fuzz";
    static char* argv[] = {nombre, nullptr};
    static QCoreApplication aplicacion(argc, argv);
    return aplicacion;
}

[[noreturn]] void Fallo(const QString& mensaje)
{
    std::fprintf(stderr, "unexpected failure: %s\n", qPrintable(mensaje));
    std::abort();
}

// Converting a value may fail (a NULL, a blob, a word where a number goes); that is an
// answer the callers handle, not a fault.
template <typename F>
void Leer(F&& lectura)
{
    try {
        lectura();
    } catch (const ErrorConversion&) {
    } catch (const ErrorBaseDatos&) {
    } catch (const ErrorLecturaModulo&) {
    }
}

void LeerTodo(TCompararBiblias& biblias)
{
    const ILectorModulo& lector = biblias.LectorOrigen();
    for (const char* campo : {"Description", "Abbreviation", "Apocrypha"}) {
        Leer([&] { lector.Detalle(QString::fromLatin1(campo)).ComoTexto(); });
        Leer([&] { lector.Detalle(QString::fromLatin1(campo)).ComoBooleano(); });
    }
    const TFilasModulo& libros = lector.Libros();
    TNumerosLibro presentes;
    for (qsizetype fila = 0; fila < libros.CantidadFilas(); ++fila) {
        Leer([&] {
            const int libro = DatoDeFilas(libros, fila, 0).ComoEntero();
            if (libro >= 1 && libro <= 255)
                presentes.append(quint8(libro));
        });
    }
    std::sort(presentes.begin(), presentes.end());
    presentes.erase(std::unique(presentes.begin(), presentes.end()), presentes.end());
    try {
        const std::shared_ptr<const TVersiculos> leidos = lector.Versiculos(presentes);
        TVersiculosGrupo versiculos(*leidos, presentes, biblias.RutaOrigen());
        QList<std::pair<int, int>> claves;
        for (; !versiculos.FinDeDatos(); versiculos.Siguiente()) {
            Leer([&] {
                claves.append({ versiculos.Libro(), versiculos.Capitulo() });
                versiculos.Versiculo();
                versiculos.Texto().ComoTexto();
            });
        }
        for (const auto& [libro, capitulo] : claves)
            versiculos.LocalizarCapitulo(libro, capitulo);
    } catch (const ErrorBaseDatos&) {
        // a Bible without those columns: the run reports it
    }
}

} // namespace

void ProbarModulo(const uint8_t* datos, size_t tamano, const char* extension)
{
    Aplicacion();
    static QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("modulo") + QString::fromLatin1(extension));
    {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Fallo(QStringLiteral("cannot write %1").arg(ruta));
        archivo.write(reinterpret_cast<const char*>(datos), static_cast<qint64>(tamano));
    }
    const QString prefijo = Constantes::Texto(Constantes::Msj::ERRORABRIENDOBIBLIAORIGEN).section(u'[', 0, 0);
    TPreguntasFalsas preguntas; // a password is asked for and the dialog cancelled
    TCompararBiblias biblias(preguntas);
    try {
        if (biblias.AbrirBibliaOrigen(ruta, {}, false))
            LeerTodo(biblias);
    } catch (const ErrorQuelvaro& error) {
        if (!error.mensaje().startsWith(prefijo))
            Fallo(error.mensaje());
    } catch (const std::exception& error) {
        Fallo(QString::fromUtf8(error.what()));
    }
}
