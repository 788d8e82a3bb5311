#pragma once

#include "texts/ArchivoIni.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// The language file beside the program, when there is one. One refused for its size is left
// aside as if there were none, the reason handed to `rechazado` when given.
std::optional<TArchivoIni> AbrirArchivoIdioma(
    const std::function<void(const QString&)>& rechazado = {});

// The language of Qt's own texts that the language file asks for ("IDIOMAQT" in "APLICACION"),
// Spanish without one.
QString IdiomaQt();

// Reads one text with the current one as default and stores it back.
template <typename Leer, typename Escribir>
void Reemplazar(const TArchivoIni& ini, const QString& seccion, const char* clave, Leer leer,
    Escribir escribir)
{
    escribir(ini.LeerTexto(seccion, QString::fromLatin1(clave), leer()));
}

// A label, a button or a check box: each carries its caption as text().
template <typename Control>
void ReemplazarTexto(
    const TArchivoIni& ini, const QString& seccion, const char* clave, Control* control)
{
    Reemplazar(
        ini, seccion, clave, [&] { return control->text(); },
        [&](const QString& t) { control->setText(t); });
}

inline void ReemplazarTexto(
    const TArchivoIni& ini, const QString& seccion, const char* clave, QString& texto)
{
    Reemplazar(
        ini, seccion, clave, [&] { return texto; }, [&](const QString& t) { texto = t; });
}

// The section of the main window's captions.
inline const QString SeccionComponentes = QStringLiteral("COMPONENTES FORMULARIO");
