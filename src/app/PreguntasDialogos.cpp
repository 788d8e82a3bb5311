#include "app/PreguntasDialogos.h"

#include "app/DefinirFormatoBiblia.h"
#include "app/Dialogos.h"
#include "app/IngresoPassword.h"

TFormatoBiblia TPreguntasDialogos::PreguntarFormatoBiblia() { return ::PreguntarFormatoBiblia(); }

void TPreguntasDialogos::PedirPassword(TResultadoIngresoPassword& resultado)
{
    ::PedirPassword(resultado);
}

void TPreguntasDialogos::MostrarError(const QString& mensaje) { Dialogos().Error(mensaje); }
