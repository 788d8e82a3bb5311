#pragma once

#include <QString>
#include <QVariantList>
#include <QVector>

// A small Jet 4 (Access 2000) writer for test fixtures. It writes just what libmdb reads: page
// 0, the catalog MSysObjects, one definition page per table, data pages, long-value pages for
// memos and one page of page-usage maps. No indexes, no page 1 map, so Access itself would
// not open the result.

struct TColumnaEscritorJet4 {
    QString Nombre;
    int Tipo = 0; // TTipoColumnaJet: Booleano, Byte, Entero, Largo, Texto, Memo or Ole
};

struct TTablaEscritorJet4 {
    QString Nombre;
    QVector<TColumnaEscritorJet4> Columnas;
    QVector<QVariantList> Filas; // an invalid QVariant is NULL (a Boolean cannot be: false)
};

struct TOpcionesEscritorJet4 {
    QString Password; // at most 20 characters; empty: none
    quint32 ClaveBaseDatos = 0; // non-zero: every page after page 0 is RC4-encoded
    double FechaCreacion = 44568.5; // days since 1899-12-30; masks the password
};

void EscribirJet4(const QString& ruta, const QVector<TTablaEscritorJet4>& tablas,
    const TOpcionesEscritorJet4& opciones = {});
