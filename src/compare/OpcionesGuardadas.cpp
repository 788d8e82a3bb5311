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
const QString ClaveMayusculas = QStringLiteral("IGNORARMAYUSCULAS");
const QString ClavePuntuacion = QStringLiteral("IGNORARPUNTUACION");
const QString ClaveAcentos = QStringLiteral("IGNORARACENTOS");
const QString ClaveTipografia = QStringLiteral("IGNORARTIPOGRAFIA");
const QString ClaveDesplazados = QStringLiteral("DETECTARDESPLAZADOS");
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
    o.Ignorar.Mayusculas = archivo.LeerBooleano(Seccion, ClaveMayusculas, false);
    o.Ignorar.Puntuacion = archivo.LeerBooleano(Seccion, ClavePuntuacion, false);
    o.Ignorar.Acentos = archivo.LeerBooleano(Seccion, ClaveAcentos, false);
    o.Ignorar.Tipografia = archivo.LeerBooleano(Seccion, ClaveTipografia, false);
    o.DetectarDesplazados = archivo.LeerBooleano(Seccion, ClaveDesplazados, false);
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
    archivo.EscribirBooleano(Seccion, ClaveMayusculas, o.Ignorar.Mayusculas);
    archivo.EscribirBooleano(Seccion, ClavePuntuacion, o.Ignorar.Puntuacion);
    archivo.EscribirBooleano(Seccion, ClaveAcentos, o.Ignorar.Acentos);
    archivo.EscribirBooleano(Seccion, ClaveTipografia, o.Ignorar.Tipografia);
    archivo.EscribirBooleano(Seccion, ClaveDesplazados, o.DetectarDesplazados);
}
