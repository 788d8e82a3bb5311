#pragma once

#include "compare/Hallazgos.h"
#include "compare/LineasInforme.h"

#include <QString>
#include <QVector>

#include <optional>

// Which lines of a report to show: every line, or only findings (of one kind, of one book, of
// one pass), and of those the lines that hold a text. The report itself is never changed.
struct TFiltroInforme {
    bool SoloHallazgos = false;
    std::optional<TTipoHallazgo> Tipo;
    int Libro = 0; // 0: any book
    int Pasada = -1; // 0 the first pass, 1 the reverse one, -1 both
    QString Texto; // letter case aside; empty: any line

    bool Activo() const { return SoloHallazgos || !Texto.isEmpty(); }
};

// The report lines the filter lets through, in report order; `hallazgos` in report order.
QVector<qsizetype> LineasFiltradas(const TLineasInforme& lineas,
    const QVector<THallazgo>& hallazgos, const TFiltroInforme& filtro);
