#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text and memo values as Jet stores them, as UTF-8 in `destino`, reusing its room; Jet 4's
// bytes are decoded straight to it. A lone surrogate keeps bytes of its own (its three-byte
// form, not valid UTF-8), so that texts that differ only there still differ when compared on
// their bytes.
void DecodificarTextoJetUtf8(
    QByteArrayView bytes, int version, quint16 paginaCodigos, QByteArray& destino);

// Any text as UTF-8 in `destino`, a lone surrogate as DecodificarTextoJetUtf8 writes it.
void CodificarUtf8(QStringView texto, QByteArray& destino);

// Jet 3 keeps 8-bit text in the database's code page (Windows-1252 when it names none we know).
QString DecodificarPaginaCodigos(QByteArrayView bytes, quint16 paginaCodigos);
