#pragma once

#include "compare/DatosComparacion.h"
#include "compare/FormatoRegional.h"
#include "compare/Hallazgos.h"
#include "compare/VentanaComparacion.h"
#include "modules/CompararBiblias.h"

#include <QDateTime>
#include <QString>

// Name of book `libro` (1-based) in the catalogue with or without the apocrypha, as the
// language file may have replaced it.
QString NombreLibro(bool conApocrifos, int libro);

// "Génesis", "Génesis 1" or "Génesis 1:3", as far as the finding goes.
QString ReferenciaHallazgo(bool conApocrifos, const THallazgo& hallazgo);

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

    // The findings written so far, each with its line; none when the run keeps none.
    const QVector<THallazgo>& Hallazgos() const { return Escritos; }

private:
    const QString& LineaHallazgo(const THallazgo& hallazgo, const QString& abreviatura);
    void AgregarLineaInforme(const QString& texto) { AgregarLinea(0, 0, texto, 0); }
    void AgregarLinea(int libro, int capitulo, const QString& texto, int versiculo);
    QString LineaVerificacionIgualdad() const;
    QString LineaLibrosSeleccionados() const;

    IVentanaComparacion& Ventana;
    const TDatosComparacion& Datos;
    const TFormatoRegional& Regional;
    int LineasEscritas = 0;
    QVector<THallazgo> Escritos;
    QString Linea; // the last finding's line
};
