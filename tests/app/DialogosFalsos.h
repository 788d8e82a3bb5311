#pragma once

#include "app/Dialogos.h"

#include <QQueue>
#include <QStringList>

// Answers the window's message boxes and file dialogs from a script, records what was
// shown, and stands in for the real dialogs while it lives.
class TDialogosFalsos : public IDialogos {
public:
    TDialogosFalsos() { InstalarDialogos(this); }
    ~TDialogosFalsos() override { InstalarDialogos(nullptr); }

    QStringList Advertencias;
    QStringList Errores;
    QStringList Informaciones;
    QStringList Preguntas;
    QQueue<bool> Respuestas;          // Yes/No answers in order; No when the script runs out
    QQueue<QString> ArchivosAbiertos; // chosen files of the open dialog; cancelled when empty
    QQueue<QString> ArchivosGuardados;
    QStringList Inicios;           // start locations handed to the open dialog
    QStringList NombresPropuestos; // names proposed by the save dialog

    int Cajas() const
    {
        return int(Advertencias.size() + Errores.size() + Informaciones.size() +
                   Preguntas.size());
    }

    void Advertencia(const QString& mensaje) override { Advertencias.append(mensaje); }
    void Error(const QString& mensaje) override { Errores.append(mensaje); }
    void Informacion(const QString& mensaje) override { Informaciones.append(mensaje); }
    bool Confirmar(const QString& mensaje) override
    {
        Preguntas.append(mensaje);
        return !Respuestas.isEmpty() && Respuestas.dequeue();
    }
    QString AbrirArchivo(const QString& inicio, const QString&, const QString&) override
    {
        Inicios.append(inicio);
        return ArchivosAbiertos.isEmpty() ? QString() : ArchivosAbiertos.dequeue();
    }
    QString GuardarArchivo(const QString& nombrePropuesto, const QString&,
                           const QString&) override
    {
        NombresPropuestos.append(nombrePropuesto);
        return ArchivosGuardados.isEmpty() ? QString() : ArchivosGuardados.dequeue();
    }
};
