#include "compare/EjecucionComparacion.h"

TCaptionsOpciones TCaptionsOpciones::Incorporados()
{
    return {
        QString::fromUtf8("Existencia de libros, capítulos y versículos"),
        QString::fromUtf8("Versículos duplicados"),
        QString::fromUtf8("Igualdad contenido versículo"),
        QString::fromUtf8("Detectar versículos en blanco"),
        QString::fromUtf8("Comparar en ambos sentidos las biblias seleccionadas"),
    };
}
