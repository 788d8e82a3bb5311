#pragma once

#include "modules/FilasConsulta.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>
#include <utility>
#include <vector>

// Finds the first row, in query order, whose key fields equal the values sought. Keys of up
// to three whole numbers from 0 to 2^21 - 1 (book, chapter, verse) pack into one number;
// any other key is compared as text, values of different kinds never being equal.
class TIndiceLocalizar {
public:
    // `filas` must outlive the index.
    TIndiceLocalizar(const TFilasConsulta& filas, QVector<int> columnas);

    std::optional<qsizetype> Buscar(const QVariant* valores, qsizetype cantidad) const;

private:
    std::optional<quint64> ClaveEntera(qsizetype fila) const;
    QString ClaveTexto(qsizetype fila) const;
    std::optional<qsizetype> BuscarEntera(quint64 clave) const;
    std::optional<qsizetype> BuscarEnFilas(quint64 clave) const;
    void Construir();

    const TFilasConsulta& Filas;
    QVector<int> Columnas;
    qsizetype Cantidad;
    // Every row has an integer key and no key is smaller than the one before: the rows are
    // their own index and nothing more is kept (the usual case: verses in key order).
    bool FilasEnOrden = false;
    std::vector<std::pair<quint64, qsizetype>> PorEnteros; // first rows, ascending by key
    QHash<QString, qsizetype> PorTexto;
};
