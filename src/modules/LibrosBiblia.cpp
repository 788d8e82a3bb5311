#include "modules/LibrosBiblia.h"

#include "texts/ArchivoIni.h"

#include <array>

namespace {

struct FilaIncorporada {
    int Numero;
    int OrdenCanonicos; // 0: the book is only in the catalogue with the apocrypha
    int OrdenConApocrifos;
    const char* Testamento;
    const char* Nombre; // UTF-8
    const char* Abreviatura;
    const char* Clave;
};

constexpr std::array<FilaIncorporada, CantidadLibrosConApocrifos> Filas{{
    { 1,  1,  1, "A", "Génesis", "Gen", "GENESIS"},
    { 2,  2,  2, "A", "Éxodo", "Exo", "EXODO"},
    { 3,  3,  3, "A", "Levítico", "Lev", "LEVITICO"},
    { 4,  4,  4, "A", "Números", "Num", "NUMEROS"},
    { 5,  5,  5, "A", "Deuteronomio", "Deu", "DEUTERONOMIO"},
    { 6,  6,  6, "A", "Josué", "Jos", "JOSUE"},
    { 7,  7,  7, "A", "Jueces", "Jue", "JUECES"},
    { 8,  8,  8, "A", "Rut", "Rut", "RUT"},
    { 9,  9,  9, "A", "1 Samuel", "1Sa", "1SAMUEL"},
    {10, 10, 10, "A", "2 Samuel", "2Sa", "2SAMUEL"},
    {11, 11, 11, "A", "1 Reyes", "1Re", "1REYES"},
    {12, 12, 12, "A", "2 Reyes", "2Re", "2REYES"},
    {13, 13, 13, "A", "1 Crónicas", "1Cr", "1CRONICAS"},
    {14, 14, 14, "A", "2 Crónicas", "2Cr", "2CRONICAS"},
    {15, 15, 15, "A", "Esdras", "Esd", "ESDRAS"},
    {16, 16, 16, "A", "Nehemías", "Neh", "NEHEMIAS"},
    {17, 17, 21, "A", "Ester", "Est", "ESTER"},
    {18, 18, 26, "A", "Job", "Job", "JOB"},
    {19, 19, 27, "A", "Salmos", "Sal", "SALMOS"},
    {20, 20, 29, "A", "Proverbios", "Pro", "PROVERBIOS"},
    {21, 21, 30, "A", "Eclesiastés", "Ecl", "ECLESIASTES"},
    {22, 22, 31, "A", "Cantares", "Can", "CANTARES"},
    {23, 23, 34, "A", "Isaías", "Isa", "ISAIAS"},
    {24, 24, 35, "A", "Jeremías", "Jer", "JEREMIAS"},
    {25, 25, 36, "A", "Lamentaciones", "Lam", "LAMENTACIONES"},
    {26, 26, 38, "A", "Ezequiel", "Eze", "EZEQUIEL"},
    {27, 27, 39, "A", "Daniel", "Dan", "DANIEL"},
    {28, 28, 40, "A", "Oseas", "Ose", "OSEAS"},
    {29, 29, 41, "A", "Joel", "Joe", "JOEL"},
    {30, 30, 42, "A", "Amós", "Amo", "AMOS"},
    {31, 31, 43, "A", "Abdías", "Abd", "ABDIAS"},
    {32, 32, 44, "A", "Jonás", "Jon", "JONAS"},
    {33, 33, 45, "A", "Miqueas", "Miq", "MIQUEAS"},
    {34, 34, 46, "A", "Nahum", "Nah", "NAHUM"},
    {35, 35, 47, "A", "Habacuc", "Hab", "HABACUC"},
    {36, 36, 48, "A", "Sofonías", "Sof", "SOFONIAS"},
    {37, 37, 49, "A", "Hageo", "Hag", "AGEO"},
    {38, 38, 50, "A", "Zacarías", "Zac", "ZACARIAS"},
    {39, 39, 51, "A", "Malaquías", "Mal", "MALAQUIAS"},
    {40, 40, 52, "N", "Mateo", "Mat", "MATEO"},
    {41, 41, 53, "N", "Marcos", "Mar", "MARCOS"},
    {42, 42, 54, "N", "Lucas", "Luc", "LUCAS"},
    {43, 43, 55, "N", "Juan", "Jua", "JUAN"},
    {44, 44, 56, "N", "Hechos", "Hch", "HECHOS"},
    {45, 45, 57, "N", "Romanos", "Rom", "ROMANOS"},
    {46, 46, 58, "N", "1 Corintios", "1Co", "1CORINTIOS"},
    {47, 47, 59, "N", "2 Corintios", "2Co", "2CORINTIOS"},
    {48, 48, 60, "N", "Gálatas", "Gal", "GALATAS"},
    {49, 49, 61, "N", "Efesios", "Efe", "EFESIOS"},
    {50, 50, 62, "N", "Filipenses", "Flp", "FILIPENSES"},
    {51, 51, 63, "N", "Colosenses", "Col", "COLOSENSES"},
    {52, 52, 64, "N", "1 Tesalonicenses", "1Te", "1TESALONICENSES"},
    {53, 53, 65, "N", "2 Tesalonicenses", "2Te", "2TESALONICENSES"},
    {54, 54, 66, "N", "1 Timoteo", "1Ti", "1TIMOTEO"},
    {55, 55, 67, "N", "2 Timoteo", "2Ti", "2TIMOTEO"},
    {56, 56, 68, "N", "Tito", "Tit", "TITO"},
    {57, 57, 69, "N", "Filemón", "Flm", "FILEMON"},
    {58, 58, 70, "N", "Hebreos", "Heb", "HEBREOS"},
    {59, 59, 71, "N", "Santiago", "Stg", "SANTIAGO"},
    {60, 60, 72, "N", "1 Pedro", "1Pe", "1PEDRO"},
    {61, 61, 73, "N", "2 Pedro", "2Pe", "2PEDRO"},
    {62, 62, 74, "N", "1 Juan", "1Ju", "1JUAN"},
    {63, 63, 75, "N", "2 Juan", "2Ju", "2JUAN"},
    {64, 64, 76, "N", "3 Juan", "3Ju", "3JUAN"},
    {65, 65, 77, "N", "Judas", "Jud", "JUDAS"},
    {66, 66, 78, "N", "Apocalipsis", "Apo", "APOCALIPSIS"},
    {67,  0, 19, "A", "Tobías", "Tob", "TOBIAS"},
    {68,  0, 20, "A", "Judit", "Jdt", "JUDIT"},
    {69,  0, 32, "A", "Sabidurías", "Sab", "SABIDURIA"},
    {70,  0, 33, "A", "Sirac", "Sir", "ECLESIASTICO"},
    {71,  0, 37, "A", "Baruc", "Bar", "BARUC"},
    {72,  0, 22, "A", "1 Macabeos", "1Ma", "1MACABEOS"},
    {73,  0, 23, "A", "2 Macabeos", "2Ma", "2MACABEOS"},
    {74,  0, 17, "A", "1 Esdras", "1Es", "1ESDRAS"},
    {75,  0, 18, "A", "2 Esdras", "2Es", "2ESDRAS"},
    {76,  0, 24, "A", "3 Macabeos", "3Ma", "3MACABEOS"},
    {77,  0, 25, "A", "4 Macabeos", "4Ma", "4MACABEOS"},
    {78,  0, 28, "A", "Oración de Manasés", "Man", "ORACIONDEMANASES"},
}};

TCatalogoLibros Construir(bool conApocrifos)
{
    TCatalogoLibros catalogo;
    const int cantidad = conApocrifos ? CantidadLibrosConApocrifos : CantidadLibrosCanonicos;
    catalogo.reserve(cantidad);
    for (int i = 0; i < cantidad; ++i) {
        const FilaIncorporada& f = Filas[i];
        TDatosLibro libro{static_cast<quint8>(conApocrifos ? f.OrdenConApocrifos : f.OrdenCanonicos),
                          QString::fromLatin1(f.Testamento), QString::fromUtf8(f.Nombre),
                          QString::fromLatin1(f.Abreviatura), QString::fromLatin1(f.Clave)};
        catalogo.append(libro);
    }
    // The one row whose short name differs between the two catalogues.
    if (conApocrifos)
        catalogo[22 - 1].Abreviatura = QStringLiteral("Cnt");
    return catalogo;
}

} // namespace

TCatalogoLibros& LibrosCanonicos()
{
    static TCatalogoLibros catalogo = Construir(false);
    return catalogo;
}

TCatalogoLibros& LibrosConApocrifos()
{
    static TCatalogoLibros catalogo = Construir(true);
    return catalogo;
}

const TCatalogoLibros& Catalogo(bool conApocrifos)
{
    return conApocrifos ? LibrosConApocrifos() : LibrosCanonicos();
}

const TDatosLibro& DatosLibro(const TCatalogoLibros& catalogo, int libro)
{
    return catalogo.at(libro - 1);
}

int PosicionPorOrden(const TCatalogoLibros& catalogo, quint8 orden)
{
    int posicion = 0;
    for (int i = 0; i < catalogo.size(); ++i) {
        if (catalogo.at(i).Orden == orden)
            posicion = i + 1;
    }
    return posicion;
}

void FijarNombreLibro(TDatosLibro& libro, const QString& nombre)
{
    libro.Nombre = nombre.left(LargoMaximoNombreLibro);
}

void RestaurarNombresLibros()
{
    LibrosCanonicos() = Construir(false);
    LibrosConApocrifos() = Construir(true);
}

void CargarNombresLibros(const TArchivoIni& archivo)
{
    const QString seccion = QStringLiteral("NOMBRES LIBROS");
    for (TCatalogoLibros* catalogo : {&LibrosCanonicos(), &LibrosConApocrifos()}) {
        for (TDatosLibro& libro : *catalogo)
            FijarNombreLibro(libro, archivo.LeerTexto(seccion, libro.Clave, libro.Nombre));
    }
}
