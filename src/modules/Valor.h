#pragma once

#include "modules/Dato.h"
#include "modules/FilasConsulta.h"

#include <QString>
#include <QVariant>

// Holds one field value, a copy that outlives the cursor's moves, and converts it to text,
// integer or Boolean.
class TValor {
public:
    void Fijar(const QVariant& dato);
    // A cell of a query's rows; `bloque` is the block of the query's byte store it points at.
    void Fijar(const TCelda& celda, const TBloqueMemoria& bloque, bool utf16);

    TDato Dato() const;
    bool EsNulo() const { return Celda.Tipo == TTipoDato::Nulo; }
    QString ComoTexto() const { return Dato().ComoTexto(); }
    qint32 ComoEntero() const { return Dato().ComoEntero(); }
    bool ComoBooleano() const { return Dato().ComoBooleano(); }
    bool TextoVacio() const { return Dato().TextoVacio(); }
    bool MismoTexto(const TValor& otro) const { return Dato().MismoTexto(otro.Dato()); }

private:
    TCelda Celda { TTipoDato::Texto, 0, {} };
    TBloqueMemoria Bloque; // shared with the query it came from
    bool Utf16 = false;
};
