#pragma once

#include "cli/OpcionesLinea.h"
#include "modules/PreguntasBiblia.h"

#include <QVector>
#include <QStringList>

// Answers the module prompts: the format of a file from the option given for it, the password
// of the module being opened from its file or typed on the terminal without echo, three times
// at most.
class TPreguntasTerminal : public IPreguntasBiblia {
public:
    explicit TPreguntasTerminal(const QVector<TModuloLinea>& modulos)
        : Modulos(modulos)
    {
    }
    void FijarModulo(const TModuloLinea& modulo)
    {
        Modulo = modulo;
        ClaveLeidaDeArchivo = false;
        ClavesPreguntadas = 0;
    }

    TFormatoBiblia PreguntarFormatoBiblia(const QString& ruta) override;
    // The error of a file whose format is neither told by its extension nor given.
    static QString SinFormato(const QString& ruta);
    void PedirPassword(TResultadoIngresoPassword& resultado) override;
    void MostrarError(const QString& mensaje) override { Errores.append(mensaje); }

    QStringList Errores; // the compare slot's error boxes

private:
    QVector<TModuloLinea> Modulos;
    TModuloLinea Modulo;
    bool ClaveLeidaDeArchivo = false; // asked again: the file's password was wrong
    int ClavesPreguntadas = 0; // on the terminal, for this module
};
