#pragma once

#include "compare/Hallazgos.h"

#include <QString>
#include <QVector>

#include <array>
#include <map>

constexpr int CantidadTiposHallazgo = 8;

// The pass a finding was written in: 0 the first, 1 the reverse one.
inline int PasadaDe(const THallazgo& hallazgo) { return hallazgo.Inverso ? 1 : 0; }

// How many findings a run wrote, each pass apart: all of them, per kind and per book.
struct TTotalesHallazgos {
    using TPorPasada = std::array<int, 2>;
    TPorPasada Todos {};
    std::array<TPorPasada, CantidadTiposHallazgo> PorTipo {};
    std::map<int, TPorPasada> PorLibro; // by book number, as the walk goes
};

TTotalesHallazgos ContarHallazgos(const QVector<THallazgo>& hallazgos);

// What a kind of finding is called where findings are counted, from the message catalogue.
const QString& NombreTipoHallazgo(TTipoHallazgo tipo);
