#include "compare/EjecucionComparacion.h"

#include "compare/InformeComparacion.h"
#include "compare/NombresModulos.h"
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
#include <array>
#include <memory>
#include <optional>
#include <vector>

using Constantes::Msj;

// The walk's state, and what each piece means between two rows.
//
// For the whole run (TEjecucion):
// - Seleccion: the checked books and their groups; fixed once the run starts.
// - Versiculos[m][g]: the verse rows of group g's books in module m (0 the module in the
//   origin slot when the run started, 1 the other) and their verse order, read when a pass
//   first opens the group, or for every group at once when the module's reader reads them in
//   one pass; the reverse pass takes them from here, so both passes compare the same rows,
//   read once. They go with the run.
// - Origen, Comparar: the open group's verses of the walked module (O) and of the searched one
//   (C), in verse order. O stands on the row being examined, R; C stands where its last lookup
//   left it: on the verse found for R while R's checks run.
// - Intercambiadas: the two modules stand in each other's slot, from the exchange before the
//   reverse pass until the exchange after it (or until a failure puts them back).
// - Desplazados: the current chapter's findings held back to tell verses that moved (only
//   with that option); it reads the open group through copies of Origen and Comparar.
// - Comparando: the window is in its running state; Cancelada: the user stopped the run.
// - LibroEnCurso: the book being read or walked, named by a cancel heard inside a query.
// - Abreviatura: that of C's module, read when the pass writes its first finding, so that a
//   module whose abbreviation cannot be read fails only a run that writes something.
//
// For one pass (TEstadoPasada), across its groups:
// - LibroAnterior, CapituloAnterior, VersiculoAnterior: the numbers of the row examined before
//   R, at full width; 0 before the pass's first row.
// - Repeticion: which of the rows stored under R's verse R is, from 0 (those rows follow each
//   other in O's verse order); a finding names it, so the verse view shows that row.
// - LibroPresente: false when the previous row's book was passed over (C lacks it): R then
//   gives way to the group's next book.
// - CapituloPresente: true once C is known to hold R's chapter. It turns false at each new
//   chapter until C is searched for it, and stays false when C lacks it: the other rows of
//   that chapter are then passed over, and the walk resumes at O's next chapter of the book,
//   whatever its number.
//
// A verse stored more than once: row k of it in O is compared with row k of it in C, or with
// C's last when C holds fewer, as the verse view, --detalle and the exports pair them; the
// duplicate check looks at C's first row.
//
// Kept on purpose, as the original program behaves:
// - When O lacks the group's next book, the jump fails and the walk goes on from R.
// - The duplicate check looks at the row after the one found only; a verse found on C's last
//   row of the group gives no duplicate line.
// - Only C's text is tested for a blank verse; a percentage is only reported when C's text is
//   the longer one (the reverse pass measures the other way).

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

// Where a pass stands between rows (see the walk's state above).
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

bool EsDelVersiculo(const TVersiculosGrupo& versiculos, const TFilaOrigen& fila)
{
    return versiculos.Libro() == fila.Libro && versiculos.Capitulo() == fila.Capitulo
        && versiculos.Versiculo() == fila.Versiculo;
}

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
        , Textos(Opciones.IgnorarFormato, Opciones.Ignorar, biblias.FormatoOrigen(),
              biblias.FormatoComparar())
    {
        if (Opciones.DetectarDesplazados)
            Desplazados.emplace(Textos, [this](const THallazgo& hallazgo) { EscribirLinea(hallazgo); });
    }
    TEjecucion(const TEjecucion&) = delete;
    TEjecucion& operator=(const TEjecucion&) = delete;

    TResultadoComparacion Ejecutar();

private:
    void Correr();
    void AbrirVersiculosGrupo(qsizetype grupo);
    const TVersiculos& Leidos(qsizetype grupo, bool ranuraComparar);
    bool Pasada();
    TPaso ExaminarFila(const TNumerosLibro& librosGrupo, TEstadoPasada& estado);
    void Avanzar(TEstadoPasada& estado);
    void IrAFilaPareja(const TFilaOrigen& fila);
    void VerificarVersiculo(const TFilaOrigen& fila);
    void Escribir(TTipoHallazgo tipo, const TFilaOrigen& fila, double porcentaje = 0);
    void EscribirLinea(const THallazgo& hallazgo);
    void TerminarCapitulo();
    void MostrarLibroProcesando(int libro, int capitulo);
    void IntercambiarBiblias();
    void CerrarVersiculos();
    void DejarModulos() noexcept;
    void TomarInstantanea();
    void DejarComparando();
    void Interrumpir();
    void Fallar(const QString& mensaje);

    TCompararBiblias& Biblias;
    const TDatosComparacion& Datos;
    const TOpcionesComparacion& Opciones;
    IVentanaComparacion& Ventana;
    TInformeComparacion Informe;
    TTextoComparado Textos; // the walked module's format first
    // See the walk's state above.
    TLibrosSeleccionados Seleccion;
    std::array<std::vector<std::shared_ptr<const TVersiculos>>, 2> Versiculos;
    std::optional<TVersiculosGrupo> Origen;
    std::optional<TVersiculosGrupo> Comparar;
    std::optional<TVersiculosDesplazados> Desplazados;
    bool Intercambiadas = false;
    std::optional<TInstantaneaBiblias> Instantanea; // let go also when the run failed
    // Which state of each module the run compared: what its findings were read from. Taken
    // with the state, not at the run's end, when another program may have changed a module.
    TIdentidadModulo IdentidadOrigen = Biblias.IdentidadOrigen();
    TIdentidadModulo IdentidadComparar = Biblias.IdentidadComparar();
    bool Comparando = false;
    bool Cancelada = false;
    int LibroEnCurso = 0;
    std::optional<QString> Abreviatura;
    QDateTime Inicio;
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
    return { Informe.Hallazgos(), Datos.OrigenConApocrifos, Opciones, IdentidadOrigen,
        IdentidadComparar, Cancelada, NombresModulos(Biblias) };
}

void TEjecucion::Correr()
{
    Inicio = Datos.Reloj();
    Ventana.EstablecerComparando(true);
    Comparando = true;
    // both passes compare the same state of each module
    TomarInstantanea();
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
    Instantanea.reset();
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
    const TNumerosLibro& libros = Seleccion.Grupos.at(grupo).Libros;
    LibroEnCurso = libros.first();
    const auto abrir = [&](bool ranuraComparar, std::optional<TVersiculosGrupo>& versiculos,
                           const QString& ruta) {
        versiculos.emplace(Leidos(grupo, ranuraComparar), libros, ruta);
    };
    abrir(false, Origen, Biblias.RutaOrigen());
    abrir(true, Comparar, Biblias.RutaComparar());
    if (Desplazados)
        Desplazados->AbrirGrupo(*Origen, *Comparar);
}

const TVersiculos& TEjecucion::Leidos(qsizetype grupo, bool ranuraComparar)
{
    std::vector<std::shared_ptr<const TVersiculos>>& delModulo
        = Versiculos[ranuraComparar != Intercambiadas];
    const ILectorModulo& lector
        = ranuraComparar ? Biblias.LectorComparar() : Biblias.LectorOrigen();
    if (delModulo.empty())
        delModulo.assign(
            size_t(Seleccion.Grupos.size()), lector.VersiculosEnUnaPasada(Seleccion.Libros));
    std::shared_ptr<const TVersiculos>& leidos = delModulo[size_t(grupo)];
    if (!leidos) {
        const QString& ruta = ranuraComparar ? Biblias.RutaComparar() : Biblias.RutaOrigen();
        leidos = LeerModulo(
            ruta, [&] { return lector.Versiculos(Seleccion.Grupos.at(grupo).Libros); });
    }
    return *leidos;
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
    const int capitulo = Origen->Capitulo();
    // the rest of a chapter that C lacks, still in its book (a new book found it present)
    if (!estado.CapituloPresente && capitulo == estado.CapituloAnterior)
        return TPaso::Avanzar;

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

// The compared module stands on the verse found for the origin row.
void TEjecucion::VerificarVersiculo(const TFilaOrigen& fila)
{
    if (Opciones.VersiculosDuplicados) {
        if (!Comparar->Siguiente()) {
            Comparar->Ultimo();
        } else {
            if (EsDelVersiculo(*Comparar, fila))
                Escribir(TTipoHallazgo::VersiculoDuplicado, fila);
            Comparar->Anterior();
        }
    }
    if (!Opciones.DetectarVersiculosBlanco && !Opciones.IgualdadVersiculos)
        return;
    if (fila.Repeticion > 0)
        IrAFilaPareja(fila);
    const TDato textoComparar = Comparar->Texto();
    if (Opciones.DetectarVersiculosBlanco && Textos.EnBlanco(textoComparar, TLado::Comparado))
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
        = PorcentajeDiferenciaLargo(Textos.Largo(textoOrigen, TLado::Recorrido),
            Textos.Largo(textoComparar, TLado::Comparado));
    if (porcentaje >= UmbralPorcentaje(Opciones.TextoPorcentaje))
        Escribir(TTipoHallazgo::DistintoEnPorcentaje, fila, porcentaje);
}

// From the first row of the verse found, on to the one that faces O's row: the row in the same
// place among the verse's rows in C, or C's last when it holds fewer.
void TEjecucion::IrAFilaPareja(const TFilaOrigen& fila)
{
    for (int repeticion = 0; repeticion < fila.Repeticion && Comparar->Siguiente(); ++repeticion) {
        if (!EsDelVersiculo(*Comparar, fila)) {
            Comparar->Anterior();
            return;
        }
    }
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
    if (!Abreviatura)
        Abreviatura = LeerDetalle(Biblias.LectorComparar(), Biblias.RutaComparar(),
            QStringLiteral("Abbreviation"), &TDato::ComoTexto);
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
    Textos.Intercambiar();
    Intercambiadas = !Intercambiadas;
}

void TEjecucion::CerrarVersiculos()
{
    Origen.reset();
    Comparar.reset();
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

void TEjecucion::TomarInstantanea()
{
    Instantanea.emplace(Biblias);
    IdentidadOrigen = Biblias.IdentidadOrigen();
    IdentidadComparar = Biblias.IdentidadComparar();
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
