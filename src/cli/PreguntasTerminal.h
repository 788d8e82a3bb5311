#pragma once

#include "cli/OpcionesLinea.h"
#include "modules/PreguntasBiblia.h"

#include <QQueue>
#include <QStringList>

// Answers the module prompts for the module being opened: the format from the formats queued
// in the order the modules are opened, the password from the module's file or typed on the
// terminal without echo.
class TPreguntasTerminal : public IPreguntasBiblia {
public:
    void FijarModulo(const TModuloLinea& modulo)
    {
        Modulo = modulo;
        ClaveLeidaDeArchivo = false;
    }
    QQueue<TFormatoBiblia> Formatos;

    TFormatoBiblia PreguntarFormatoBiblia() override;
    void PedirPassword(TResultadoIngresoPassword& resultado) override;
    void MostrarError(const QString& mensaje) override { Errores.append(mensaje); }

    QStringList Errores; // the compare slot's error boxes

private:
    TModuloLinea Modulo;
    bool ClaveLeidaDeArchivo = false; // asked again: the file's password was wrong
};
