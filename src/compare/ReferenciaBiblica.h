#pragma once

#include "compare/Hallazgos.h"

#include <QString>
#include <QVector>

#include <optional>

// A place in a module: a book, a chapter of it (0: the whole book), a verse of it (0: the
// whole chapter).
struct TReferencia {
    int Libro = 0;
    int Capitulo = 0;
    int Versiculo = 0;
};

// A reference as the report writes it, "Juan 3:16", "Juan 3" or "Juan", the book also by its
// short name ("Jua 3:16") or by the start of its name that no other book shares; letter case,
// accents and blanks in the name aside. None when no book of the catalogue answers to it.
std::optional<TReferencia> LeerReferencia(const QString& texto, bool conApocrifos);

// Of `hallazgos` (in report order), the first whose place reaches the reference: a book or a
// chapter reported missing covers its verses. The last one when none does; -1 when empty.
qsizetype HallazgoMasCercano(const QVector<const THallazgo*>& hallazgos, const TReferencia& referencia);
