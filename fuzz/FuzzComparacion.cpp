// A whole comparison of two small modules built from the input, in both directions when the
// input asks, with its report and the word-diff details under each differing verse. The run
// must end, fail on nothing, and find what the plain model of its rules finds, each finding
// on its report line and each differing verse's texts read back from its detail.
//
// Input: option bits (existence, duplicates, content, percentage, blanks, both directions,
// ignore markup, apocrypha); the percentage threshold; file bits (compared module as e-Sword
// 8, compared keys as text, origin keys as text); the count of checked books and their bytes;
// then for each module a count of runs of rows, each run: book (below 0xF0 one of the checked
// books, else 0xF0 less than it), first chapter (two bytes), first verse, chapters, verses per
// chapter, and a text (a length and that many tokens).
#include "LecturaDetalle.h"
#include "ModeloComparacion.h"
#include "PreguntasFalsas.h"
#include "cli/DetalleLinea.h"
#include "compare/InformeComparacion.h"
#include "compare/LineasInforme.h"
#include "compare/TextoVisible.h"
#include "modules/LibrosBiblia.h"
#include "texts/Constantes.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

class TLector {
public:
    TLector(const uint8_t* datos, size_t tamano)
        : Datos(datos)
        , Tamano(tamano)
    {
    }
    int Byte() { return Posicion < Tamano ? Datos[Posicion++] : 0; }
    bool Bit(int byte, int bit) const { return (byte >> bit) & 1; }

private:
    const uint8_t* Datos;
    size_t Tamano;
    size_t Posicion = 0;
};

// Words, markup a reader does not see, markup that reads as characters, the diff markers
// and odd characters.
const QStringList Piezas { u"luz"_qs, u"Dios"_qs, u"tierra"_qs, u"ñandú"_qs, u" "_qs, u"  "_qs,
    u"\n"_qs, uR"(\cf6 )"_qs, uR"(\b )"_qs, uR"(\b0 )"_qs, uR"({\i )"_qs, u"}"_qs, u"{"_qs,
    uR"(\up12 )"_qs, uR"(\up0 )"_qs, uR"(\super )"_qs, uR"(\nosupersub )"_qs, uR"(\line )"_qs,
    uR"(\par)"_qs, uR"(\'e1)"_qs, uR"(\u241?)"_qs, uR"(\\)"_qs, uR"(\{)"_qs, uR"(\)"_qs,
    uR"({\*\fldinst x})"_qs, u"[-"_qs, u"-]"_qs, u"{+"_qs, u"+}"_qs, u"\u00a0"_qs, u"\U0001F600"_qs,
    u"."_qs, u"\r"_qs, u"\u2028"_qs };

constexpr int MaximoFilas = 3000;

QString Texto(TLector& lector)
{
    QString texto;
    for (int i = 0, fin = lector.Byte() % 8; i < fin; ++i)
        texto += Piezas.at(lector.Byte() % Piezas.size());
    return texto;
}

void LeerFilas(TLector& lector, const QVector<int>& libros, TModuloPrueba& modulo)
{
    for (int corrida = 0, fin = lector.Byte() % 16; corrida < fin; ++corrida) {
        const int selector = lector.Byte();
        const int libro = selector < 0xF0 ? libros.at(selector % libros.size()) : selector - 0xF0;
        const int capituloAlto = lector.Byte();
        const int primerCapitulo = capituloAlto * 256 + lector.Byte();
        const int primerVersiculo = lector.Byte();
        const int capitulos = lector.Byte() + 1;
        const int versiculos = lector.Byte() % 4 + 1;
        const QString texto = Texto(lector);
        for (int c = 0; c < capitulos; ++c) {
            for (int v = 0; v < versiculos && modulo.Versiculos.size() < MaximoFilas; ++v)
                modulo.Versiculos.append({ libro, primerCapitulo + c, primerVersiculo + v, texto });
        }
    }
}

// On standard output: the corpus replay captures standard error, and an abort loses it.
[[noreturn]] void Fallo(const QString& mensaje)
{
    std::printf("%s\n", qPrintable(mensaje));
    std::fflush(stdout);
    std::abort();
}

// The window of the run: keeps the report lines and cancels a run that begins more chapters
// than the modules have rows, which then walks in a circle.
class TVentanaFuzz : public IVentanaComparacion {
public:
    explicit TVentanaFuzz(int tope)
        : Tope(tope)
    {
    }
    void EstablecerComparando(bool) override { }
    void AbandonarComparacion() override { }
    void AgregarLineaInforme(int, int, const QString& texto, int) override
    {
        Lineas.Agregar(texto);
    }
    void MostrarLibroProcesando(const QString&) override { }
    void FijarMaximoProgreso(int) override { }
    void AvanzarProgreso() override { }
    void ProcesarEventos() override { ++Capitulos; }
    bool CancelarComparacion() const override { return Capitulos >= Tope; }
    void MostrarAdvertencia(const QString& mensaje) override { Fallo(mensaje); }
    void MostrarError(const QString& mensaje) override { Fallo(mensaje); }

    TLineasInforme Lineas;
    int Capitulos = 0;
    const int Tope;
};

// What the input describes.
struct TEntrada {
    TOpcionesComparacion Opciones;
    bool ConApocrifos = false;
    QVector<int> Libros; // checked
    TModuloPrueba Origen;
    TModuloPrueba Comparar;
    bool CompararESword8 = false;

    // The module compared against in the pass that found `h`.
    const QString& Abreviatura(const THallazgo& h) const
    {
        return h.Inverso ? Origen.Abreviatura : Comparar.Abreviatura;
    }
};

TEntrada LeerEntrada(TLector& lector)
{
    TEntrada e;
    const int bits = lector.Byte();
    e.Opciones = { lector.Bit(bits, 0), lector.Bit(bits, 1), lector.Bit(bits, 2),
        lector.Bit(bits, 3), lector.Bit(bits, 4), lector.Bit(bits, 5), lector.Bit(bits, 6) };
    e.ConApocrifos = lector.Bit(bits, 7);
    e.Opciones.TextoPorcentaje = QString::number(lector.Byte() % 101);
    const int archivos = lector.Byte();
    for (int i = 0, fin = lector.Byte() % 8 + 1; i < fin; ++i) {
        const int libro = lector.Byte() % Catalogo(e.ConApocrifos).size() + 1;
        if (!e.Libros.contains(libro))
            e.Libros.append(libro);
    }
    e.Origen.Abreviatura = QStringLiteral("UNO");
    e.Origen.Claves = lector.Bit(archivos, 2) ? TClavesPrueba::Texto : TClavesPrueba::Enteras;
    e.Comparar.Abreviatura = QStringLiteral("DOS");
    e.CompararESword8 = lector.Bit(archivos, 0);
    e.Comparar.Claves = !e.CompararESword8 && lector.Bit(archivos, 1) ? TClavesPrueba::Texto
                                                                      : TClavesPrueba::Enteras;
    LeerFilas(lector, e.Libros, e.Origen);
    LeerFilas(lector, e.Libros, e.Comparar);
    return e;
}

// A finding as its report line, with the data the line leaves out.
QString Describir(const THallazgo& h, const TEntrada& e)
{
    return QStringLiteral("\"%1\" (kind %2, verse %3, percentage %4)")
        .arg(LineaModelo(h, e.Abreviatura(h), e.ConApocrifos))
        .arg(int(h.Tipo))
        .arg(h.Versiculo)
        .arg(h.Porcentaje, 0, 'g', 17);
}

// The run's findings are the model's, each on its report line.
void ComprobarHallazgos(
    const TEntrada& e, const QVector<THallazgo>& hallazgos, const TLineasInforme& lineas)
{
    const TModeloCorrida modelo
        = ModeloComparacion(e.Origen, e.Comparar, e.Libros, e.ConApocrifos, e.Opciones);
    for (qsizetype i = 0; i < qMax(hallazgos.size(), modelo.Hallazgos.size()); ++i) {
        const QString hallado
            = i < hallazgos.size() ? Describir(hallazgos[i], e) : QStringLiteral("(none)");
        const QString esperado = i < modelo.Hallazgos.size() ? Describir(modelo.Hallazgos[i], e)
                                                             : QStringLiteral("(none)");
        if (hallado != esperado)
            Fallo(QStringLiteral("finding %1: the run has %2, the model %3")
                      .arg(i)
                      .arg(hallado, esperado));
        const QString linea
            = LineaModelo(hallazgos[i], e.Abreviatura(hallazgos[i]), e.ConApocrifos);
        if (lineas.Linea(hallazgos[i].Linea) != linea)
            Fallo(QStringLiteral("finding %1 is not on its report line \"%2\"").arg(i).arg(linea));
    }
}

// The first row stored under the finding's verse, as the run read it: what its detail shows.
QString PrimerTexto(const TModuloPrueba& modulo, const THallazgo& h, const TEntrada& e)
{
    for (const TVersiculoPrueba& v : modulo.Versiculos) {
        if (v.Libro == h.Libro && v.Capitulo == h.Capitulo && v.Versiculo == h.Versiculo)
            return e.Opciones.IgnorarFormato ? TextoVisible(v.Texto.toString())
                                             : v.Texto.toString();
    }
    return {};
}

// Under each differing verse one line, from which both texts are read back.
void ComprobarDetalles(const TEntrada& e, const QVector<THallazgo>& hallazgos,
    const TLineasInforme& lineas, const TLineasInforme& conDetalle)
{
    qsizetype detalles = 0;
    for (const THallazgo& h : hallazgos) {
        if (h.Tipo != TTipoHallazgo::VersiculoDistinto
            && h.Tipo != TTipoHallazgo::DistintoEnPorcentaje)
            continue;
        ++detalles;
        const QString detalle = conDetalle.Linea(h.Linea + detalles).toString();
        const TModuloPrueba& recorrido = h.Inverso ? e.Comparar : e.Origen;
        const TModuloPrueba& buscado = h.Inverso ? e.Origen : e.Comparar;
        if (!detalle.startsWith(u"  ")
            || TextosDeLinea(detalle.sliced(2))
                != std::pair(PrimerTexto(recorrido, h, e), PrimerTexto(buscado, h, e)))
            Fallo(QStringLiteral("the detail \"%1\" does not give back the texts of %2")
                      .arg(detalle, Describir(h, e)));
    }
    if (conDetalle.Cantidad() != lineas.Cantidad() + detalles)
        Fallo(QStringLiteral("not one detail line under each differing verse"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t tamano)
{
    TLector lector(bytes, tamano);
    const TEntrada e = LeerEntrada(lector);
    static QTemporaryDir carpeta;
    const QString rutaOrigen = carpeta.filePath(QStringLiteral("origen.bblx"));
    const QString rutaComparar = carpeta.filePath(
        e.CompararESword8 ? QStringLiteral("comparar.bbl") : QStringLiteral("comparar.bblx"));
    EscribirBblx(rutaOrigen, e.Origen);
    if (e.CompararESword8)
        EscribirBbl(rutaComparar, e.Comparar);
    else
        EscribirBblx(rutaComparar, e.Comparar);
    TPreguntasFalsas preguntas;
    TCompararBiblias biblias(preguntas);
    if (!biblias.AbrirBibliaOrigen(rutaOrigen, {}, false)
        || !biblias.AbrirBibliaComparar(rutaComparar, {}, false))
        Fallo(QStringLiteral("the modules did not open"));

    TDatosComparacion datos;
    datos.OrigenConApocrifos = e.ConApocrifos;
    for (const int libro : e.Libros)
        datos.Libros.append({ libro, true, NombreLibro(e.ConApocrifos, libro) });
    datos.Opciones = e.Opciones;
    datos.Captions = TCaptionsOpciones::Incorporados();
    TVentanaFuzz ventana(int(e.Origen.Versiculos.size() + e.Comparar.Versiculos.size()) + 1);
    const TResultadoComparacion resultado = EjecutarComparacion(biblias, datos, ventana);
    if (ventana.CancelarComparacion())
        Fallo(QStringLiteral("the run does not end: it began chapter after chapter"));
    ComprobarHallazgos(e, resultado.Hallazgos, ventana.Lineas);

    ComprobarDetalles(e, resultado.Hallazgos, ventana.Lineas,
        LineasConDetalle(ventana.Lineas, resultado, biblias));
    return 0;
}
