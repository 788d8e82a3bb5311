#pragma once

#include <QtGlobal>

// How much longer, in percent of the origin's length, the compared text is; 0 when it is not
// longer or the origin is empty. Lengths count characters (code points) of the decoded text,
// so a verse measures the same whichever module format it comes from.
double PorcentajeDiferenciaLargo(qint64 largoOrigen, qint64 largoComparar);
