#pragma once

#include <QString>

#include <utility>

// Both texts read back from a word-diff line by its stated rules alone: outside a piece of one
// side "[-", "{+", "[~" and "{~" open one, inside "-]", "+}", "~]" or "~}" closes it, and a
// backslash takes the next character as it stands, "n", "r" and "u" with four hexadecimal
// digits standing for a character, "x" with two for a stored byte that is no UTF-8.
std::pair<QString, QString> TextosDeLinea(const QString& linea);
