#pragma once

#include <QtGlobal>

#include <span>

// The King James Version's verses per chapter, the order theWord's Bibles number their lines
// by: 66 books, 1,189 chapters, 31,102 verses.
namespace VersificacionKjv {

constexpr int CantidadVersiculos = 31102;
constexpr int VersiculosAntiguoTestamento = 23145;
constexpr int PrimerLibroNuevoTestamento = 40;

// Verses of each chapter of book `libro` (1 to 66).
std::span<const quint8> Capitulos(int libro);

} // namespace VersificacionKjv
