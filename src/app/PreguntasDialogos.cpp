#include "app/PreguntasDialogos.h"

#include "app/DefinirFormatoBiblia.h"
#include "app/Dialogos.h"
#include "app/IngresoPassword.h"

// The user has just picked the file the dialog asks about.
TFormatoBiblia TPreguntasDialogos::PreguntarFormatoBiblia(const QString&)
{
    return ::PreguntarFormatoBiblia();
}

void TPreguntasDialogos::PedirPassword(TResultadoIngresoPassword& resultado)
{
    ::PedirPassword(resultado);
}

void TPreguntasDialogos::MostrarError(const QString& mensaje) { Dialogos().Error(mensaje); }
