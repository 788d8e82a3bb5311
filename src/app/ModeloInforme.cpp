#include "app/ModeloInforme.h"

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
    return padre.isValid() ? 0 : Mostradas;
}

QVariant TModeloInforme::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= Mostradas)
        return {};
    const QStringView linea = Lineas.Linea(indice.row());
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
    endResetModel();
}
