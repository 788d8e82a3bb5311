#pragma once

#include "app/Dialogos.h"

#include <QStringList>

// Turns a filter "description|patterns|description|patterns" into the filters of
// QFileDialog. Patterns may be separated by ";" or "," as the language file writes them.
QStringList FiltrosQt(const QString& filtro);

// The real message boxes and file dialogs, titled with the application title.
class TDialogosQt : public IDialogos {
public:
    void Advertencia(const QString& mensaje) override;
    void Error(const QString& mensaje) override;
    void Informacion(const QString& mensaje) override;
    bool Confirmar(const QString& mensaje) override;
    QString AbrirArchivo(const QString& inicio, const QString& titulo,
                         const QString& filtro) override;
    QString GuardarArchivo(const QString& nombrePropuesto, const QString& titulo,
                           const QString& filtro) override;
};
