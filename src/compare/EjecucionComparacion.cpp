#include "compare/EjecucionComparacion.h"

#include "compare/InformeComparacion.h"
#include "compare/PorcentajeLargo.h"
#include "compare/SeleccionLibros.h"
#include "compare/TextoVisible.h"
#include "compare/TextoVisibleValor.h"
#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"

using Constantes::Msj;

namespace {

const QString CampoLibro = QStringLiteral("Book ID");
const QString CampoCapitulo = QStringLiteral("Chapter");
const QString CampoVersiculo = QStringLiteral("Verse");
const QString CampoTexto = QStringLiteral("Scripture");
const QString ClaveLibro = QStringLiteral("BOOK ID");
const QString ClaveCapitulo = QStringLiteral("BOOK ID;CHAPTER");
const QString ClaveVersiculo = QStringLiteral("BOOK ID;CHAPTER;VERSE");

int Entero(TBibliaConectada& cursor, const QString& campo)
{
    return cursor.Campo(campo).ComoEntero();
}

QString Texto(TBibliaConectada& cursor, const QString& campo)
{
    return cursor.Campo(campo).ComoTexto();
}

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
int SiguienteLibroDelGrupo(const TNumerosLibro& libros, quint8 libroAnterior)
{
    const qsizetype posicion = libros.indexOf(libroAnterior);
    const qsizetype siguiente = posicion < 0 ? 0 : posicion + 1;
    return siguiente < libros.size() ? libros.at(siguiente) : 0;
}

// Where the walk stands between rows; kept across the groups of one pass.
struct TEstadoPasada {
    quint8 LibroAnterior = 0;
    quint8 CapituloAnterior = 0;
    bool LibroPresente = true;
    bool CapituloPresente = true;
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
        , Origen(biblias.VersiculosOrigen)
        , Comparar(biblias.VersiculosComparar)
    {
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
    void VerificarVersiculo(int libro, int capitulo, int versiculo);
    QString TextoVersiculo(TBibliaConectada& cursor) const;
    bool VersiculoEnBlanco(const TValor& texto) const;
    bool MismoContenido(const TValor& origen, const TValor& comparar) const;
    void Escribir(
        TTipoHallazgo tipo, int libro, int capitulo = 0, int versiculo = 0, double porcentaje = 0);
    void MostrarLibroProcesando(int libro, int capitulo);
    void IntercambiarBiblias();
    void CerrarVersiculos();
    void Fallar(const QString& mensaje);

    TCompararBiblias& Biblias;
    const TDatosComparacion& Datos;
    const TOpcionesComparacion& Opciones;
    IVentanaComparacion& Ventana;
    TInformeComparacion Informe;
    TBibliaConectada& Origen; // walked
    TBibliaConectada& Comparar; // searched
    TLibrosSeleccionados Seleccion;
    bool Comparando = false;
    bool Intercambiadas = false; // the modules stand in each other's slot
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
        Fallar(MensajeDeExcepcion(error));
    }
    return { Informe.Hallazgos(), Datos.OrigenConApocrifos, Opciones, Biblias.IdentidadOrigen(),
        Biblias.IdentidadComparar() };
}

void TEjecucion::Correr()
{
    const QDateTime inicio = Datos.Reloj();
    Ventana.EstablecerComparando(true);
    Comparando = true;
    // both passes compare the same state of each module
    Biblias.IniciarInstantanea();
    Informe.EscribirEncabezadoInforme(Biblias, Datos.Reloj());
    AbrirVersiculosGrupo(0);
    Ventana.FijarMaximoProgreso(
        Opciones.InvertirComparacion ? Seleccion.Cantidad * 2 : Seleccion.Cantidad);
    const bool completa = Pasada();
    CerrarVersiculos();
    if (completa && Opciones.InvertirComparacion) {
        IntercambiarBiblias();
        AbrirVersiculosGrupo(0);
        Pasada();
        CerrarVersiculos();
        IntercambiarBiblias();
    }
    Biblias.TerminarInstantanea();
    Comparando = false;
    Ventana.EstablecerComparando(false);
    Informe.EscribirDuracion(inicio.msecsTo(Datos.Reloj()));
}

void TEjecucion::AbrirVersiculosGrupo(qsizetype grupo)
{
    const QStringList sql { QStringLiteral(
                                "select   [Book ID],Chapter,Verse,Scripture from      Bible ")
        + Seleccion.Condiciones.at(grupo) + u' '
        + QStringLiteral("order by [Book ID],Chapter,Verse;") };
    Origen.FijarSQL(sql);
    Origen.Abrir();
    Comparar.FijarSQL(sql);
    Comparar.Abrir();
}

// One walk over every group; false when the user cancelled it.
bool TEjecucion::Pasada()
{
    TEstadoPasada estado;
    for (qsizetype grupo = 0; grupo < Seleccion.Grupos.size(); ++grupo) {
        if (grupo > 0)
            AbrirVersiculosGrupo(grupo);
        while (!Origen.FinDeDatos()) {
            const TPaso paso = ExaminarFila(Seleccion.Grupos.at(grupo).Libros, estado);
            if (paso == TPaso::Cancelado)
                return false;
            if (paso == TPaso::FinGrupo)
                break;
            Avanzar(estado);
        }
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
        Origen.Localizar(ClaveLibro, siguiente);
        estado.LibroPresente = true;
    }

    const int libro = Entero(Origen, CampoLibro);
    if (libro != estado.LibroAnterior) {
        MostrarLibroProcesando(libro, 0);
        Ventana.AvanzarProgreso();
        estado.CapituloPresente = true;
        if (!Comparar.Localizar(ClaveLibro, libro)) {
            if (Opciones.ExistenciaLibCapVer)
                Escribir(TTipoHallazgo::LibroInexistente, libro);
            estado.LibroPresente = false;
            return TPaso::Avanzar;
        }
    }

    estado.LibroPresente = true;
    if (!estado.CapituloPresente
        && !Origen.Localizar(ClaveCapitulo, { libro, estado.CapituloAnterior + 1 })) {
        estado.LibroPresente = false;
        return TPaso::Avanzar;
    }

    const int capitulo = Entero(Origen, CampoCapitulo);
    if (libro != estado.LibroAnterior || capitulo != estado.CapituloAnterior) {
        MostrarLibroProcesando(libro, capitulo);
        estado.CapituloPresente = false;
        Ventana.ProcesarEventos();
        if (Ventana.CancelarComparacion()) {
            Informe.EscribirCancelacion(libro);
            return TPaso::Cancelado;
        }
    }

    if (!estado.CapituloPresente
        && !Comparar.Localizar(ClaveCapitulo, { libro, capitulo })) {
        if (Opciones.ExistenciaLibCapVer)
            Escribir(TTipoHallazgo::CapituloInexistente, libro, capitulo);
        return TPaso::Avanzar;
    }

    estado.CapituloPresente = true;
    const int versiculo = Entero(Origen, CampoVersiculo);
    if (Comparar.Localizar(ClaveVersiculo, { libro, capitulo, versiculo }))
        VerificarVersiculo(libro, capitulo, versiculo);
    else if (Opciones.ExistenciaLibCapVer)
        Escribir(TTipoHallazgo::VersiculoInexistente, libro, capitulo, versiculo);
    return TPaso::Avanzar;
}

void TEjecucion::Avanzar(TEstadoPasada& estado)
{
    estado.LibroAnterior = static_cast<quint8>(Entero(Origen, CampoLibro));
    estado.CapituloAnterior = static_cast<quint8>(Entero(Origen, CampoCapitulo));
    Origen.Siguiente();
}

// The compared module stands on the verse found for the origin row.
void TEjecucion::VerificarVersiculo(int libro, int capitulo, int versiculo)
{
    if (Opciones.VersiculosDuplicados) {
        Comparar.Siguiente();
        if (Comparar.FinDeDatos()) {
            Comparar.Ultimo();
        } else {
            if (Entero(Comparar, CampoLibro) == libro && Entero(Comparar, CampoCapitulo) == capitulo
                && Entero(Comparar, CampoVersiculo) == versiculo)
                Escribir(TTipoHallazgo::VersiculoDuplicado, libro, capitulo, versiculo);
            Comparar.Anterior();
        }
    }
    if (Opciones.DetectarVersiculosBlanco && VersiculoEnBlanco(Comparar.Campo(CampoTexto)))
        Escribir(TTipoHallazgo::VersiculoEnBlanco, libro, capitulo, versiculo);
    if (!Opciones.IgualdadVersiculos)
        return;
    if (MismoContenido(Origen.Campo(CampoTexto), Comparar.Campo(CampoTexto)))
        return;
    if (!Opciones.PorcentajeLargo) {
        Escribir(TTipoHallazgo::VersiculoDistinto, libro, capitulo, versiculo);
        return;
    }
    const double porcentaje
        = PorcentajeDiferenciaLargo(TextoVersiculo(Origen), TextoVersiculo(Comparar));
    if (porcentaje >= UmbralPorcentaje(Opciones.TextoPorcentaje))
        Escribir(TTipoHallazgo::DistintoEnPorcentaje, libro, capitulo, versiculo, porcentaje);
}

// The verse text the checks look at: as stored, or as a reader sees it.
QString TEjecucion::TextoVersiculo(TBibliaConectada& cursor) const
{
    const QString texto = Texto(cursor, CampoTexto);
    return Opciones.IgnorarFormato ? TextoVisible(texto) : texto;
}

bool TEjecucion::VersiculoEnBlanco(const TValor& texto) const
{
    return Opciones.IgnorarFormato ? !TieneTextoVisible(texto) : texto.TextoVacio();
}

bool TEjecucion::MismoContenido(const TValor& origen, const TValor& comparar) const
{
    return Opciones.IgnorarFormato ? MismoTextoVisible(origen, comparar)
                                   : origen.MismoTexto(comparar);
}

void TEjecucion::Escribir(
    TTipoHallazgo tipo, int libro, int capitulo, int versiculo, double porcentaje)
{
    Informe.EscribirHallazgo({ tipo, libro, capitulo, versiculo, porcentaje, Intercambiadas },
        Texto(Biblias.DetallesComparar, QStringLiteral("Abbreviation")));
}

void TEjecucion::MostrarLibroProcesando(int libro, int capitulo)
{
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
    Origen.Cerrar();
    Comparar.Cerrar();
}

// Leaves the modules as the user chose them, so that the next comparison starts from what the
// window shows; a second failure while doing so is not reported over the first.
void TEjecucion::Fallar(const QString& mensaje)
{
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
    if (Comparando) {
        Comparando = false;
        Ventana.AbandonarComparacion();
    }
    Ventana.MostrarError(Formatear(Constantes::Texto(Msj::ERRORCOMPARARBIBLIAS), { mensaje }));
}

} // namespace

TResultadoComparacion EjecutarComparacion(TCompararBiblias& biblias,
    const TDatosComparacion& datos, IVentanaComparacion& ventana, const TFormatoRegional& regional)
{
    return TEjecucion(biblias, datos, ventana, regional).Ejecutar();
}
