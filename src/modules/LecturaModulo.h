#pragma once

#include "modules/LectorModulo.h"
#include "texts/Errores.h"

#include <QString>

#include <functional>
#include <initializer_list>

// A failure to read a module: its message names the module's file and gives the reason.
class ErrorLecturaModulo : public ErrorQuelvaro {
public:
    ErrorLecturaModulo(const QString& ruta, const QString& razon);
};

// The reason why a value of a module cannot be read, with where it lies.
QString RazonDato(
    const QString& tabla, const QString& columna, const QString& fila, const QString& razon);

// A row named by some of its columns with their values as stored: "(Book 1, Chapter NULL)".
QString FilaEnMensaje(
    const TFilasModulo& filas, qsizetype fila, std::initializer_list<int> columnas);

// Runs `leer`, which reads the module at `ruta`; what fails in it comes out naming the module.
template <typename TLeer> decltype(auto) LeerModulo(const QString& ruta, TLeer&& leer)
{
    try {
        return leer();
    } catch (const ErrorLecturaModulo&) {
        throw;
    } catch (const ErrorQuelvaro& error) {
        throw ErrorLecturaModulo(ruta, error.mensaje());
    }
}

// The field `campo` of the Details row in use (the first) of the module at `ruta`, converted
// by `conversion`, a member of TDato; a failure names the module, the table, the column and
// the row.
template <typename TConversion>
auto LeerDetalle(
    const ILectorModulo& lector, const QString& ruta, const QString& campo, TConversion conversion)
{
    try {
        return std::invoke(conversion, lector.Detalle(campo));
    } catch (const ErrorQuelvaro& error) {
        throw ErrorLecturaModulo(ruta,
            RazonDato(QStringLiteral("Details"), campo, QStringLiteral("1"), error.mensaje()));
    }
}
