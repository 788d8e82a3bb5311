#pragma once

#include <QString>

// The message catalogue: every message of the program by its language-file key, with its
// built-in Spanish text. The language file may replace the texts once at start-up; every
// reader takes the current text at the moment it shows or formats it.
namespace Constantes {

// In the order the language file is read.
enum class Msj {
    SELECCIONEBIBLIAVALIDAORIGEN,
    SELECCIONEBIBLIAVALIDADESTINO,
    PASSWORDINCORRECTO,
    DEBESELECCIONARALGUNAOPCION,
    COMPARANDOBIBLIASCANCELE,
    BIBLIASIGUALES,
    DEBESELECCIONARLIBROS,
    CAPITULO, // key "_CAPITULO_"
    ERRORCOMPARARBIBLIAS,
    ESAPOCRIFA,
    NOEXISTE,
    ESTADUPLUCADO,
    ESDISTINTO,
    ESDISTINTOENUNPORCENTUAL,
    BIBLIAORIGEN,
    BIBLIACOMPARAR,
    BIBLIAORIGENDETALLE,
    BIBLIACOMPARARDETALLE,
    ERRORABRIENDOBIBLIAORIGEN,
    ERRORABRIENDOBIBLIADESTINO,
    NOPUEDENSERLAMISMABIBLIA,
    ALGUNARUTAESINEXISTENTE,
    PORCENTAJEVALORERRONEO,
    TITULOINFORME,
    FECHAHORA,
    SECOMPAROLABIBLIA,
    CONTRALABIBLIA,
    SEVERIFICO_,
    NELOSSIGUIENTESLIBROS,
    SEENCONTRO,
    USUARIOCANCELOCOMPARACION,
    PROCESOCOMPARACIONTARDO,
    NOGUARDOINFORMECERRAR,
    NOGUARDOINFORMECOMPARAR,
    ESTAENBLANCO,
    CHECKVERIFICARDISTNTOSLARGO,
    LABELOMAS,
    MEMORIAINSUFICIENTE,
    MODULOCONCAMBIOSINTERMINAR,
    NOSEPUEDELEERMODULO,
    DATOENTABLA,
    // why a theWord Bible cannot be read
    THEWORDCIFRADO,
    THEWORDBINARIO,
    THEWORDLINEAS,
    THEWORDSINFORMA,
    THEWORDCHARSET,
    THEWORDBYTEINDEFINIDO,
    // the command line's own
    NOEXISTEARCHIVO,
    NOESUNARCHIVO,
    NOSEPUEDELEERCLAVE,
    LIBROSNOESTANENORIGEN,
    CHECKIGNORARFORMATO,
    TEXTOSINFORMATO,
    // the language file's and the word-diff line's
    NOSEPUEDELEERIDIOMA,
    ARCHIVOIDIOMAGRANDE,
    PLANTILLANOENCAJA,
    TEXTOSMUYLARGOS,
    ARCHIVOOPCIONESGRANDE,
    TEXTOTRUNCADO,
    // the command line's book list and formats
    LIBROSLISTAVACIA,
    LIBROSAPOCRIFOSNODECLARADOS,
    FORMATOCONTRAEXTENSION,
    NOMBRENOLEGIBLE,
    // the report file, a module's tables, standard output
    INFORMESOBREBIBLIA,
    OBJETONOESTABLA,
    COLUMNAGENERADA,
    ERRORSALIDAESTANDAR,
    NOSEPUEDEGUARDARINFORME,
    CARPETAINEXISTENTE,
    DESTINOESCARPETA,
    SINPERMISOESCRITURA,
    ESCRITURAINCOMPLETA,
    OPCIONESGUARDADASEN,
    NOSEGUARDOCONFIGURACION,
    ESBIBLIAABIERTA,
    NOESARCHIVOCOMUN,
    // an export's format, on the command line and in the save dialog
    EXPORTARNOVALIDO,
    EXPORTARCONDETALLE,
    EXTENSIONEXPORTAR,
    // what a comparison may ignore, and the verses that moved
    GRUPOIGNORAR,
    CHECKIGNORARMAYUSCULAS,
    CHECKIGNORARPUNTUACION,
    CHECKIGNORARACENTOS,
    CHECKIGNORARTIPOGRAFIA,
    CHECKDETECTARDESPLAZADOS,
    TEXTOSINMAYUSCULAS,
    TEXTOSINPUNTUACION,
    TEXTOSINACENTOS,
    TEXTOSINTIPOGRAFIA,
    ESTAEN,
    ITEMMYSWORD,
    ITEMTHEWORD,
    MODULOPORARCHIVO,
    // The verse view, in its own section of the language file.
    TITULOVERSICULO,
    BIBLIAVERSICULO,
    BOTONANTERIOR,
    BOTONSIGUIENTE,
    VERSICULOENBLANCO,
    NOEXISTEEN,
    BIBLIASCAMBIARON,
    // The report page, in its own section of the language file.
    COPIARLINEAS,
    LABELBUSCAR,
    LABELIRA,
    BOTONMOSTRARTODO,
    COLUMNAHALLAZGOS,
    TODOSLOSHALLAZGOS,
    PORTIPO,
    PORLIBRO,
    // the kinds of finding, in the order of TTipoHallazgo
    TIPOLIBROINEXISTENTE,
    TIPOCAPITULOINEXISTENTE,
    TIPOVERSICULOINEXISTENTE,
    TIPOVERSICULODUPLICADO,
    TIPOVERSICULOENBLANCO,
    TIPOVERSICULODISTINTO,
    TIPODISTINTOENPORCENTAJE,
    TIPOVERSICULODESPLAZADO,
    REFERENCIANOVALIDA,
    GUARDARCOMOUTF8,
    // exporting the report with the texts
    BOTONEXPORTAR,
    TITULOEXPORTAR,
    FILTROEXPORTAR,
    LEYENDAEXPORTAR,
};

constexpr int CantidadMensajes = static_cast<int>(Msj::LEYENDAEXPORTAR) + 1;

const QString& Texto(Msj mensaje);
void FijarTexto(Msj mensaje, const QString& texto);
// The key of the message in the language file, and the section it stands in.
QString Clave(Msj mensaje);
QString Seccion(Msj mensaje);
// What the program formats the message with, one letter a value in order: "s" a text, "d" a
// whole number. Empty for a message that is shown as it stands, never formatted.
QLatin1StringView Valores(Msj mensaje);
// Puts every built-in text back (tests load several language files in one process).
void RestaurarTextosIncorporados();

} // namespace Constantes
