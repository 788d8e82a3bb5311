#pragma once

#include <QString>

// Every message box and file dialog of the program goes through this seam, so tests can
// answer them from a script. The filters are written as the language file holds them:
// descriptions and patterns separated by vertical bars.
class IDialogos {
public:
    virtual ~IDialogos() = default;
    virtual void Advertencia(const QString& mensaje) = 0;
    virtual void Error(const QString& mensaje) = 0;
    virtual void Informacion(const QString& mensaje) = 0;
    // Yes and No; true for Yes.
    virtual bool Confirmar(const QString& mensaje) = 0;
    // The chosen file's full path, or an empty text when the user cancelled.
    virtual QString AbrirArchivo(const QString& inicio, const QString& titulo,
                                 const QString& filtro) = 0;
    // Asks before replacing an existing file; empty when the user cancelled.
    virtual QString GuardarArchivo(const QString& nombrePropuesto, const QString& titulo,
                                   const QString& filtro) = 0;
};

// The installed dialogs: the real ones unless a test installed its own.
IDialogos& Dialogos();
// nullptr puts the real dialogs back.
void InstalarDialogos(IDialogos* dialogos);
