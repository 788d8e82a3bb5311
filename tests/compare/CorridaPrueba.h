/*
 * Sets up a comparison for a test and runs it: the modules described in Origen and Comparar are
 * written to a temporary folder, opened through Biblias and compared, with the outcome left in
 * Resultado and what was shown kept in Ventana. Descriptions and marked books must be in place
 * before Ejecutar, which calls Abrir itself if no module has been written yet. Libro builds verses
 * whose text tells where they belong.
 */
#pragma once

#include "ModuloPrueba.h"
#include "PreguntasFalsas.h"
#include "VentanaFalsa.h"
#include "compare/EjecucionComparacion.h"
#include "compare/InformeComparacion.h"
#include "modules/CompararBiblias.h"

#include <QTemporaryDir>
#include <QtTest>

// Writes two modules, opens them in their slots and runs a comparison over them.
class TCorridaPrueba {
public:
    TModuloPrueba Origen;
    TModuloPrueba Comparar;
    TDatosComparacion Datos;
    TFormatoRegional Regional;
    TVentanaFalsa Ventana;
    TPreguntasFalsas Preguntas;
    TCompararBiblias Biblias { Preguntas };
    QString RutaOrigen;
    QString RutaComparar;
    bool CompararESword8 = false; // the compared module as a Jet file
    TResultadoComparacion Resultado;

    TCorridaPrueba()
    {
        Origen.Abreviatura = QStringLiteral("UNO");
        Comparar.Abreviatura = QStringLiteral("DOS");
        // A fixed clock, so that a date taken from it is the same in each run.
        Datos.Reloj = [] { return QDateTime(QDate(2026, 12, 14), QTime(18, 30)); };
    }

    static TOpcionesComparacion Todas(const QString& porcentaje = {})
    {
        // With no percentage text the fourth option is off and TextoPorcentaje keeps its default.
        TOpcionesComparacion opciones { true, true, true, !porcentaje.isEmpty(), true, true };
        if (!porcentaje.isEmpty())
            opciones.TextoPorcentaje = porcentaje;
        return opciones;
    }

    // The books are checked in the order given, with their catalogue names as captions.
    void Marcar(const QVector<int>& libros)
    {
        // OrigenConApocrifos is read here, so it must be set before the books are marked.
        for (const int libro : libros)
            Datos.Libros.append({ libro, true, NombreLibro(Datos.OrigenConApocrifos, libro) });
    }

    void Abrir()
    {
        RutaOrigen = Carpeta.filePath(QStringLiteral("origen.bblx"));
        RutaComparar = Carpeta.filePath(
            CompararESword8 ? QStringLiteral("comparar.bbl") : QStringLiteral("comparar.bblx"));
        EscribirBblx(RutaOrigen, Origen);
        if (CompararESword8)
            EscribirBbl(RutaComparar, Comparar);
        else
            EscribirBblx(RutaComparar, Comparar);
        QVERIFY(Biblias.AbrirBibliaOrigen(RutaOrigen, {}, false));
        QVERIFY(Biblias.AbrirBibliaComparar(RutaComparar, {}, false));
    }

    void Ejecutar()
    {
        if (RutaOrigen.isEmpty())
            Abrir();
        Resultado = EjecutarComparacion(Biblias, Datos, Ventana, Regional);
    }

private:
    QTemporaryDir Carpeta;
};

// Verses of one book: each chapter's verse numbers, every text "<libro>:<cap>:<ver>".
inline QVector<TVersiculoPrueba> Libro(int libro, const QVector<QVector<int>>& capitulos)
{
    QVector<TVersiculoPrueba> versiculos;
    for (qsizetype c = 0; c < capitulos.size(); ++c) {
        for (const int v : capitulos.at(c)) {
            // Chapters count from 1: Libro(2, { { 1, 2 }, { 5 } }) gives 2:1:1, 2:1:2 and 2:2:5,
            // and an empty inner list skips its chapter.
            const int capitulo = static_cast<int>(c) + 1;
            versiculos.append(
                { libro, capitulo, v, QStringLiteral("%1:%2:%3").arg(libro).arg(capitulo).arg(v) });
        }
    }
    return versiculos;
}
