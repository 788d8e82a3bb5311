#pragma once

#include <QByteArrayView>
#include <QString>

// Text and memo values as Jet stores them, decoded into `destino`, reusing its room. The result
// is never a null QString, so an empty value stays apart from NULL.
void DecodificarTextoJet(
    QByteArrayView bytes, int version, quint16 paginaCodigos, QString& destino);

// Jet 3 keeps 8-bit text in the database's code page (Windows-1252 when it names none we know).
QString DecodificarPaginaCodigos(QByteArrayView bytes, quint16 paginaCodigos);
