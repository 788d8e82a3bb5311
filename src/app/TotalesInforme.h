#pragma once

#include "compare/EjecucionComparacion.h"
#include "compare/FiltroInforme.h"
#include "compare/TotalesHallazgos.h"

#include <QTreeWidget>

// The counts of a run's findings, all of them, per kind and per book, a column for each pass.
// Clicking a count (or pressing Enter on it) chooses those findings; on the first column, those
// of both passes.
class TTotalesInforme : public QTreeWidget {
    Q_OBJECT
public:
    explicit TTotalesInforme(QWidget* padre = nullptr);

    // The pass columns are headed by the abbreviation each pass's findings begin with; the
    // second shows only after a run in both directions.
    void Mostrar(const TResultadoComparacion& resultado);
    // The catalogue's texts, once the language file has replaced them.
    void FijarTextos();

signals:
    // Which findings to show; the filter's text stays the caller's.
    void FiltroElegido(const TFiltroInforme& filtro);

private:
    void Elegir(QTreeWidgetItem* fila, int columna);
    QTreeWidgetItem* Grupo(const QString& titulo);
    // A row of counts under `grupo`, or at the top without one.
    void AgregarFila(QTreeWidgetItem* grupo, const QString& nombre,
        const TTotalesHallazgos::TPorPasada& cuenta, const TFiltroInforme& filtro);
};
