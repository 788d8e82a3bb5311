// Texts from the language file: the main window's captions, messages, book names and saved
// options, and each dialog's texts at its creation.
#include "app/DefinirFormatoBiblia.h"
#include "app/IngresoPassword.h"
#include "app/Principal.h"

// Called first while the window is created, before Biblias exists. Setting the two coupled
// option boxes must not run their coupling: block their signals meanwhile (QSignalBlocker).
void TFormPrincipal::CargarTextosYOpciones() {}

void TFormDefinirFormatoBiblia::CargarTextos() {}

void TFormIngresoPassword::CargarTextos() {}
