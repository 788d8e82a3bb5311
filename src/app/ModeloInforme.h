#pragma once

#include "compare/LineasInforme.h"

#include <QAbstractListModel>
#include <QVector>

#include <optional>

// The report as its list shows it: one row for each line the report holds, taken in as the
// window shows them, or for the lines a filter lets through. The lines stay where the run wrote
// them; a row only points to its line.
class TModeloInforme : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TModeloInforme(const TLineasInforme& lineas, QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = {}) const override;
    // The line as shown, its line breaks as blanks; the line as it stands for LineaRol.
    QVariant data(const QModelIndex& indice, int rol) const override;
    static constexpr int LineaRol = Qt::UserRole;

    // Rows for the lines added since the last call; a filter goes.
    void MostrarNuevas();
    // Before the report's lines are cleared.
    void Vaciar();
    // Only the lines given, in report order; none given shows every line again.
    void Filtrar(std::optional<QVector<qsizetype>> lineas);

    qsizetype LineaDeFila(int fila) const;
    // The row that shows the line; -1 when the filter hides it.
    int FilaDeLinea(qsizetype linea) const;

private:
    const TLineasInforme& Lineas;
    int Mostradas = 0;
    std::optional<QVector<qsizetype>> Filtradas;
};
