#include "app/ModeloInforme.h"

#include <algorithm>

namespace {

// A row is one line high: a break inside a report line is shown as a blank.
QString EnUnaLinea(QStringView linea)
{
    QString texto = linea.toString();
    for (QChar& caracter : texto) {
        if (caracter == u'\n' || caracter == u'\r' || caracter == QChar::ParagraphSeparator
            || caracter == QChar::LineSeparator)
            caracter = u' ';
    }
    return texto;
}

} // namespace

TModeloInforme::TModeloInforme(const TLineasInforme& lineas, QObject* padre)
    : QAbstractListModel(padre)
    , Lineas(lineas)
{
}

int TModeloInforme::rowCount(const QModelIndex& padre) const
{
    if (padre.isValid())
        return 0;
    return Filtradas ? static_cast<int>(Filtradas->size()) : Mostradas;
}

QVariant TModeloInforme::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    const QStringView linea = Lineas.Linea(LineaDeFila(indice.row()));
    switch (rol) {
    case Qt::DisplayRole:
        return EnUnaLinea(linea);
    case LineaRol:
        return linea.toString();
    default:
        return {};
    }
}

void TModeloInforme::MostrarNuevas()
{
    const int cantidad = static_cast<int>(Lineas.Cantidad());
    if (Filtradas) {
        beginResetModel();
        Filtradas.reset();
        Mostradas = cantidad;
        endResetModel();
        return;
    }
    if (cantidad <= Mostradas)
        return;
    beginInsertRows({}, Mostradas, cantidad - 1);
    Mostradas = cantidad;
    endInsertRows();
}

void TModeloInforme::Vaciar()
{
    beginResetModel();
    Mostradas = 0;
    Filtradas.reset();
    endResetModel();
}

void TModeloInforme::Filtrar(std::optional<QVector<qsizetype>> lineas)
{
    beginResetModel();
    Filtradas = std::move(lineas);
    endResetModel();
}

qsizetype TModeloInforme::LineaDeFila(int fila) const
{
    return Filtradas ? Filtradas->at(fila) : fila;
}

int TModeloInforme::FilaDeLinea(qsizetype linea) const
{
    if (!Filtradas)
        return linea < Mostradas ? static_cast<int>(linea) : -1;
    const auto lugar = std::lower_bound(Filtradas->cbegin(), Filtradas->cend(), linea);
    return lugar != Filtradas->cend() && *lugar == linea
        ? static_cast<int>(lugar - Filtradas->cbegin())
        : -1;
}
