#pragma once

#include "modules/BloqueMemoria.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <vector>

// How a theWord Bible numbers its lines: the verses of the King James order from one book to
// the last, one a line.
struct TFormaTheWord {
    const char* Extension; // ".ont", ".ot" or ".nt"
    int PrimerLibro;
    int UltimoLibro;
    int Lineas;
};

// A theWord Bible's text file read and checked: its text in UTF-8, cut into lines, the form
// its lines fit and its properties. Raises ErrorLecturaModulo, naming the file, when it cannot
// be read as one: encrypted (.ontx, .otx, .ntx), binary (null bytes), lines that fit no form,
// or text in a character set the program has no table for.
//
// The form is the extension's; a file of another extension (one the user said is theWord)
// takes the longest form its lines fit. A form of N verse lines fits when the file has N lines
// at least and every line after them is a property (key=value), blank, or a comment (#).
//
// The text is UTF-8 when the file starts with a byte-order mark. Otherwise it is UTF-8 when
// its bytes are valid UTF-8 and not all ASCII, whatever charset says: modules in Hebrew and
// Arabic often carry a charset though written in UTF-8, and no text of a Windows code page
// beyond ASCII is valid UTF-8 over a Bible. Otherwise the property charset=N names the code
// page (see PaginasCodigoWindows); one the program has no table for is refused. A file with
// neither is Windows-1252 when its bytes are not valid UTF-8.
class TArchivoTheWord {
public:
    explicit TArchivoTheWord(const QString& ruta);

    const TFormaTheWord& Forma() const { return *FormaLeida; }
    // The text of line `linea` (0 is the first, the form's first verse), without its line end.
    QByteArrayView Linea(int linea) const
    {
        return QByteArrayView(
            Texto.data() + Lineas[size_t(linea)].Desde, Lineas[size_t(linea)].Largo);
    }
    // A property's value with the spaces around it taken off; empty when the file lacks it.
    QString Propiedad(const QByteArray& clave) const;

private:
    struct TLinea {
        qsizetype Desde;
        qsizetype Largo;
    };
    // Lines from byte `desde` on.
    void CortarLineas(qsizetype desde);
    // Those after the form's verse lines.
    void LeerPropiedades();

    // The file's bytes, read into huge pages (NuevaMemoria: a few page faults instead of one
    // per 4 KiB); in UTF-8 when the file is, else in Convertido.
    TBloqueMemoria Memoria;
    QByteArray Convertido;
    QByteArrayView Texto;
    std::vector<TLinea> Lineas;
    const TFormaTheWord* FormaLeida = nullptr;
    QHash<QByteArray, QByteArray> Propiedades; // keys in lower case
};
