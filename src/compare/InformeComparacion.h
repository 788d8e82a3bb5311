#pragma once

#include "compare/EjecucionComparacion.h"

#include <QDateTime>
#include <QString>

// Name of book `libro` (1-based) in the catalogue with or without the apocrypha, as the
// language file may have replaced it.
QString NombreLibro(bool conApocrifos, int libro);

enum class TTipoHallazgo {
    LibroInexistente,
    CapituloInexistente,
    VersiculoInexistente,
    VersiculoDuplicado,
    VersiculoEnBlanco,
    VersiculoDistinto,
    DistintoEnPorcentaje,
};

// One finding, with the book, chapter and verse of the origin row that found it.
struct THallazgo {
    TTipoHallazgo Tipo = TTipoHallazgo::VersiculoDistinto;
    int Libro = 0;
    int Capitulo = 0;
    int Versiculo = 0;
    double Porcentaje = 0; // only for DistintoEnPorcentaje
};

// The report text of a run, written line by line through the window.
class TInformeComparacion {
public:
    TInformeComparacion(IVentanaComparacion& ventana, const TDatosComparacion& datos,
        const TFormatoRegional& regional);

    // The descriptions are read from the details cursors when their lines are written.
    void EscribirEncabezadoInforme(TCompararBiblias& biblias, const QDateTime& ahora);
    // `abreviatura` is that of the module compared against in the current pass.
    void EscribirHallazgo(const THallazgo& hallazgo, const QString& abreviatura);
    void EscribirCancelacion(int libro);
    void EscribirDuracion(qint64 milisegundos);

private:
    QString LineaHallazgo(const THallazgo& hallazgo, const QString& abreviatura) const;
    void AgregarLineaInforme(const QString& texto) { Ventana.AgregarLineaInforme(0, 0, texto, 0); }
    QString LineaVerificacionIgualdad() const;
    QString LineaLibrosSeleccionados() const;

    IVentanaComparacion& Ventana;
    const TDatosComparacion& Datos;
    const TFormatoRegional& Regional;
};
