#pragma once

#include "compare/LineasInforme.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringView>

// A report file written as the window saves it: Windows-1252, CR LF after every line, no
// byte-order mark. Lines can be added while a run is still writing them; an existing file
// is replaced only by Guardar, once the whole text has been written, and stays as it was when
// Guardar is never reached.
class TEscrituraInforme {
public:
    // Fails when the file cannot be created.
    explicit TEscrituraInforme(const QString& ruta);

    void Agregar(QStringView linea);
    // Fails, leaving the old file, when any of the text could not be written.
    void Guardar();

private:
    void Volcar();
    [[noreturn]] void Fallar();

    QString Ruta;
    QSaveFile Archivo;
    QByteArray Pendiente;
    bool Fallida = false;
};

void GuardarLineasInforme(const QString& ruta, const TLineasInforme& lineas);
