#pragma once

#include <QString>

#include <utility>

// Both texts read back from a word-diff line by its stated rules alone: outside a change
// "[-" and "{+" open one, inside "-]" or "+}" closes it, and a backslash takes the next
// character as it stands, "n", "r" and "u" with four hexadecimal digits standing for a line
// break.
std::pair<QString, QString> TextosDeLinea(const QString& linea);
