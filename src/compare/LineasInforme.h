#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The lines of a report, kept as one text and where each line starts: a long report costs
// about its characters, not a string and an allocation for every line.
class TLineasInforme {
public:
    void Agregar(QStringView linea)
    {
        Inicios.push_back(Texto.size());
        Texto.append(linea);
    }
    void Vaciar()
    {
        Texto.clear();
        Inicios.clear();
    }

    qsizetype Cantidad() const { return static_cast<qsizetype>(Inicios.size()); }
    bool Vacias() const { return Inicios.empty(); }
    // `indice` from 0 to Cantidad() - 1; the view lasts until the next change.
    QStringView Linea(qsizetype indice) const
    {
        const qsizetype inicio = Inicios[static_cast<size_t>(indice)];
        const qsizetype fin = indice + 1 < Cantidad() ? Inicios[static_cast<size_t>(indice + 1)]
                                                      : Texto.size();
        return QStringView(Texto).mid(inicio, fin - inicio);
    }

private:
    QString Texto;
    std::vector<qsizetype> Inicios;
};
