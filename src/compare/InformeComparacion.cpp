#include "compare/InformeComparacion.h"

#include "compare/FormatoRegional.h"
#include "modules/LecturaModulo.h"
#include "modules/LibrosBiblia.h"
#include "texts/Constantes.h"
#include "texts/Formato.h"

#include <array>
#include <charconv>

using Constantes::Msj;
using Constantes::Texto;

namespace {

const QString& MensajeHallazgo(TTipoHallazgo tipo)
{
    switch (tipo) {
    case TTipoHallazgo::LibroInexistente:
    case TTipoHallazgo::CapituloInexistente:
    case TTipoHallazgo::VersiculoInexistente:
        return Texto(Msj::NOEXISTE);
    case TTipoHallazgo::VersiculoDuplicado:
        return Texto(Msj::ESTADUPLUCADO);
    case TTipoHallazgo::VersiculoEnBlanco:
        return Texto(Msj::ESTAENBLANCO);
    case TTipoHallazgo::VersiculoDistinto:
        return Texto(Msj::ESDISTINTO);
    case TTipoHallazgo::DistintoEnPorcentaje:
        return Texto(Msj::ESDISTINTOENUNPORCENTUAL);
    case TTipoHallazgo::VersiculoDesplazado:
        return Texto(Msj::ESTAEN);
    }
    return Texto(Msj::ESDISTINTO);
}

void AgregarNumero(QString& texto, int numero)
{
    std::array<char, 12> digitos {};
    const auto fin = std::to_chars(digitos.data(), digitos.data() + digitos.size(), numero).ptr;
    texto.append(QLatin1StringView(digitos.data(), fin - digitos.data()));
}

// Appends "3:19" or, for a run of verses, "3:19-24".
void AgregarVersiculos(QString& texto, int capitulo, int primero, int ultimo)
{
    AgregarNumero(texto, capitulo);
    texto += u':';
    AgregarNumero(texto, primero);
    if (ultimo > primero) {
        texto += u'-';
        AgregarNumero(texto, ultimo);
    }
}

// Appends "Génesis", "Génesis 1", "Génesis 1:3" or "Génesis 1:3-5", as far as the finding goes.
void AgregarReferencia(QString& texto, bool conApocrifos, const THallazgo& hallazgo)
{
    texto += NombreLibro(conApocrifos, hallazgo.Libro);
    if (hallazgo.Tipo == TTipoHallazgo::LibroInexistente)
        return;
    texto += u' ';
    if (hallazgo.Tipo == TTipoHallazgo::CapituloInexistente)
        AgregarNumero(texto, hallazgo.Capitulo);
    else
        AgregarVersiculos(texto, hallazgo.Capitulo, hallazgo.Versiculo, hallazgo.UltimoVersiculo);
}

} // namespace

QString NombreLibro(bool conApocrifos, int libro)
{
    return DatosLibro(Catalogo(conApocrifos), libro).Nombre;
}

QString ReferenciaHallazgo(bool conApocrifos, const THallazgo& hallazgo)
{
    QString referencia;
    AgregarReferencia(referencia, conApocrifos, hallazgo);
    return referencia;
}

TInformeComparacion::TInformeComparacion(
    IVentanaComparacion& ventana, const TDatosComparacion& datos, const TFormatoRegional& regional)
    : Ventana(ventana)
    , Datos(datos)
    , Regional(regional)
{
}

void TInformeComparacion::EscribirEncabezadoInforme(
    TCompararBiblias& biblias, const QDateTime& ahora)
{
    const QString descripcion = QStringLiteral("Description");
    AgregarLineaInforme(Texto(Msj::TITULOINFORME));
    AgregarLineaInforme(QString());
    AgregarLineaInforme(
        Formatear(Texto(Msj::FECHAHORA), { FormatoRegional::FechaHora(ahora, Regional) }));
    AgregarLineaInforme(Formatear(Texto(Msj::SECOMPAROLABIBLIA),
        { LeerDetalle(
            biblias.LectorOrigen(), biblias.RutaOrigen(), descripcion, &TDato::ComoTexto) }));
    AgregarLineaInforme(u'[' + Datos.TextoRutaOrigen + u']');
    AgregarLineaInforme(Formatear(Texto(Msj::CONTRALABIBLIA),
        { LeerDetalle(
            biblias.LectorComparar(), biblias.RutaComparar(), descripcion, &TDato::ComoTexto) }));
    AgregarLineaInforme(u'[' + Datos.TextoRutaComparar + u']');
    AgregarLineaInforme(QString());

    AgregarLineaInforme(Texto(Msj::SEVERIFICO_));
    const TOpcionesComparacion& opciones = Datos.Opciones;
    const TCaptionsOpciones& captions = Datos.Captions;
    const QString vineta = QStringLiteral("* ");
    if (opciones.ExistenciaLibCapVer)
        AgregarLineaInforme(vineta + captions.ExistenciaLibCapVer);
    if (opciones.VersiculosDuplicados)
        AgregarLineaInforme(vineta + captions.VersiculosDuplicados);
    if (opciones.IgualdadVersiculos)
        AgregarLineaInforme(vineta + LineaVerificacionIgualdad());
    if (opciones.DetectarVersiculosBlanco)
        AgregarLineaInforme(vineta + captions.DetectarVersiculosBlanco);
    if (opciones.InvertirComparacion)
        AgregarLineaInforme(vineta + captions.InvertirComparacion);
    if (opciones.DetectarDesplazados)
        AgregarLineaInforme(vineta + Texto(Msj::CHECKDETECTARDESPLAZADOS));
    if (opciones.IgnorarFormato)
        AgregarLineaInforme(vineta + Texto(Msj::TEXTOSINFORMATO));
    const std::pair<bool, Msj> ignorados[] = {
        { opciones.Ignorar.Mayusculas, Msj::TEXTOSINMAYUSCULAS },
        { opciones.Ignorar.Puntuacion, Msj::TEXTOSINPUNTUACION },
        { opciones.Ignorar.Acentos, Msj::TEXTOSINACENTOS },
        { opciones.Ignorar.Tipografia, Msj::TEXTOSINTIPOGRAFIA },
    };
    for (const auto& [ignorado, texto] : ignorados) {
        if (ignorado)
            AgregarLineaInforme(vineta + Texto(texto));
    }
    AgregarLineaInforme(QString());

    AgregarLineaInforme(Texto(Msj::NELOSSIGUIENTESLIBROS));
    AgregarLineaInforme(LineaLibrosSeleccionados());
    AgregarLineaInforme(QString());
    AgregarLineaInforme(Texto(Msj::SEENCONTRO));
    AgregarLineaInforme(QString());
}

QString TInformeComparacion::LineaVerificacionIgualdad() const
{
    if (!Datos.Opciones.PorcentajeLargo)
        return Datos.Captions.IgualdadVersiculos;
    return Formatear(Texto(Msj::CHECKVERIFICARDISTNTOSLARGO), { Datos.Opciones.TextoPorcentaje })
        + Texto(Msj::LABELOMAS);
}

QString TInformeComparacion::LineaLibrosSeleccionados() const
{
    QStringList captions;
    for (const TLibroLista& libro : Datos.Libros) {
        if (libro.Marcado)
            captions.append(libro.Caption);
    }
    return captions.join(QStringLiteral(", ")) + u'.';
}

// Built in a buffer kept from one finding to the next: a long report writes tens of thousands.
const QString& TInformeComparacion::LineaHallazgo(
    const THallazgo& hallazgo, const QString& abreviatura)
{
    Linea.resize(0);
    Linea += abreviatura;
    Linea += u": ";
    AgregarReferencia(Linea, Datos.OrigenConApocrifos, hallazgo);
    Linea += u' ';
    if (hallazgo.Tipo == TTipoHallazgo::VersiculoDesplazado) {
        QString destino;
        AgregarVersiculos(destino, hallazgo.CapituloDestino, hallazgo.VersiculoDestino,
            hallazgo.VersiculoDestino + hallazgo.UltimoVersiculo - hallazgo.Versiculo);
        Linea += Formatear(MensajeHallazgo(hallazgo.Tipo), { destino });
        return Linea;
    }
    Linea += MensajeHallazgo(hallazgo.Tipo);
    if (hallazgo.Tipo == TTipoHallazgo::DistintoEnPorcentaje)
        Linea += u' ' + FormatoRegional::Porcentaje(hallazgo.Porcentaje, Regional) + u'%';
    return Linea;
}

void TInformeComparacion::EscribirHallazgo(const THallazgo& hallazgo, const QString& abreviatura)
{
    const QString& linea = LineaHallazgo(hallazgo, abreviatura);
    if (Datos.ConservarHallazgos) {
        Escritos.append(hallazgo);
        Escritos.last().Linea = LineasEscritas;
    }
    switch (hallazgo.Tipo) {
    case TTipoHallazgo::LibroInexistente:
        AgregarLinea(hallazgo.Libro, 0, linea, 0);
        break;
    case TTipoHallazgo::CapituloInexistente:
        AgregarLinea(hallazgo.Libro, hallazgo.Capitulo, linea, 0);
        break;
    default:
        AgregarLinea(hallazgo.Libro, hallazgo.Capitulo, linea, hallazgo.Versiculo);
    }
}

void TInformeComparacion::AgregarLinea(int libro, int capitulo, const QString& texto, int versiculo)
{
    Ventana.AgregarLineaInforme(libro, capitulo, texto, versiculo);
    ++LineasEscritas;
}

void TInformeComparacion::EscribirCancelacion(int libro)
{
    AgregarLineaInforme(QString());
    AgregarLineaInforme(Formatear(
        Texto(Msj::USUARIOCANCELOCOMPARACION), { NombreLibro(Datos.OrigenConApocrifos, libro) }));
}

void TInformeComparacion::EscribirDuracion(qint64 milisegundos)
{
    AgregarLineaInforme(QString());
    AgregarLineaInforme(Formatear(Texto(Msj::PROCESOCOMPARACIONTARDO),
        { FormatoRegional::Duracion(milisegundos, Regional) }));
}
