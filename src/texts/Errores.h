#pragma once

#include <QString>

#include <exception>

// Every failure of the core travels as one of these, carrying the text the user sees.
class ErrorQuelvaro : public std::exception {
public:
    explicit ErrorQuelvaro(QString mensaje)
        : Mensaje(std::move(mensaje))
        , Utf8(Mensaje.toUtf8())
    {
    }
    const QString& mensaje() const noexcept { return Mensaje; }
    const char* what() const noexcept override { return Utf8.constData(); }

private:
    QString Mensaje;
    QByteArray Utf8;
};

// A database layer failure; the message is the database's own.
class ErrorBaseDatos : public ErrorQuelvaro {
public:
    using ErrorQuelvaro::ErrorQuelvaro;
};

// The Jet database password is missing or wrong: drives the password retry.
class ErrorPassword : public ErrorBaseDatos {
public:
    using ErrorBaseDatos::ErrorBaseDatos;
};

// A value that cannot be converted to the asked type (a NULL read as text, say).
class ErrorConversion : public ErrorQuelvaro {
public:
    using ErrorQuelvaro::ErrorQuelvaro;
};

// A template whose placeholders do not fit its arguments.
class ErrorFormato : public ErrorQuelvaro {
public:
    using ErrorQuelvaro::ErrorQuelvaro;
};

// The text shown for any failure: the message of an ErrorQuelvaro, the catalogue's text when
// memory ran out, the UTF-8 text of any other exception.
QString MensajeDeExcepcion(const std::exception& error);
