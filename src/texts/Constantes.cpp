#include "texts/Constantes.h"

#include <array>

namespace Constantes {
namespace {

struct Entrada {
    const char* Clave;
    const char* Incorporado; // UTF-8
    const char* Valores = ""; // see Constantes::Valores
};

const QString SeccionMensajes = QStringLiteral("MENSAJES");
const QString SeccionComponentes = QStringLiteral("COMPONENTES FORMULARIO");
const QString SeccionVerVersiculo = QStringLiteral("FORMULARIO VER VERSICULO");
const QString SeccionInforme = QStringLiteral("FORMULARIO INFORME");

constexpr std::array<Entrada, CantidadMensajes> Incorporados{{
    {"SELECCIONEBIBLIAVALIDAORIGEN", "Seleccione una biblia origen válida."},
    {"SELECCIONEBIBLIAVALIDADESTINO", "Seleccione una biblia destino válida."},
    {"PASSWORDINCORRECTO", "La contraseña es incorrecta"},
    {"DEBESELECCIONARALGUNAOPCION",
     "Debe seleccionar por lo menos una opción para poder comparar las biblias."},
    {"COMPARANDOBIBLIASCANCELE", "Se están comparando biblias, por favor espere a que finalice "
                                 "el proceso o cancele el mismo."},
    {"BIBLIASIGUALES", "No hubo diferencias en la comparación."},
    {"DEBESELECCIONARLIBROS", "Debe seleccionar por lo menos un libro para comparar."},
    {"_CAPITULO_", ", capítulo: "},
    {"ERRORCOMPARARBIBLIAS", "Ocurrió un error mientras se comparaba las biblias. Error: [%s]", "s"},
    {"ESAPOCRIFA", "que contiene los apócrifos"},
    {"NOEXISTE", "no existe"},
    {"ESTADUPLUCADO", "está duplicado"},
    {"ESDISTINTO", "es distinto"},
    {"ESDISTINTOENUNPORCENTUAL", "es distinto en un"},
    {"BIBLIAORIGEN", "Comparar la Biblia"},
    {"BIBLIACOMPARAR", "Contra la Biblia"},
    {"BIBLIAORIGENDETALLE", "Comparar la Biblia [%s] %s", "ss"},
    {"BIBLIACOMPARARDETALLE", "Contra la Biblia [%s] %s", "ss"},
    {"ERRORABRIENDOBIBLIAORIGEN", "Ocurrió un error abriendo la biblia origen, por lo cual no se "
                                  "podrá realizar la comparación. Error: [%s]", "s"},
    {"ERRORABRIENDOBIBLIADESTINO", "Ocurrió un error abriendo la biblia a comparar, por lo cual "
                                   "no se podrá realizar la comparación. Error: [%s]", "s"},
    {"NOPUEDENSERLAMISMABIBLIA",
     "Ha seleccionado la misma biblia para comparar, por favor seleccione otra biblia."},
    {"ALGUNARUTAESINEXISTENTE",
     "Verifique las rutas de las biblias, alguna de las dos es inexistente. Verifique que las "
     "biblias se encuentren en las direcciones especificadas."},
    {"PORCENTAJEVALORERRONEO",
     "El valor del porcentaje es errono. Por favor coloque un valor entre 1-%d%", "d"},
    {"TITULOINFORME", "Informe de comparación de biblias e-Sword"},
    {"FECHAHORA", "Fecha y hora: %s", "s"},
    {"SECOMPAROLABIBLIA", "Se comparó la biblia: \"%s\"", "s"},
    {"CONTRALABIBLIA", "Contra la biblia: \"%s\"", "s"},
    {"SEVERIFICO_", "Se verificó: "},
    {"NELOSSIGUIENTESLIBROS", "En los siguentes libros:"},
    {"SEENCONTRO", "Se encontró:"},
    {"USUARIOCANCELOCOMPARACION",
     "El usuario canceló el porceso de comparación en el libro: %s", "s"},
    {"PROCESOCOMPARACIONTARDO", "El proceso de comparación tardó: %s", "s"},
    {"NOGUARDOINFORMECERRAR",
     "¿Desea guardar el infrome de comparación antes de cerrar la aplicación?"},
    {"NOGUARDOINFORMECOMPARAR",
     "¿Desea guardar el infrome de comparación antes de realizar la nueva comparación?"},
    {"ESTAENBLANCO", "está en blanco"},
    {"CHECKVERIFICARDISTNTOSLARGO", "Versículos que sean distintos en su largo en un %s", "s"},
    {"LABELOMAS", "% o más"},
    {"MEMORIAINSUFICIENTE", "No hay memoria suficiente para completar la operación"},
    {"MODULOCONCAMBIOSINTERMINAR",
     "El módulo \"%s\" guarda un cambio sin terminar de otro programa. Ábralo una vez en el "
     "programa que lo escribió y vuelva a intentarlo.", "s"},
    {"NOSEPUEDELEERMODULO", "El módulo \"%s\" no se puede leer: %s", "ss"},
    {"DATOENTABLA", "tabla %s, columna %s, fila %s: %s", "ssss"},
    {"THEWORDCIFRADO", "es un módulo theWord cifrado (%s), que solo theWord puede leer", "s"},
    {"THEWORDBINARIO", "no es un archivo de texto (tiene bytes nulos)"},
    {"THEWORDLINEAS",
     "tiene %d líneas de versículos y un módulo theWord %s tiene %d, seguidas solo de "
     "propiedades (clave=valor), líneas en blanco o comentarios (#)", "dsd"},
    {"THEWORDSINFORMA",
     "tiene %d líneas de versículos, que no son las de ningún módulo theWord (.ont %d, .ot %d, "
     ".nt %d) seguidas solo de propiedades (clave=valor), líneas en blanco o comentarios (#)",
     "dddd"},
    {"THEWORDCHARSET",
     "su propiedad charset=%s nombra un juego de caracteres que el programa no sabe leer", "s"},
    {"THEWORDBYTEINDEFINIDO", "tiene bytes que Windows-%d no define (charset=%s)", "ds"},
    {"NOEXISTEARCHIVO", "%s: el archivo no existe", "s"},
    {"NOESUNARCHIVO", "%s: no es un archivo", "s"},
    {"NOSEPUEDELEERCLAVE", "no se puede leer el archivo de la contraseña %s", "s"},
    {"LIBROSNOESTANENORIGEN", "La biblia origen no tiene estos libros, que no se comparan: %s", "s"},
    {"CHECKIGNORARFORMATO", "Ignorar formato del texto (códigos RTF, notas)"},
    {"TEXTOSINFORMATO", "Texto comparado sin formato (códigos RTF, notas)"},
    {"NOSEPUEDELEERIDIOMA", "%s: no se puede leer el archivo de idioma", "s"},
    {"ARCHIVOIDIOMAGRANDE", "%s: el archivo de idioma pasa de %d MB; no se lee", "sd"},
    {"PLANTILLANOENCAJA",
     "%s: [%s] %s=%s no encaja con los datos que muestra; se usa el texto incorporado", "ssss"},
    {"TEXTOSMUYLARGOS",
     "(los textos son demasiado largos para marcar sus diferencias: %d y %d caracteres)", "dd"},
    {"ARCHIVOOPCIONESGRANDE",
     "%s: el archivo de opciones pasa de %d MB; no se lee y las opciones quedan como vienen", "sd"},
    {"TEXTOTRUNCADO", "(texto truncado: %d caracteres)", "d"},
    {"LIBROSLISTAVACIA", "--libros: la lista no nombra ningún libro"},
    {"LIBROSAPOCRIFOSNODECLARADOS",
     "La biblia origen no declara los apócrifos (Apocrypha no es 1), así que estos libros suyos "
     "no se comparan: %s", "s"},
    {"FORMATOCONTRAEXTENSION",
     "%s: la extensión del archivo dice su formato, otro que el de --%s %s; quite la opción o "
     "cambie la extensión", "sss"},
    {"NOMBRENOLEGIBLE",
     "%s: el nombre tiene bytes que no son texto del sistema (UTF-8) y el programa no puede "
     "abrir ese archivo; cámbielo de nombre", "s"},
    {"INFORMESOBREBIBLIA",
     "El informe no se puede guardar en \"%s\": es una de las biblias abiertas.", "s"},
    {"OBJETONOESTABLA", "\"%s\" no es una tabla.", "s"},
    {"COLUMNAGENERADA", "\"%s\" es una columna generada, no una columna de datos.", "s"},
    {"ERRORSALIDAESTANDAR", "No se puede escribir en la salida estándar: %s", "s"},
    {"NOSEPUEDEGUARDARINFORME", "No se pudo guardar el informe en \"%s\": %s", "ss"},
    {"CARPETAINEXISTENTE", "la carpeta no existe"},
    {"DESTINOESCARPETA", "es una carpeta"},
    {"SINPERMISOESCRITURA", "no hay permiso para escribir allí"},
    {"ESCRITURAINCOMPLETA", "no se pudo escribir todo el texto; puede que el disco esté lleno"},
    {"OPCIONESGUARDADASEN", "La configuración se guardó en \"%s\".", "s"},
    {"NOSEGUARDOCONFIGURACION", "La configuración no se guardó en \"%s\": %s", "ss"},
    {"ESBIBLIAABIERTA", "es una de las biblias abiertas"},
    {"NOESARCHIVOCOMUN", "es un dispositivo o una tubería, no un archivo"},
    {"EXPORTARNOVALIDO", "--exportar: use html, csv o json, no \"%s\"", "s"},
    {"EXPORTARCONDETALLE",
     "--detalle no se combina con --exportar, que ya lleva los textos de cada hallazgo"},
    {"EXTENSIONEXPORTAR", "No se sabe en qué formato exportar \"%s\": el nombre debe terminar en "
                          ".html, .csv o .json.", "s"},
    {"GRUPOIGNORAR", "Al comparar, ignorar"},
    {"CHECKIGNORARMAYUSCULAS", "Mayúsculas y minúsculas"},
    {"CHECKIGNORARPUNTUACION", "Puntuación"},
    {"CHECKIGNORARACENTOS", "Acentos"},
    {"CHECKIGNORARTIPOGRAFIA", "Tipografía (comillas, guiones, espacios)"},
    {"CHECKDETECTARDESPLAZADOS", "Detectar versículos desplazados"},
    {"TEXTOSINMAYUSCULAS", "Texto comparado sin distinguir mayúsculas de minúsculas"},
    {"TEXTOSINPUNTUACION", "Texto comparado sin puntuación"},
    {"TEXTOSINACENTOS", "Texto comparado sin acentos"},
    {"TEXTOSINTIPOGRAFIA",
     "Texto comparado sin diferencias tipográficas (comillas, guiones, espacios)"},
    {"ESTAEN", "está en %s", "s"},
    {"ITEMMYSWORD", "MySword (.mybible)"},
    {"ITEMTHEWORD", "theWord (.ont, .ot, .nt)"},
    {"MODULOPORARCHIVO", "%s (%s)", "ss"},
    {"TITULOVENTANA", "Versículo %s", "s"},
    {"LABELBIBLIA", "[%s] %s", "ss"},
    {"BOTONANTERIOR", "Anterior"},
    {"BOTONSIGUIENTE", "Siguiente"},
    {"ENBLANCO", "(en blanco)"},
    {"NOEXISTEEN", "(no existe en %s)", "s"},
    {"BIBLIASCAMBIARON", "Una de las biblias comparadas se cerró o cambió después de la "
                         "comparación. Compare de nuevo para ver sus versículos."},
    {"COPIAR", "Copiar"},
    {"LABELBUSCAR", "Buscar:"},
    {"LABELIRA", "Ir a:"},
    {"BOTONMOSTRARTODO", "Mostrar todo"},
    {"COLUMNAHALLAZGOS", "Hallazgos"},
    {"TODOSLOSHALLAZGOS", "Todos"},
    {"PORTIPO", "Por tipo"},
    {"PORLIBRO", "Por libro"},
    {"LIBROSINEXISTENTES", "Libros que no existen"},
    {"CAPITULOSINEXISTENTES", "Capítulos que no existen"},
    {"VERSICULOSINEXISTENTES", "Versículos que no existen"},
    {"VERSICULOSDUPLICADOS", "Versículos duplicados"},
    {"VERSICULOSENBLANCO", "Versículos en blanco"},
    {"VERSICULOSDISTINTOS", "Versículos distintos"},
    {"DISTINTOSENSULARGO", "Distintos en su largo"},
    {"VERSICULOSDESPLAZADOS", "Versículos que están en otro lugar"},
    {"REFERENCIANOVALIDA", "No se reconoce la referencia \"%s\". Escríbala como en el informe, "
                           "por ejemplo Juan 3:16.", "s"},
    {"GUARDARCOMOUTF8", "El informe tiene caracteres que un archivo de texto de Windows "
                        "(Windows-1252) no puede guardar, como \"%s\".\n\n¿Desea guardarlo "
                        "como UTF-8, que los guarda todos? Si responde No, cada uno de ellos se "
                        "guardará como \"?\".", "s"},
    {"BOTONEXPORTAR", "Exportar…"},
    {"TITULOEXPORTAR", "Exportar el informe con los textos"},
    {"FILTROEXPORTAR", "Página web (*.html)|*.html|Tabla CSV (*.csv)|*.csv|Datos JSON (*.json)|*.json"},
    {"LEYENDAEXPORTAR", "Tachado: lo que solo tiene la biblia de origen de esa pasada. Subrayado: "
                        "lo que solo tiene la otra."},
}};

std::array<QString, CantidadMensajes> CrearTextos()
{
    std::array<QString, CantidadMensajes> textos;
    for (int i = 0; i < CantidadMensajes; ++i)
        textos[i] = QString::fromUtf8(Incorporados[i].Incorporado);
    return textos;
}

std::array<QString, CantidadMensajes>& Textos()
{
    static std::array<QString, CantidadMensajes> textos = CrearTextos();
    return textos;
}

int Indice(Msj mensaje) { return static_cast<int>(mensaje); }

} // namespace

const QString& Texto(Msj mensaje) { return Textos()[Indice(mensaje)]; }

void FijarTexto(Msj mensaje, const QString& texto) { Textos()[Indice(mensaje)] = texto; }

QString Clave(Msj mensaje) { return QString::fromLatin1(Incorporados[Indice(mensaje)].Clave); }

QLatin1StringView Valores(Msj mensaje)
{
    return QLatin1StringView(Incorporados[Indice(mensaje)].Valores);
}

QString Seccion(Msj mensaje)
{
    if (mensaje == Msj::CHECKVERIFICARDISTNTOSLARGO || mensaje == Msj::LABELOMAS
        || mensaje == Msj::CHECKIGNORARFORMATO
        || (Indice(mensaje) >= Indice(Msj::GRUPOIGNORAR)
            && Indice(mensaje) <= Indice(Msj::CHECKDETECTARDESPLAZADOS)))
        return SeccionComponentes;
    if (Indice(mensaje) >= Indice(Msj::COPIARLINEAS))
        return SeccionInforme;
    if (Indice(mensaje) >= Indice(Msj::TITULOVERSICULO))
        return SeccionVerVersiculo;
    return SeccionMensajes;
}

void RestaurarTextosIncorporados() { Textos() = CrearTextos(); }

} // namespace Constantes
