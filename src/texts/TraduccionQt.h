#pragma once

#include <QString>

// Qt's own texts (standard buttons, file dialogs, its file errors) in the language `idioma`
// names ("es" for Spanish, as the rest of the program), replacing those loaded before; without
// Qt's translation at hand, and for English, they stay in English. The program's own texts do
// not go through it, so the language file's texts keep winning.
void CargarTraduccionQt(const QString& idioma = QStringLiteral("es"));
