#pragma once

#include "modules/FilasModulo.h"

#include <QString>

#include <optional>

// A field value where it lies: its cell and, for a text or blob, its bytes in the rows' byte
// store. Cheap to make and copy; valid while the rows it was read from live.
class TDato {
public:
    TDato(const TCelda& celda, const char* bytes, bool utf16)
        : Celda(celda)
        , Bytes(bytes)
        , Utf16(utf16)
    {
    }

    TTipoDato Tipo() const { return Celda.Tipo; }
    bool EsNulo() const { return Celda.Tipo == TTipoDato::Nulo; }
    QString ComoTexto() const;
    // Raises the error of ComoTexto() when it would raise one, without building the text.
    void ComprobarTexto() const
    {
        if (Celda.Tipo == TTipoDato::Nulo || Celda.Tipo == TTipoDato::Blob)
            NoConvertible("String");
    }
    qint32 ComoEntero() const;
    // The number ComoEntero() gives, or nothing where it would raise its error.
    std::optional<qint32> EnteroConvertible() const;
    bool ComoBooleano() const;
    // ComoTexto().isEmpty(), without building the text.
    bool TextoVacio() const;
    // ComoTexto() == otro.ComoTexto(), except that where either text is not valid UTF-8 as
    // stored, different bytes are different texts: two malformed sequences both decode to
    // U+FFFD, and that must not hide a difference.
    bool MismoTexto(const TDato& otro) const;
    // The characters (code points) of ComoTexto(), counted without building it.
    qint64 CantidadCaracteres() const;
    // The bytes of a text stored as UTF-8, for readers that need not decode it; nothing for
    // UTF-16 text or any other value.
    std::optional<QByteArrayView> TextoUtf8() const;

private:
    QByteArrayView BytesTexto() const { return QByteArrayView(Bytes, Celda.Largo); }
    [[noreturn]] void NoConvertible(const char* destino) const;

    TCelda Celda;
    const char* Bytes; // a text's or blob's first byte; null for other cells
    bool Utf16;
};

// A value as a message shows it: NULL, a number, or a text in quotes, shortened.
QString DatoEnMensaje(const TDato& dato);

// The characters (code points) of a text: a surrogate pair is one character.
qint64 CantidadCaracteres(QStringView texto);

// The value of a field of a query's rows.
TDato DatoDeFilas(const TFilasModulo& filas, qsizetype fila, int columna);
