#pragma once

#include "DialogosFalsos.h"
#include "PreguntasFalsas.h"

#include "app/Aplicacion.h"
#include "app/Principal.h"
#include "compare/OpcionesGuardadas.h"
#include "modules/LibrosBiblia.h"
#include "texts/ArchivoIdioma.h"
#include "texts/Constantes.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

// The child of `padre` named `nombre`, which must be there.
template <typename T>
T* ControlDe(const QWidget* padre, const char* nombre)
{
    T* control = padre->findChild<T*>(QString::fromLatin1(nombre));
    Q_ASSERT(control);
    return control;
}

// What every test of the main window stands on: built-in texts, no language file beside the
// executable, a fresh folder that is also the user's home (so no options file of the user's),
// fresh user preferences and dialog fakes for each test, and the window once made.
// Test classes derive from it next to QObject and call Preparar() and Limpiar() from their
// init() and cleanup().
class TVentanaPrueba {
protected:
    void Preparar()
    {
        Constantes::RestaurarTextosIncorporados();
        RestaurarNombresLibros();
        FijarTituloAplicacion(QStringLiteral("Quelvaro"));
        ElegirArchivoIdioma(QString());
        QuitarArchivoIdioma();
        CarpetaTemporal = std::make_unique<QTemporaryDir>();
        // In test mode the user's folders are Qt's test folders: under the home folder on
        // Linux, shared by every test under the local application data on Windows. Each test
        // starts without a user's options file.
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", QFile::encodeName(CarpetaTemporal->path()));
        qputenv("USERPROFILE", QFile::encodeName(CarpetaTemporal->path()));
        QFile::remove(RutaOpcionesUsuario());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
            CarpetaTemporal->filePath(QStringLiteral("preferencias")));
        CajasFalsas = std::make_unique<TDialogosFalsos>();
    }

    void Limpiar()
    {
        VentanaAbierta.reset();
        CajasFalsas.reset();
        CarpetaTemporal.reset();
        ElegirArchivoIdioma(QString());
        QuitarArchivoIdioma();
    }

    // A new window; the one before, if any, is closed first.
    void Crear()
    {
        VentanaAbierta.reset();
        VentanaAbierta = std::make_unique<TFormPrincipal>(PreguntasFalsas);
    }

    TFormPrincipal* Ventana() const { return VentanaAbierta.get(); }
    // The window's report, a string for each line.
    QStringList Informe() const
    {
        QStringList lineas;
        for (qsizetype i = 0; i < Ventana()->LineasInforme().Cantidad(); ++i)
            lineas.append(Ventana()->LineasInforme().Linea(i).toString());
        return lineas;
    }
    TDialogosFalsos& Cajas() const { return *CajasFalsas; }
    TPreguntasFalsas& Preguntas() { return PreguntasFalsas; }
    const QTemporaryDir& Carpeta() const { return *CarpetaTemporal; }

    template <typename T>
    T* Control(const char* nombre) const
    {
        return ControlDe<T>(Ventana(), nombre);
    }

private:
    // Also when a test left it read-only.
    static void QuitarArchivoIdioma()
    {
        QFile::setPermissions(RutaArchivoIdioma(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(RutaArchivoIdioma());
    }

    std::unique_ptr<QTemporaryDir> CarpetaTemporal;
    std::unique_ptr<TDialogosFalsos> CajasFalsas;
    TPreguntasFalsas PreguntasFalsas;
    std::unique_ptr<TFormPrincipal> VentanaAbierta;
};
