#pragma once

#include "modules/PreguntasBiblia.h"

#include <QQueue>
#include <QStringList>

// Answers the module prompts from a script and records what was asked and shown.
class TPreguntasFalsas : public IPreguntasBiblia {
public:
    QQueue<TFormatoBiblia> Formatos;          // answers of the format dialog, in order
    QQueue<TResultadoIngresoPassword> Claves; // answers of the password dialog, in order
    QStringList RutasPreguntadas; // the files the format dialog asked about
    int ClavesPedidas = 0;
    QStringList Errores; // error boxes shown

    TFormatoBiblia PreguntarFormatoBiblia(const QString& ruta) override
    {
        RutasPreguntadas.append(ruta);
        return Formatos.isEmpty() ? TFormatoBiblia::fbESword8 : Formatos.dequeue();
    }

    void PedirPassword(TResultadoIngresoPassword& resultado) override
    {
        ++ClavesPedidas;
        resultado = Claves.isEmpty() ? TResultadoIngresoPassword{} : Claves.dequeue();
    }

    void MostrarError(const QString& mensaje) override { Errores.append(mensaje); }

    static TResultadoIngresoPassword Aceptar(const QString& clave) { return {false, clave}; }
    static TResultadoIngresoPassword Cancelar() { return {}; }
};
