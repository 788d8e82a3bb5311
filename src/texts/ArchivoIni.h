#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A Windows-1252 INI file read and written in the manner of Windows private-profile files.
// It is opened for one load or one save: the file is read once, when the object is made, and
// every write goes to the file at once.
//
// Reading: section and key names match whatever their letter case; the first section of a
// name and the first key of a name within it count, later ones are never looked at. A value
// is the text after the first "=", with the blanks around it removed; a pair of double or
// single quotes around it is dropped and the blanks inside them stay; at most 2,047
// characters are kept. Lines whose first non-blank is ";", blank lines, lines without "=" and
// keys before the first section are no keys of any section.
//
// Writing replaces a key's value in the key's own line, adds a missing key after the last
// key of its section (or right after the section's line when it has none) and a missing
// section at the end of the file. Every other line keeps its bytes; new lines end the way the
// file's lines do. A missing file is created; a write that fails raises ErrorQuelvaro
// "Unable to write to <path>", leaving the file as the earlier writes made it. The file is
// replaced whole, or written in place where replacing it is not possible (a folder that cannot
// be written, other names of the same file).
// The largest INI file read, in megabytes.
constexpr qint64 MegabytesMaximosIni = 4;

class TArchivoIni {
public:
    // A file above MegabytesMaximosIni is refused, with ErrorQuelvaro; one that cannot be read
    // holds no key.
    explicit TArchivoIni(const QString& ruta);
    TArchivoIni(const TArchivoIni&) = delete;
    TArchivoIni& operator=(const TArchivoIni&) = delete;

    const QString& Ruta() const { return RutaArchivo; }

    // A key that is missing gives the default; one with an empty value gives an empty text.
    QString LeerTexto(const QString& seccion, const QString& clave, const QString& defecto) const;
    // Whole numbers as Delphi's StrToIntDef takes them ("-12", "$1F", "0x1F"); a missing key,
    // an empty value or anything else gives the default.
    int LeerEntero(const QString& seccion, const QString& clave, int defecto) const;
    // True when the number is not 0; the rule for the default is that of LeerEntero.
    bool LeerBooleano(const QString& seccion, const QString& clave, bool defecto) const;

    void EscribirTexto(const QString& seccion, const QString& clave, const QString& valor);
    // Writes "1" or "0".
    void EscribirBooleano(const QString& seccion, const QString& clave, bool valor);

private:
    struct TLinea {
        enum TTipo { tlOtra, tlSeccion, tlClave };
        QByteArray Bytes; // the line as the file holds it, its line ending included
        TTipo Tipo = tlOtra;
        QString Nombre; // of the section or the key
        QString Valor;  // of a key: blanks removed, quotes still there
    };

    static TLinea Analizar(QByteArray bytes);
    static int BuscarSeccion(const QList<TLinea>& lineas, const QString& seccion);
    static int BuscarClave(const QList<TLinea>& lineas, int seccion, const QString& clave);
    const TLinea* Clave(const QString& seccion, const QString& clave) const;
    void Guardar(const QList<TLinea>& lineas) const;
    bool Escribir(const QByteArray& contenido) const;
    bool EscribirEnSuLugar(const QByteArray& contenido) const;
    static QByteArray Unir(const QList<TLinea>& lineas);

    QString RutaArchivo;
    QList<TLinea> Lineas;
    QByteArray FinDeLinea; // "\r\n" or "\n", as the file's first line ends
    bool Ilegible = false; // it exists but could not be read: rewriting it would lose it
};
