#pragma once

#include "compare/DiferenciasInforme.h"
#include "compare/VentanaComparacion.h"

#include <QStringList>
#include <QStringView>

#include <functional>

// The window of a command-line run: hands each report line to `destino` as it is written,
// and takes Ctrl+C as the cancel button from the moment it is made, the opening of the
// modules included. A line that `destino` could not take (standard output is gone) stops the
// run too: the report has nowhere to go.
class TVentanaTerminal : public IVentanaComparacion {
public:
    explicit TVentanaTerminal(std::function<bool(QStringView)> destino);
    ~TVentanaTerminal() override;
    TVentanaTerminal(const TVentanaTerminal&) = delete;
    TVentanaTerminal& operator=(const TVentanaTerminal&) = delete;

    void EstablecerComparando(bool comparando) override;
    void AbandonarComparacion() override { }
    void AgregarLineaInforme(int libro, int capitulo, const QString& texto, int versiculo) override;
    void MostrarLibroProcesando(const QString&) override { }
    void FijarMaximoProgreso(int) override { }
    void AvanzarProgreso() override { }
    void ProcesarEventos() override { }
    bool CancelarComparacion() const override;
    void MostrarAdvertencia(const QString& mensaje) override { Errores.append(mensaje); }
    void MostrarError(const QString& mensaje) override { Errores.append(mensaje); }

    // Whether the user pressed Ctrl+C: until Sellar, or before it.
    bool Interrumpida() const;
    // The whole report is about to be handed over: whether Ctrl+C came before this moment,
    // which is then what Interrumpida says for good. One that comes later no longer counts,
    // so that the status tells what happened to the report.
    bool Sellar();

    QStringList Errores; // warning and error boxes
    TDiferenciasInforme Diferencias;

private:
    std::function<bool(QStringView)> Destino;
    bool SinSalida = false;
    bool Sellada = false;
    bool InterrumpidaAlSellar = false;
    void (*ManejadorAnterior)(int) = nullptr;
};
