/*
 * Stands in for the comparison window, keeping what a run reports in public members for the test
 * to check. The Cancelar flag is how it steers the run: starting lowers it, ending or abandoning
 * raises it, and a chosen event or finding can raise it midway. Report lines also pass through
 * Diferencias, which decides at the end whether the line saying that nothing differed is added.
 */
#pragma once

#include "compare/DiferenciasInforme.h"
#include "compare/VentanaComparacion.h"

#include <QStringList>

#include <functional>

// Records what a run shows; cancels at a chosen call of ProcesarEventos, or when a chosen
// finding is written (which no chapter boundary follows until the run reads on).
class TVentanaFalsa : public IVentanaComparacion {
public:
    struct TLinea {
        int Libro;
        int Capitulo;
        QString Texto;
        int Versiculo;
    };

    QVector<TLinea> Lineas;
    QStringList Etiquetas;
    QVector<bool> Estados; // every EstablecerComparando and AbandonarComparacion, in order
    QStringList Advertencias;
    QStringList Errores;
    QStringList Informaciones;
    int Maximo = -1;
    int Progreso = 0;
    int Eventos = 0;
    int CancelarEnEvento = 0; // 1-based; 0 never
    int CancelarEnHallazgo = 0; // 1-based; 0 never
    std::function<void()> AlProcesarEventos; // what happens while the run yields
    TDiferenciasInforme Diferencias;

    void EstablecerComparando(bool comparando) override
    {
        Estados.append(comparando);
        Cancelar = !comparando;
        if (comparando) {
            // Only the progress and the differences start afresh; the lists and Eventos go on
            // growing if the window serves a second run.
            Progreso = 0;
            Diferencias.Reiniciar();
        } else if (!Diferencias.HayDiferencias()) {
            // Its zero book, chapter and verse keep this line out of Hallazgos.
            AgregarLineaInforme(0, 0, TDiferenciasInforme::TextoSinDiferencias(), 0);
            Informaciones.append(TDiferenciasInforme::TextoSinDiferencias());
        }
    }
    void AbandonarComparacion() override
    {
        // No closing line here, even with nothing found: the comparison did not reach its end.
        Estados.append(false);
        Cancelar = true;
    }
    void AgregarLineaInforme(int libro, int capitulo, const QString& texto, int versiculo) override
    {
        Lineas.append({ libro, capitulo, texto, versiculo });
        Diferencias.RegistrarLinea(libro, capitulo, versiculo);
        // Checked after the line is stored, so with 2 the second finding is already in Lineas when
        // the run is told to stop.
        if (CancelarEnHallazgo > 0 && Hallazgos().size() == CancelarEnHallazgo)
            Cancelar = true;
    }
    void MostrarLibroProcesando(const QString& texto) override { Etiquetas.append(texto); }
    void FijarMaximoProgreso(int maximo) override { Maximo = maximo; }
    void AvanzarProgreso() override { ++Progreso; }
    void ProcesarEventos() override
    {
        // Eventos is at least 1 here, so 0 never matches.
        if (++Eventos == CancelarEnEvento)
            Cancelar = true;
        if (AlProcesarEventos)
            AlProcesarEventos();
    }
    bool CancelarComparacion() const override { return Cancelar; }
    void MostrarAdvertencia(const QString& mensaje) override { Advertencias.append(mensaje); }
    void MostrarError(const QString& mensaje) override { Errores.append(mensaje); }

    QStringList Textos() const
    {
        QStringList textos;
        for (const TLinea& linea : Lineas)
            textos.append(linea.Texto);
        return textos;
    }
    // The lines that are findings, in order.
    QStringList Hallazgos() const
    {
        QStringList textos;
        for (const TLinea& linea : Lineas) {
            if (linea.Libro > 0 || linea.Capitulo > 0 || linea.Versiculo > 0)
                textos.append(linea.Texto);
        }
        return textos;
    }

private:
    bool Cancelar = false;
};
