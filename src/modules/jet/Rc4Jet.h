#pragma once

#include <QByteArrayView>

// RC4, the stream cipher Jet uses for the header block of page 0 and, when the database key
// is set, for every other page. Encoding and decoding are the same operation.
void AplicarRc4(QByteArrayView clave, char* datos, qsizetype largo);
