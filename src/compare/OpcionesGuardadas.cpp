#include "compare/OpcionesGuardadas.h"

#include "texts/ArchivoIni.h"

namespace {

const QString Seccion = QStringLiteral("CONFIGURACION GUARDADA");
const QString ClaveExistencia = QStringLiteral("EXISTENCIALIBRO");
const QString ClaveDuplicados = QStringLiteral("VESICULOSDUPLICADOS");
const QString ClaveIgualdad = QStringLiteral("IGUALDADVERSICULOS");
const QString ClaveLargo = QStringLiteral("VERSICULOSDISTINTOSLARGO");
const QString ClavePorcentaje = QStringLiteral("PORCENTAJELARGO");
const QString ClaveBlanco = QStringLiteral("VERSICULOSBLANCO");
const QString ClaveInvertir = QStringLiteral("INVERTIRCOMPARACION");
const QString ClaveIgnorarFormato = QStringLiteral("IGNORARFORMATO");
const QString ClaveMaximo = QStringLiteral("MAXPORCENTAJELARGO");

} // namespace

TOpcionesGuardadas LeerOpcionesGuardadas(const TArchivoIni& archivo)
{
    TOpcionesGuardadas guardadas;
    TOpcionesComparacion& o = guardadas.Opciones;
    o.ExistenciaLibCapVer = archivo.LeerBooleano(Seccion, ClaveExistencia, true);
    o.VersiculosDuplicados = archivo.LeerBooleano(Seccion, ClaveDuplicados, true);
    o.IgualdadVersiculos = archivo.LeerBooleano(Seccion, ClaveIgualdad, false);
    o.PorcentajeLargo = archivo.LeerBooleano(Seccion, ClaveLargo, false);
    o.TextoPorcentaje = archivo.LeerTexto(Seccion, ClavePorcentaje, QStringLiteral("100"));
    o.DetectarVersiculosBlanco = archivo.LeerBooleano(Seccion, ClaveBlanco, true);
    o.InvertirComparacion = archivo.LeerBooleano(Seccion, ClaveInvertir, true);
    o.IgnorarFormato = archivo.LeerBooleano(Seccion, ClaveIgnorarFormato, false);
    // the bound is kept in 16 bits, as the file has always been read
    guardadas.MaxPorcentajeLargo
        = static_cast<qint16>(archivo.LeerEntero(Seccion, ClaveMaximo, 100));
    return guardadas;
}

void GuardarOpciones(TArchivoIni& archivo, const TOpcionesComparacion& o)
{
    archivo.EscribirBooleano(Seccion, ClaveExistencia, o.ExistenciaLibCapVer);
    archivo.EscribirBooleano(Seccion, ClaveDuplicados, o.VersiculosDuplicados);
    archivo.EscribirBooleano(Seccion, ClaveIgualdad, o.IgualdadVersiculos);
    archivo.EscribirBooleano(Seccion, ClaveLargo, o.PorcentajeLargo);
    archivo.EscribirTexto(Seccion, ClavePorcentaje, o.TextoPorcentaje);
    archivo.EscribirBooleano(Seccion, ClaveBlanco, o.DetectarVersiculosBlanco);
    archivo.EscribirBooleano(Seccion, ClaveInvertir, o.InvertirComparacion);
    archivo.EscribirBooleano(Seccion, ClaveIgnorarFormato, o.IgnorarFormato);
}
