#pragma once

#include "modules/LectorModulo.h"

#include <QString>

// The answer of the password dialog.
struct TResultadoIngresoPassword {
    bool Cancelado = true; // true unless the user pressed Aceptar
    QString Password;      // the typed text when Aceptar was pressed, empty otherwise
};

// What opening a module may need to ask or tell the user. The window answers with its
// dialogs and message boxes; tests answer with a scripted fake.
class IPreguntasBiblia {
public:
    virtual ~IPreguntasBiblia() = default;
    // The format of the module file `ruta`, whose extension does not tell it.
    virtual TFormatoBiblia PreguntarFormatoBiblia(const QString& ruta) = 0;
    virtual void PedirPassword(TResultadoIngresoPassword& resultado) = 0;
    // An error box with an OK button (the compare slot reports its own failures).
    virtual void MostrarError(const QString& mensaje) = 0;
};
