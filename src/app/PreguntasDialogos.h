#pragma once

#include "modules/PreguntasBiblia.h"

// The module prompts answered by the program's own dialogs and error box.
class TPreguntasDialogos : public IPreguntasBiblia {
public:
    TFormatoBiblia PreguntarFormatoBiblia(const QString& ruta) override;
    void PedirPassword(TResultadoIngresoPassword& resultado) override;
    void MostrarError(const QString& mensaje) override;
};
