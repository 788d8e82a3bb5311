#pragma once

#include <QString>

// Whether the current run has written a finding, and the line a run without findings ends
// with, for a report view that is not the window (the window keeps its own flag).
class TDiferenciasInforme {
public:
    // At the start of a run.
    void Reiniciar() { Hay = false; }
    // For every appended line: a book, chapter or verse above 0 makes it a finding.
    void RegistrarLinea(int libro, int capitulo, int versiculo)
    {
        if (libro > 0 || capitulo > 0 || versiculo > 0)
            Hay = true;
    }
    bool HayDiferencias() const { return Hay; }
    // The text appended (and shown) when a run ends without findings.
    static const QString& TextoSinDiferencias();

private:
    bool Hay = false;
};
