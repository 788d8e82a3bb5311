#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text and memo values as Jet stores them, decoded into `destino`, reusing its room. The result
// is never a null QString, so an empty value stays apart from NULL.
void DecodificarTextoJet(
    QByteArrayView bytes, int version, quint16 paginaCodigos, QString& destino);

// The same text as UTF-8, decoded straight from Jet 4's bytes. A lone surrogate keeps bytes of
// its own (its three-byte form, not valid UTF-8), so that texts that differ only there still
// differ when compared on their bytes.
void DecodificarTextoJetUtf8(
    QByteArrayView bytes, int version, quint16 paginaCodigos, QByteArray& destino);

// Any text as UTF-8 in `destino`, a lone surrogate as DecodificarTextoJetUtf8 writes it.
void CodificarUtf8(QStringView texto, QByteArray& destino);

// Jet 3 keeps 8-bit text in the database's code page (Windows-1252 when it names none we know).
QString DecodificarPaginaCodigos(QByteArrayView bytes, quint16 paginaCodigos);
