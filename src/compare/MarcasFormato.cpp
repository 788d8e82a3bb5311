/*
 * Maps a module's format to the markup its verses carry, with RTF for any value not listed.
 */
#include "compare/MarcasFormato.h"

TMarcas MarcasDelFormato(TFormatoBiblia formato)
{
    switch (formato) {
    case TFormatoBiblia::fbESword8:
    case TFormatoBiblia::fbESword9:
        return TMarcas::Rtf;
    case TFormatoBiblia::fbMySword:
    case TFormatoBiblia::fbTheWord:
        return TMarcas::Etiquetas;
    }
    return TMarcas::Rtf;
}
