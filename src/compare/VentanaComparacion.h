#pragma once

#include <QString>

// The narrow view of the window that a run drives.
class IVentanaComparacion {
public:
    virtual ~IVentanaComparacion() = default;
    // The window's running state; leaving it after a whole run appends and shows the
    // no-difference text when no finding was written.
    virtual void EstablecerComparando(bool comparando) = 0;
    // Leaves the running state after a failure or a cancel: the report keeps the lines written
    // so far and gets no no-difference text, since not everything was compared.
    virtual void AbandonarComparacion() = 0;
    // Appends one report line; a line with a book, chapter or verse above 0 is a finding.
    virtual void AgregarLineaInforme(int libro, int capitulo, const QString& texto, int versiculo)
        = 0;
    virtual void MostrarLibroProcesando(const QString& texto) = 0;
    virtual void FijarMaximoProgreso(int maximo) = 0;
    virtual void AvanzarProgreso() = 0;
    // Lets the window handle pending events (repaints, the cancel button).
    virtual void ProcesarEventos() = 0;
    virtual bool CancelarComparacion() const = 0;
    virtual void MostrarAdvertencia(const QString& mensaje) = 0;
    virtual void MostrarError(const QString& mensaje) = 0;
};
