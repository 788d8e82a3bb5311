// The floor of a comparison: the tightest walk written straight on the SQLite C API. Both
// e-Sword 9 modules are read once, side by side in verse order, and merged; what a run in
// both directions counts is counted on the way: verses missing on either side, duplicated,
// blank and differing in text (bytes). Prints the counts.
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

struct TLado {
    sqlite3* Base = nullptr;
    sqlite3_stmt* Versiculos = nullptr;
    bool Fin = false;
    long long Clave = 0;
    const unsigned char* Texto = nullptr;
    int Largo = 0;

    bool Abrir(const char* ruta)
    {
        if (sqlite3_open_v2(ruta, &Base, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return false;
        if (sqlite3_prepare_v2(Base,
                "SELECT Book, Chapter, Verse, Scripture FROM Bible ORDER BY Book, Chapter, Verse",
                -1, &Versiculos, nullptr)
            != SQLITE_OK)
            return false;
        Avanzar();
        return true;
    }
    void Avanzar()
    {
        Fin = sqlite3_step(Versiculos) != SQLITE_ROW;
        if (Fin)
            return;
        Clave = (sqlite3_column_int64(Versiculos, 0) << 42) | (sqlite3_column_int64(Versiculos, 1) << 21)
            | sqlite3_column_int64(Versiculos, 2);
        Texto = sqlite3_column_text(Versiculos, 3);
        Largo = sqlite3_column_bytes(Versiculos, 3);
    }
    ~TLado()
    {
        sqlite3_finalize(Versiculos);
        sqlite3_close(Base);
    }
};

struct TCuentas {
    long Faltan = 0;
    long Duplicados = 0;
    long EnBlanco = 0;
    long Distintos = 0;
};

// The rows of one key on one side: how many, and the first one's text (the one a locate finds).
struct TGrupo {
    long Filas = 0;
    std::size_t Largo = 0;
    unsigned char* Texto = nullptr;
    std::size_t Capacidad = 0;
};

// Reads the rows of `lado` that share its current key; keeps the first text and compares
// every other row's text with `otro`'s first (the other direction's content check).
void LeerGrupo(TLado& lado, long long clave, TGrupo& grupo)
{
    grupo.Filas = 0;
    while (!lado.Fin && lado.Clave == clave) {
        if (grupo.Filas == 0) {
            if (static_cast<std::size_t>(lado.Largo) > grupo.Capacidad) {
                delete[] grupo.Texto;
                grupo.Capacidad = static_cast<std::size_t>(lado.Largo) * 2;
                grupo.Texto = new unsigned char[grupo.Capacidad];
            }
            grupo.Largo = static_cast<std::size_t>(lado.Largo);
            if (lado.Largo > 0)
                std::memcpy(grupo.Texto, lado.Texto, grupo.Largo);
        }
        ++grupo.Filas;
        lado.Avanzar();
    }
}

bool MismoTexto(const TGrupo& a, const TGrupo& b)
{
    return a.Largo == b.Largo && (a.Largo == 0 || std::memcmp(a.Texto, b.Texto, a.Largo) == 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s ORIGEN.bblx COMPARAR.bblx\n", argv[0]);
        return 2;
    }
    TLado origen;
    TLado comparar;
    if (!origen.Abrir(argv[1]) || !comparar.Abrir(argv[2])) {
        std::fprintf(stderr, "no se pudo abrir\n");
        return 2;
    }
    TCuentas ida; // origin rows against the compared module
    TCuentas vuelta; // the other way
    TGrupo a;
    TGrupo b;
    while (!origen.Fin || !comparar.Fin) {
        const long long clave = comparar.Fin || (!origen.Fin && origen.Clave < comparar.Clave)
            ? origen.Clave
            : comparar.Clave;
        LeerGrupo(origen, clave, a);
        LeerGrupo(comparar, clave, b);
        if (b.Filas == 0) {
            ida.Faltan += a.Filas;
            continue;
        }
        if (a.Filas == 0) {
            vuelta.Faltan += b.Filas;
            continue;
        }
        if (b.Filas > 1)
            ida.Duplicados += a.Filas;
        if (a.Filas > 1)
            vuelta.Duplicados += b.Filas;
        if (b.Largo == 0)
            ida.EnBlanco += a.Filas;
        if (a.Largo == 0)
            vuelta.EnBlanco += b.Filas;
        if (!MismoTexto(a, b)) {
            ida.Distintos += a.Filas;
            vuelta.Distintos += b.Filas;
        }
    }
    delete[] a.Texto;
    delete[] b.Texto;
    for (const TCuentas* c : { &ida, &vuelta })
        std::printf("faltan %ld duplicados %ld en blanco %ld distintos %ld\n", c->Faltan,
            c->Duplicados, c->EnBlanco, c->Distintos);
    return 0;
}
