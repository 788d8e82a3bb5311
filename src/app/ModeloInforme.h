#pragma once

#include "compare/LineasInforme.h"

#include <QAbstractListModel>

// The report as its list shows it: one row for each line the report holds, taken in as the
// window shows them. The lines stay where the run wrote them; a row only points to its line.
class TModeloInforme : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TModeloInforme(const TLineasInforme& lineas, QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = {}) const override;
    // The line as shown, its line breaks as blanks; the line as it stands for LineaRol.
    QVariant data(const QModelIndex& indice, int rol) const override;
    static constexpr int LineaRol = Qt::UserRole;

    // Rows for the lines added since the last call.
    void MostrarNuevas();
    // Before the report's lines are cleared.
    void Vaciar();

private:
    const TLineasInforme& Lineas;
    int Mostradas = 0;
};
