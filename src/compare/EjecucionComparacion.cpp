#include "compare/EjecucionComparacion.h"

#include "compare/InformeComparacion.h"
#include "compare/PorcentajeLargo.h"
#include "compare/SeleccionLibros.h"
#include "compare/TextoComparado.h"
#include "compare/VersiculosDesplazados.h"
#include "modules/LecturaModulo.h"
#include "modules/VersiculosGrupo.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

#include <algorithm>
#include <limits>
#include <optional>

using Constantes::Msj;

namespace {

// The percentage edit's text, read as a whole number each time it is needed.
int UmbralPorcentaje(const QString& texto)
{
    bool valido = false;
    const int umbral = texto.toInt(&valido);
    if (!valido)
        throw ErrorConversion(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return umbral;
}

// The entry of the group's list after `libroAnterior`, or the first one when the previous
// book is not in this group; 0 when the list has no such entry.
int SiguienteLibroDelGrupo(const TNumerosLibro& libros, qint32 libroAnterior)
{
    const auto anterior = std::find_if(libros.cbegin(), libros.cend(),
        [libroAnterior](int libro) { return libro == libroAnterior; });
    const auto siguiente = anterior == libros.cend() ? libros.cbegin() : anterior + 1;
    return siguiente == libros.cend() ? 0 : *siguiente;
}

// Where the walk stands between rows; kept across the groups of one pass.
struct TEstadoPasada {
    qint32 LibroAnterior = 0;
    qint32 CapituloAnterior = 0;
    qint32 VersiculoAnterior = 0;
    int Repeticion = 0; // of the verse's rows, the one examined, from 0
    bool LibroPresente = true;
    bool CapituloPresente = true;
};

// The origin row a finding is about: as far as its book, chapter and verse go, and which of
// the rows stored under that verse it is.
struct TFilaOrigen {
    int Libro = 0;
    int Capitulo = 0;
    int Versiculo = 0;
    int Repeticion = 0;
};

enum class TPaso { Avanzar, FinGrupo, Cancelado };

class TEjecucion {
public:
    TEjecucion(TCompararBiblias& biblias, const TDatosComparacion& datos,
        IVentanaComparacion& ventana, const TFormatoRegional& regional)
        : Biblias(biblias)
        , Datos(datos)
        , Opciones(datos.Opciones)
        , Ventana(ventana)
        , Informe(ventana, datos, regional)
        , Textos(Opciones.IgnorarFormato, Opciones.Ignorar)
        , CursorOrigen(biblias.VersiculosOrigen)
        , CursorComparar(biblias.VersiculosComparar)
    {
        if (Opciones.DetectarDesplazados)
            Desplazados.emplace(Textos, [this](const THallazgo& hallazgo) { EscribirLinea(hallazgo); });
    }
    ~TEjecucion() { Biblias.TerminarInstantanea(); } // also when the run failed
    TEjecucion(const TEjecucion&) = delete;
    TEjecucion& operator=(const TEjecucion&) = delete;

    TResultadoComparacion Ejecutar();

private:
    void Correr();
    void AbrirVersiculosGrupo(qsizetype grupo);
    bool Pasada();
    TPaso ExaminarFila(const TNumerosLibro& librosGrupo, TEstadoPasada& estado);
    void Avanzar(TEstadoPasada& estado);
    bool LocalizarCapituloSiguiente(int libro, qint32 capitulo);
    void VerificarVersiculo(const TFilaOrigen& fila);
    void Escribir(TTipoHallazgo tipo, const TFilaOrigen& fila, double porcentaje = 0);
    void EscribirLinea(const THallazgo& hallazgo);
    void TerminarCapitulo();
    void MostrarLibroProcesando(int libro, int capitulo);
    void IntercambiarBiblias();
    void CerrarVersiculos();
    void DejarModulos() noexcept;
    void DejarComparando();
    void Interrumpir();
    void Fallar(const QString& mensaje);

    TCompararBiblias& Biblias;
    const TDatosComparacion& Datos;
    const TOpcionesComparacion& Opciones;
    IVentanaComparacion& Ventana;
    TInformeComparacion Informe;
    const TTextoComparado Textos;
    TBibliaConectada& CursorOrigen;
    TBibliaConectada& CursorComparar;
    // The open group's verses as the walk reads them.
    std::optional<TVersiculosGrupo> Origen; // walked
    std::optional<TVersiculosGrupo> Comparar; // searched
    // Holds each chapter's findings to tell the verses that moved; none when not asked for.
    std::optional<TVersiculosDesplazados> Desplazados;
    // That of the module compared against in this pass, read at the pass's first finding.
    std::optional<QString> Abreviatura;
    std::array<QString, 2> Abreviaturas; // each pass's, for the result
    TLibrosSeleccionados Seleccion;
    QDateTime Inicio;
    bool Comparando = false;
    bool Cancelada = false;
    bool Intercambiadas = false; // the modules stand in each other's slot
    int LibroEnCurso = 0; // the book being read or walked, for a cancel heard in a query
};

TResultadoComparacion TEjecucion::Ejecutar()
{
    ObtenerLibrosSeleccionados(Datos.Libros, Seleccion);
    if (Seleccion.Cantidad == 0) {
        Ventana.MostrarAdvertencia(Constantes::Texto(Msj::DEBESELECCIONARLIBROS));
        return {};
    }
    try {
        Correr();
    } catch (const std::exception& error) {
        // a query stopped by the cancel fails: that is the cancel, not an error
        if (Comparando && Ventana.CancelarComparacion())
            Interrumpir();
        else
            Fallar(MensajeDeExcepcion(error));
    }
    return { Informe.Hallazgos(), Datos.OrigenConApocrifos, Opciones, Biblias.IdentidadOrigen(),
        Biblias.IdentidadComparar(), Cancelada, Abreviaturas };
}

void TEjecucion::Correr()
{
    Inicio = Datos.Reloj();
    Ventana.EstablecerComparando(true);
    Comparando = true;
    // both passes compare the same state of each module
    Biblias.IniciarInstantanea();
    Informe.EscribirEncabezadoInforme(Biblias, Datos.Reloj());
    AbrirVersiculosGrupo(0);
    Ventana.FijarMaximoProgreso(
        Opciones.InvertirComparacion ? Seleccion.Cantidad * 2 : Seleccion.Cantidad);
    Cancelada = !Pasada();
    CerrarVersiculos();
    if (!Cancelada && Opciones.InvertirComparacion) {
        IntercambiarBiblias();
        AbrirVersiculosGrupo(0);
        Cancelada = !Pasada();
        CerrarVersiculos();
        IntercambiarBiblias();
    }
    Biblias.TerminarInstantanea();
    Comparando = false;
    // a cancelled run did not look at every book: it cannot say that nothing differs
    if (Cancelada)
        Ventana.AbandonarComparacion();
    else
        Ventana.EstablecerComparando(false);
    Informe.EscribirDuracion(Inicio.msecsTo(Datos.Reloj()));
}

void TEjecucion::AbrirVersiculosGrupo(qsizetype grupo)
{
    LibroEnCurso = Seleccion.Grupos.at(grupo).Libros.first();
    const QStringList sql { QStringLiteral(
                                "select   [Book ID],Chapter,Verse,Scripture from      Bible ")
        + Seleccion.Condiciones.at(grupo) + u' '
        + QStringLiteral("order by [Book ID],Chapter,Verse;") };
    const auto abrir = [&sql](TBibliaConectada& cursor, std::optional<TVersiculosGrupo>& versiculos,
                           const QString& ruta) {
        LeerModulo(ruta, [&] {
            cursor.FijarSQL(sql);
            cursor.Abrir();
            versiculos.emplace(cursor, ruta);
        });
    };
    abrir(CursorOrigen, Origen, Biblias.RutaOrigen());
    abrir(CursorComparar, Comparar, Biblias.RutaComparar());
    if (Desplazados)
        Desplazados->AbrirGrupo(*Origen, *Comparar);
}

// One walk over every group; false when the user cancelled it.
bool TEjecucion::Pasada()
{
    TEstadoPasada estado;
    Abreviatura.reset();
    for (qsizetype grupo = 0; grupo < Seleccion.Grupos.size(); ++grupo) {
        if (grupo > 0)
            AbrirVersiculosGrupo(grupo);
        while (!Origen->FinDeDatos()) {
            const TPaso paso = ExaminarFila(Seleccion.Grupos.at(grupo).Libros, estado);
            if (paso == TPaso::Cancelado)
                return false;
            if (paso == TPaso::FinGrupo)
                break;
            Avanzar(estado);
        }
        TerminarCapitulo(); // while the group's verses are there to look in
    }
    return true;
}

TPaso TEjecucion::ExaminarFila(const TNumerosLibro& librosGrupo, TEstadoPasada& estado)
{
    if (!estado.LibroPresente) {
        // The previous book was passed over: jump to the group's next book. When the walked
        // module lacks that one too, the walk goes on from the current row.
        const int siguiente = SiguienteLibroDelGrupo(librosGrupo, estado.LibroAnterior);
        if (siguiente == 0)
            return TPaso::FinGrupo;
        Origen->LocalizarLibro(siguiente);
        estado.LibroPresente = true;
    }

    const int libro = Origen->Libro();
    if (libro != estado.LibroAnterior) {
        MostrarLibroProcesando(libro, 0);
        Ventana.AvanzarProgreso();
        estado.CapituloPresente = true;
        if (!Comparar->LocalizarLibro(libro)) {
            if (Opciones.ExistenciaLibCapVer)
                Escribir(TTipoHallazgo::LibroInexistente, { libro });
            estado.LibroPresente = false;
            return TPaso::Avanzar;
        }
    }

    estado.LibroPresente = true;
    if (!estado.CapituloPresente && !LocalizarCapituloSiguiente(libro, estado.CapituloAnterior)) {
        estado.LibroPresente = false;
        return TPaso::Avanzar;
    }

    const int capitulo = Origen->Capitulo();
    if (libro != estado.LibroAnterior || capitulo != estado.CapituloAnterior) {
        TerminarCapitulo();
        MostrarLibroProcesando(libro, capitulo);
        estado.CapituloPresente = false;
        Ventana.ProcesarEventos();
        if (Ventana.CancelarComparacion()) {
            Informe.EscribirCancelacion(libro);
            return TPaso::Cancelado;
        }
    }

    if (!estado.CapituloPresente && !Comparar->LocalizarCapitulo(libro, capitulo)) {
        if (Opciones.ExistenciaLibCapVer)
            Escribir(TTipoHallazgo::CapituloInexistente, { libro, capitulo });
        return TPaso::Avanzar;
    }

    estado.CapituloPresente = true;
    const int versiculo = Origen->Versiculo();
    // the rows stored under one verse follow each other
    estado.Repeticion = libro == estado.LibroAnterior && capitulo == estado.CapituloAnterior
            && versiculo == estado.VersiculoAnterior
        ? estado.Repeticion + 1
        : 0;
    const TFilaOrigen fila { libro, capitulo, versiculo, estado.Repeticion };
    if (Comparar->LocalizarVersiculo(libro, capitulo, versiculo))
        VerificarVersiculo(fila);
    else if (Opciones.ExistenciaLibCapVer)
        Escribir(TTipoHallazgo::VersiculoInexistente, fila);
    return TPaso::Avanzar;
}

void TEjecucion::Avanzar(TEstadoPasada& estado)
{
    estado.LibroAnterior = Origen->Libro();
    estado.CapituloAnterior = Origen->Capitulo();
    estado.VersiculoAnterior = Origen->Versiculo();
    Origen->Siguiente();
}

// Makes the first row of the walked book's chapter after `capitulo` current.
bool TEjecucion::LocalizarCapituloSiguiente(int libro, qint32 capitulo)
{
    return capitulo < std::numeric_limits<qint32>::max()
        && Origen->LocalizarCapitulo(libro, capitulo + 1);
}

// The compared module stands on the verse found for the origin row.
void TEjecucion::VerificarVersiculo(const TFilaOrigen& fila)
{
    if (Opciones.VersiculosDuplicados) {
        if (!Comparar->Siguiente()) {
            Comparar->Ultimo();
        } else {
            if (Comparar->Libro() == fila.Libro && Comparar->Capitulo() == fila.Capitulo
                && Comparar->Versiculo() == fila.Versiculo)
                Escribir(TTipoHallazgo::VersiculoDuplicado, fila);
            Comparar->Anterior();
        }
    }
    if (!Opciones.DetectarVersiculosBlanco && !Opciones.IgualdadVersiculos)
        return;
    const TDato textoComparar = Comparar->Texto();
    if (Opciones.DetectarVersiculosBlanco && Textos.EnBlanco(textoComparar))
        Escribir(TTipoHallazgo::VersiculoEnBlanco, fila);
    if (!Opciones.IgualdadVersiculos)
        return;
    const TDato textoOrigen = Origen->Texto();
    if (Textos.Iguales(textoOrigen, textoComparar))
        return;
    if (!Opciones.PorcentajeLargo) {
        Escribir(TTipoHallazgo::VersiculoDistinto, fila);
        return;
    }
    const double porcentaje
        = PorcentajeDiferenciaLargo(Textos.Largo(textoOrigen), Textos.Largo(textoComparar));
    if (porcentaje >= UmbralPorcentaje(Opciones.TextoPorcentaje))
        Escribir(TTipoHallazgo::DistintoEnPorcentaje, fila, porcentaje);
}

void TEjecucion::Escribir(TTipoHallazgo tipo, const TFilaOrigen& fila, double porcentaje)
{
    THallazgo hallazgo { tipo, fila.Libro, fila.Capitulo, fila.Versiculo, porcentaje, Intercambiadas };
    hallazgo.Fila = fila.Repeticion;
    if (Desplazados)
        Desplazados->Agregar(hallazgo);
    else
        EscribirLinea(hallazgo);
}

void TEjecucion::EscribirLinea(const THallazgo& hallazgo)
{
    if (!Abreviatura) {
        Abreviatura = LeerDetalle(Biblias.DetallesComparar, Biblias.RutaComparar(),
            QStringLiteral("Abbreviation"), &TValor::ComoTexto);
        Abreviaturas[Intercambiadas ? 1 : 0] = *Abreviatura;
    }
    Informe.EscribirHallazgo(hallazgo, *Abreviatura);
}

// The chapter's findings are all known.
void TEjecucion::TerminarCapitulo()
{
    if (Desplazados)
        Desplazados->TerminarCapitulo();
}

void TEjecucion::MostrarLibroProcesando(int libro, int capitulo)
{
    LibroEnCurso = libro;
    QString texto = NombreLibro(Datos.OrigenConApocrifos, libro);
    if (capitulo != 0)
        texto += Constantes::Texto(Msj::CAPITULO) + u' ' + QString::number(capitulo);
    Ventana.MostrarLibroProcesando(texto);
}

void TEjecucion::IntercambiarBiblias()
{
    Biblias.IntercambiarBiblias();
    Intercambiadas = !Intercambiadas;
}

void TEjecucion::CerrarVersiculos()
{
    Origen.reset();
    Comparar.reset();
    CursorOrigen.Cerrar();
    CursorComparar.Cerrar();
}

// Leaves the modules as the user chose them, so that the next comparison starts from what the
// window shows; a failure while doing so is not reported over the one that stopped the run.
void TEjecucion::DejarModulos() noexcept
{
    if (Desplazados) {
        // what was found before the failure is written as found
        try {
            Desplazados->EscribirRetenidos();
        } catch (const std::exception&) {
        }
    }
    try {
        CerrarVersiculos();
    } catch (const std::exception&) {
    }
    if (Intercambiadas) {
        try {
            IntercambiarBiblias();
        } catch (const std::exception&) {
        }
    }
}

void TEjecucion::DejarComparando()
{
    if (Comparando) {
        Comparando = false;
        Ventana.AbandonarComparacion();
    }
}

// The run ends as a cancel at a chapter does, naming the book it was at.
void TEjecucion::Interrumpir()
{
    Cancelada = true;
    try {
        Informe.EscribirCancelacion(LibroEnCurso);
        DejarModulos();
        DejarComparando();
        Informe.EscribirDuracion(Inicio.msecsTo(Datos.Reloj()));
    } catch (const std::exception& error) {
        Fallar(MensajeDeExcepcion(error));
    }
}

void TEjecucion::Fallar(const QString& mensaje)
{
    DejarModulos();
    DejarComparando();
    Ventana.MostrarError(Formatear(Constantes::Texto(Msj::ERRORCOMPARARBIBLIAS), { mensaje }));
}

} // namespace

TResultadoComparacion EjecutarComparacion(TCompararBiblias& biblias,
    const TDatosComparacion& datos, IVentanaComparacion& ventana, const TFormatoRegional& regional)
{
    return TEjecucion(biblias, datos, ventana, regional).Ejecutar();
}
