#include "ObjetivoModulo.h"

#include "PreguntasFalsas.h"
#include "modules/CompararBiblias.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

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
    }
}

void LeerTodo(TCompararBiblias& biblias)
{
    for (const char* campo : {"Description", "Abbreviation", "Apocrypha"}) {
        Leer([&] { biblias.DetallesOrigen.Campo(QString::fromLatin1(campo)).ComoTexto(); });
        Leer([&] { biblias.DetallesOrigen.Campo(QString::fromLatin1(campo)).ComoBooleano(); });
    }
    // Locating moves the cursor that is walked, so the numbers are gathered first.
    QList<int> libros;
    for (TBibliaConectada& l = biblias.LibrosOrigen; !l.FinDeDatos(); l.Siguiente())
        Leer([&] { libros.append(l.Campo(QStringLiteral("Book ID")).ComoEntero()); });
    for (int libro : std::as_const(libros))
        biblias.LibrosOrigen.Localizar(QStringLiteral("Book ID"), libro);
    TBibliaConectada& v = biblias.VersiculosOrigen;
    v.FijarSQL({QStringLiteral("select   [Book ID],Chapter,Verse,Scripture from      Bible "
                               "order by [Book ID],Chapter,Verse;")});
    try {
        v.Abrir();
    } catch (const ErrorBaseDatos&) {
        return; // a Bible without those columns: the run reports it
    }
    QList<QVariantList> claves;
    for (; !v.FinDeDatos(); v.Siguiente()) {
        Leer([&] {
            const int libro = v.Campo(QStringLiteral("Book ID")).ComoEntero();
            const int capitulo = v.Campo(QStringLiteral("Chapter")).ComoEntero();
            v.Campo(QStringLiteral("Scripture")).ComoTexto();
            claves.append({libro, capitulo});
        });
    }
    for (const QVariantList& clave : claves)
        v.Localizar(QStringLiteral("BOOK ID;CHAPTER"), clave);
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
