#pragma once

#include "compare/Hallazgos.h"
#include "compare/TextoComparado.h"
#include "modules/VersiculosGrupo.h"

#include <QVector>

#include <functional>
#include <optional>
#include <vector>

// Holds the findings of one chapter back until the chapter is done; then each verse that is
// missing or differs is looked for, by its text as compared, among the other module's verses
// of the same book. A verse found at another place, which in the walked module holds another
// text or nothing, is told where it stands instead: one finding for each run of consecutive
// verses that stands as a run there. The other findings are written as they were found.
//
// A chapter the other module lacks has one finding; its verses are looked for too. When all
// of them stand elsewhere the runs replace it; otherwise it stays, followed by the runs.
class TVersiculosDesplazados {
public:
    using TEscribir = std::function<void(const THallazgo&)>;

    TVersiculosDesplazados(const TTextoComparado& textos, TEscribir escribir);

    // The open group's verses: `origen` walked, `comparar` searched. Both are read through
    // copies of their own, so the walk's place is never moved.
    void AbrirGrupo(const TVersiculosGrupo& origen, const TVersiculosGrupo& comparar);
    // A finding of another chapter writes the held ones first.
    void Agregar(const THallazgo& hallazgo);
    void TerminarCapitulo();
    // Writes the held findings as they were found, when the run cannot go on.
    void EscribirRetenidos();

private:
    struct TLugar {
        int Capitulo = 0;
        int Versiculo = 0;
        bool operator==(const TLugar&) const = default;
    };
    using TDestinos = QVector<std::optional<TLugar>>;
    struct TEntrada {
        size_t Huella = 0;
        TLugar Lugar;
    };

    void EscribirCapitulo(const QVector<THallazgo>& hallazgos);
    // One finding for each run of consecutive verses found elsewhere whose places follow
    // each other there; `base` gives the book, chapter and pass.
    static QVector<THallazgo> Corridas(
        const THallazgo& base, const QVector<int>& versiculos, const TDestinos& destinos);
    TDestinos Destinos(int libro, int capitulo, const QVector<int>& versiculos);
    std::optional<TLugar> Destino(
        int libro, const TLugar& lugar, const std::optional<TLugar>& preferido);
    bool EnSuLugar(int libro, const TLugar& lugar, const TDato& texto);
    QVector<int> VersiculosCapitulo(int libro, int capitulo);
    // Where the other module's verses of the book hold a text of that print, in book order.
    QVector<TLugar> Lugares(int libro, size_t huella);

    const TTextoComparado& Textos;
    TEscribir Escribir;
    std::optional<TVersiculosGrupo> Origen;
    std::optional<TVersiculosGrupo> Comparar;
    QVector<THallazgo> Retenidos;
    // The other module's verses of one book, by the print of their text and then in book order.
    int LibroIndexado = 0;
    std::vector<TEntrada> Indice;
};
