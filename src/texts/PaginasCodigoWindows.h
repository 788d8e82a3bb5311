#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The Windows code pages a module may name by its character set number (a theWord Bible's
// "charset=N"), read with tables of our own: Qt without ICU knows none of them.
namespace PaginasCodigoWindows {

// The code page of a Windows character set number (0 Western is 1252, 161 Greek 1253, 162
// Turkish 1254, 177 Hebrew 1255, 178 Arabic 1256, 186 Baltic 1257, 204 Cyrillic 1251, 238
// Central European 1250); nothing for a set the program has no table for.
std::optional<int> PaginaDeJuego(int juego);

// `bytes` read in code page `pagina` (one PaginaDeJuego gives); nothing when they hold a byte
// that the code page leaves undefined above 0x9F. An undefined byte from 0x80 to 0x9F stands
// for the C1 control of its value, as Windows decodes it.
std::optional<QString> Decodificar(QByteArrayView bytes, int pagina);

} // namespace PaginasCodigoWindows
