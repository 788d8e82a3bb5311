#pragma once

// Qt's own texts (standard buttons, file dialogs, its file errors) in Spanish, as the rest of
// the program; without Qt's translation at hand they stay in English. The program's own texts
// do not go through it, so the language file's texts keep winning.
void CargarTraduccionQt();
