// A/B of the memory tricks a module's reading could use, each against its plain form, in
// turns within every iteration so that both see the machine in the same state. Each side
// starts from memory the process has given back (malloc_trim), as a fresh process does, and
// its time and minor page faults are summed apart; "proporcion" is the trick's time over the
// plain form's. Pin it to one processor (taskset -c 1).
//
// - BM_ArchivoJet: a full-size .bbl read whole into memory: plain heap memory, or memory on a
//   2 MiB boundary with transparent huge pages asked for, with or without MADV_POPULATE_WRITE
//   making it ready in one call (the argument: 0 plain against huge pages, 1 plain against
//   huge pages made ready at once).
// - BM_FilasModulo: a pair of modules' verse rows stored as a rows store does (cells and text
//   in blocks of 64 KiB): plain heap blocks, or blocks cut from chunks of the store's own, a
//   first small one from the heap and then chunks of 2 MiB with huge pages asked for.
// - BM_CopiaAscii: Latin-1 runs of verse text written as UTF-8, eight ASCII bytes at a time or
//   byte by byte.
#include "ModuloPrueba.h"
#include "ModuloSintetico.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <time.h>

namespace {

constexpr size_t PaginaGrande = size_t(2) * 1024 * 1024;

size_t Redondear(size_t tamano, size_t multiplo)
{
    return (tamano + multiplo - 1) / multiplo * multiplo;
}

// Time and minor page faults of one side, summed over the iterations.
struct TMedida {
    double Segundos = 0;
    double Fallos = 0;

    template <typename TTrabajo> void Medir(TTrabajo&& trabajo)
    {
        malloc_trim(0);
        rusage antes {};
        getrusage(RUSAGE_SELF, &antes);
        timespec inicio {};
        clock_gettime(CLOCK_MONOTONIC, &inicio);
        trabajo();
        timespec fin {};
        clock_gettime(CLOCK_MONOTONIC, &fin);
        rusage despues {};
        getrusage(RUSAGE_SELF, &despues);
        Segundos += double(fin.tv_sec - inicio.tv_sec) + double(fin.tv_nsec - inicio.tv_nsec) / 1e9;
        Fallos += double(despues.ru_minflt - antes.ru_minflt);
    }
};

void Informar(benchmark::State& estado, const TMedida& truco, const TMedida& llano)
{
    const auto iteraciones = double(estado.iterations());
    estado.counters["truco_ms"] = truco.Segundos * 1000 / iteraciones;
    estado.counters["llano_ms"] = llano.Segundos * 1000 / iteraciones;
    estado.counters["truco_fallos"] = truco.Fallos / iteraciones;
    estado.counters["llano_fallos"] = llano.Fallos / iteraciones;
    estado.counters["proporcion"] = truco.Segundos / llano.Segundos;
}

struct TEntorno {
    QTemporaryDir Carpeta;
    QString Bbl = Carpeta.filePath(QStringLiteral("completa.bbl"));
    std::vector<QByteArray> Textos; // every verse as UTF-8
    std::vector<QByteArray> Latin1; // every verse as Latin-1, as compressed Unicode holds it

    TEntorno()
    {
        const TModuloPrueba modulo = ModuloSintetico();
        EscribirBbl(Bbl, modulo);
        for (const TVersiculoPrueba& versiculo : modulo.Versiculos) {
            Textos.push_back(versiculo.Texto.toString().toUtf8());
            Latin1.push_back(versiculo.Texto.toString().toLatin1());
        }
    }
};

TEntorno& Entorno()
{
    static TEntorno entorno;
    return entorno;
}

// --- The whole file in memory ---

using TMemoria = std::unique_ptr<char, decltype(&std::free)>;

TMemoria MemoriaLlana(size_t tamano)
{
    return TMemoria(static_cast<char*>(std::malloc(tamano)), std::free);
}

TMemoria MemoriaPaginasGrandes(size_t tamano, bool prepararDeUnaVez)
{
    const size_t reservado = Redondear(tamano, PaginaGrande);
    TMemoria memoria(static_cast<char*>(std::aligned_alloc(PaginaGrande, reservado)), std::free);
    madvise(memoria.get(), reservado, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    if (prepararDeUnaVez)
        madvise(memoria.get(), Redondear(tamano, 4096), MADV_POPULATE_WRITE);
#else
    (void)prepararDeUnaVez;
#endif
    return memoria;
}

void LeerArchivo(TMemoria (*reservar)(size_t, bool), bool prepararDeUnaVez)
{
    QFile archivo(Entorno().Bbl);
    archivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    const auto tamano = size_t(archivo.size());
    TMemoria memoria = reservar(tamano, prepararDeUnaVez);
    size_t leidos = 0;
    while (leidos < tamano) {
        const qint64 parte = archivo.read(memoria.get() + leidos, qint64(tamano - leidos));
        if (parte <= 0)
            break;
        leidos += size_t(parte);
    }
    benchmark::DoNotOptimize(memoria.get());
}

void BM_ArchivoJet(benchmark::State& estado)
{
    const bool prepararDeUnaVez = estado.range(0) != 0;
    Entorno();
    TMedida truco;
    TMedida llano;
    for (auto _ : estado) {
        truco.Medir([&] { LeerArchivo(MemoriaPaginasGrandes, prepararDeUnaVez); });
        llano.Medir(
            [&] { LeerArchivo([](size_t tamano, bool) { return MemoriaLlana(tamano); }, false); });
    }
    Informar(estado, truco, llano);
}

// --- A module's rows ---

constexpr size_t TamanoBloque = 64 * 1024;
constexpr size_t BytesCelda = 16;
constexpr size_t CeldasPorFila = 4;

// Where a store's blocks come from: plain heap blocks, or its own chunks.
class TMemoriaFilas {
public:
    explicit TMemoriaFilas(bool trozos)
        : EnTrozos(trozos)
    {
    }

    char* Bloque(size_t tamano)
    {
        if (!EnTrozos) {
            Memorias.push_back(MemoriaLlana(tamano));
            return Memorias.back().get();
        }
        if (Libres < tamano) {
            Libres = Memorias.empty() ? std::max<size_t>(16 * 1024, tamano)
                                      : Redondear(tamano, PaginaGrande);
            Memorias.push_back(
                Memorias.empty() ? MemoriaLlana(Libres) : MemoriaPaginasGrandes(Libres, false));
            Libre = Memorias.back().get();
        }
        char* bloque = Libre;
        Libre += tamano;
        Libres -= tamano;
        return bloque;
    }

private:
    bool EnTrozos;
    std::vector<TMemoria> Memorias;
    char* Libre = nullptr;
    size_t Libres = 0;
};

// The rows of a pair of modules, each verse's four cells and its text, then all let go.
void LlenarFilas(bool trozos)
{
    for (int modulo = 0; modulo < 2; ++modulo) {
        TMemoriaFilas memoria(trozos);
        char* celdas = nullptr;
        size_t usadasCeldas = TamanoBloque;
        char* bytes = nullptr;
        size_t usadosBytes = TamanoBloque;
        char celda[BytesCelda * CeldasPorFila] = {};
        for (const QByteArray& texto : Entorno().Textos) {
            if (usadasCeldas + sizeof celda > TamanoBloque) {
                celdas = memoria.Bloque(TamanoBloque);
                usadasCeldas = 0;
            }
            std::memcpy(celdas + usadasCeldas, celda, sizeof celda);
            usadasCeldas += sizeof celda;
            if (usadosBytes + size_t(texto.size()) > TamanoBloque) {
                bytes = memoria.Bloque(TamanoBloque);
                usadosBytes = 0;
            }
            std::memcpy(bytes + usadosBytes, texto.constData(), size_t(texto.size()));
            usadosBytes += size_t(texto.size());
        }
        benchmark::DoNotOptimize(celdas);
    }
}

void BM_FilasModulo(benchmark::State& estado)
{
    Entorno();
    TMedida truco;
    TMedida llano;
    for (auto _ : estado) {
        truco.Medir([] { LlenarFilas(true); });
        llano.Medir([] { LlenarFilas(false); });
    }
    Informar(estado, truco, llano);
}

// --- Latin-1 runs as UTF-8 ---

char* Latin1Byte(char* p, uchar byte)
{
    if (byte < 0x80) {
        *p++ = char(byte);
    } else {
        *p++ = char(0xC0 | (byte >> 6));
        *p++ = char(0x80 | (byte & 0x3F));
    }
    return p;
}

char* CopiaDeOcho(char* p, const uchar* datos, qsizetype largo)
{
    qsizetype i = 0;
    while (i < largo) {
        quint64 ocho;
        while (i + 8 <= largo
            && (std::memcpy(&ocho, datos + i, 8), (ocho & 0x8080808080808080ULL) == 0)) {
            std::memcpy(p, datos + i, 8);
            p += 8;
            i += 8;
        }
        for (const qsizetype fin = qMin(i + 8, largo); i < fin; ++i)
            p = Latin1Byte(p, datos[i]);
    }
    return p;
}

char* CopiaLlana(char* p, const uchar* datos, qsizetype largo)
{
    for (qsizetype i = 0; i < largo; ++i)
        p = Latin1Byte(p, datos[i]);
    return p;
}

void Escribir(char* (*copiar)(char*, const uchar*, qsizetype), QByteArray& destino)
{
    for (const QByteArray& texto : Entorno().Latin1) {
        destino.resize(2 * texto.size());
        char* fin = copiar(
            destino.data(), reinterpret_cast<const uchar*>(texto.constData()), texto.size());
        benchmark::DoNotOptimize(fin);
    }
}

void BM_CopiaAscii(benchmark::State& estado)
{
    Entorno();
    TMedida truco;
    TMedida llano;
    QByteArray destino;
    destino.reserve(1 << 16);
    for (auto _ : estado) {
        truco.Medir([&] { Escribir(CopiaDeOcho, destino); });
        llano.Medir([&] { Escribir(CopiaLlana, destino); });
    }
    Informar(estado, truco, llano);
}

} // namespace

BENCHMARK(BM_ArchivoJet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_FilasModulo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_CopiaAscii)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Entorno(); // written once, before anything is timed
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
