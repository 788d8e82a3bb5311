#pragma once

#include "compare/LineasInforme.h"

#include "modules/CompararBiblias.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

// Refuses, naming it, a report destination that is one of the files in `biblias` (the open
// modules), whatever link or other name leads there.
void ComprobarDestinoInforme(const QString& ruta, const QStringList& biblias);

// How a report file holds its text: as the window saves it, Windows-1252 with no byte-order
// mark, a character the code page lacks written as "?"; or, when the user so chooses for such
// characters, UTF-8 after a byte-order mark, so that Windows programs read it as UTF-8. An
// export is UTF-8 with no mark, as JSON must be and HTML and CSV readers take it.
enum class TCodificacionInforme { Windows1252, Utf8ConBom, Utf8 };

// Writes a report line by line while a run is still writing it, in pieces. A report file is
// written with CR LF after every line, in the encoding chosen. A
// regular file (or a new one) is written beside its place and replaces any file there only in
// Guardar, once the whole text is in it: an existing file stays as it was when the report is
// abandoned or a write fails. A device or a pipe cannot be replaced and is written in place.
class TEscrituraInforme {
public:
    // Fails when the file cannot be created, or is one of `biblias`.
    TEscrituraInforme(const QString& ruta, const QStringList& biblias,
        TCodificacionInforme codificacion = TCodificacionInforme::Windows1252);
    // `salida`, already open (standard output): UTF-8, a line feed after every line.
    explicit TEscrituraInforme(QIODevice& salida);

    // From here on what a device, a pipe or standard output is to get waits in memory until
    // Guardar, so that a report whose end never comes leaves nothing of it there; a file
    // written beside its place is written as before.
    void Retener() { Retenido = true; }

    void Agregar(QStringView linea);
    // Text that brings its own line ends, if any.
    void AgregarTexto(QStringView texto);
    // A write failed: nothing more is written, and Guardar fails.
    bool Fallida() const { return Fallo; }
    // The report is whole: the rest of it written out, the file in its place. Fails, leaving
    // the old file, when any of the text could not be written.
    void Guardar();
    // The report is not whole: no file takes the place of another; a device, a pipe or
    // standard output gets the lines written so far, but for those Retener holds back.
    // Fails when a write failed.
    void Abandonar();

private:
    // Whether the text goes to a file beside its place, which Guardar puts in place.
    bool SeReemplaza() const;
    void Volcar();
    QString Razon() const;
    [[noreturn]] void Fallar();

    QString Ruta;
    std::unique_ptr<QFileDevice> Archivo; // a QSaveFile, a QFile written in place, or none
    QIODevice* Destino = nullptr; // Archivo, or standard output
    bool Utf8 = true;
    QByteArray FinLinea = "\n";
    QByteArray Pendiente;
    bool Fallo = false;
    bool Retenido = false;
};

// The paths of the modules the slots hold open, which a report must never take the place of.
QStringList ModulosAbiertos(const TCompararBiblias* biblias);

void GuardarLineasInforme(const QString& ruta, const TLineasInforme& lineas,
    const QStringList& biblias, TCodificacionInforme codificacion = TCodificacionInforme::Windows1252);
