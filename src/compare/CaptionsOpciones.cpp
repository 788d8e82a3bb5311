/*
 * Builds the option captions in two steps: built-in Spanish texts first, then a language file's
 * entries read over them one by one.
 */
#include "compare/OpcionesComparacion.h"

#include "texts/ArchivoIni.h"

TCaptionsOpciones TCaptionsOpciones::Incorporados()
{
    // The texts are matched to the fields by position, so reordering either one alone would swap
    // captions.
    return {
        QString::fromUtf8("Existencia de libros, capítulos y versículos"),
        QString::fromUtf8("Versículos duplicados"),
        QString::fromUtf8("Igualdad contenido versículo"),
        QString::fromUtf8("Detectar versículos en blanco"),
        QString::fromUtf8("Comparar en ambos sentidos las biblias seleccionadas"),
    };
}

TCaptionsOpciones TCaptionsOpciones::DelIdioma(const TArchivoIni& idioma)
{
    TCaptionsOpciones captions = Incorporados();
    const QString seccion = QStringLiteral("COMPONENTES FORMULARIO");
    const auto leer = [&](const char* clave, QString& caption) {
        // The built-in caption goes in as the default and the result overwrites it in place.
        caption = idioma.LeerTexto(seccion, QString::fromLatin1(clave), caption);
    };
    leer("CHECKVERIFICAREXISTENCIA", captions.ExistenciaLibCapVer);
    leer("CHECKVERIFICARDUPLICADOS", captions.VersiculosDuplicados);
    leer("CHECKVERIFICARIGUALDAD", captions.IgualdadVersiculos);
    leer("CHECKDETECTARVERSICULOSBLANDO", captions.DetectarVersiculosBlanco);
    leer("CHECKINVERTIRCOMPARACION", captions.InvertirComparacion);
    return captions;
}
