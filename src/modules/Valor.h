#pragma once

#include "modules/FilasConsulta.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <optional>

// Holds one field value and converts it to text, integer or Boolean.
class TValor {
public:
    void Fijar(const QVariant& dato);
    // A cell of a query's rows; `bloque` is the block of the query's byte store it points at.
    void Fijar(const TCelda& celda, const TBloqueMemoria& bloque, bool utf16);

    bool EsNulo() const { return Celda.Tipo == TTipoDato::Nulo; }
    QString ComoTexto() const;
    qint32 ComoEntero() const;
    bool ComoBooleano() const;
    // ComoTexto().isEmpty(), without building the text.
    bool TextoVacio() const;
    // ComoTexto() == otro.ComoTexto(); the texts are only built when their bytes differ.
    bool MismoTexto(const TValor& otro) const;
    // The bytes of a text stored as UTF-8, for readers that need not decode it; nothing for
    // UTF-16 text or any other value.
    std::optional<QByteArrayView> TextoUtf8() const;

private:
    QByteArrayView BytesTexto() const;
    [[noreturn]] void NoConvertible(const char* destino) const;

    TCelda Celda { TTipoDato::Texto, 0, {} };
    TBloqueMemoria Bloque; // shared with the query it came from
    bool Utf16 = false;
};
