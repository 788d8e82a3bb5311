// Takes the screenshot of the main window that the AppStream metainfo shows: both modules
// opened as the command line opens them, every book and check but the percentage, one
// comparison run (the window then shows its report).
//   captura-ventana ORIGEN COMPARAR SALIDA.png        (QT_QPA_PLATFORM=offscreen)
#include "app/Aplicacion.h"
#include "app/Dialogos.h"
#include "app/PreguntasDialogos.h"
#include "app/Principal.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <cstdio>

namespace {

// A box would wait for a click that never comes offscreen: its text goes to standard error.
class TDialogosAlTerminal : public IDialogos {
public:
    void Advertencia(const QString& mensaje) override { Escribir(mensaje); }
    void Error(const QString& mensaje) override { Escribir(mensaje); }
    void Informacion(const QString& mensaje) override { Escribir(mensaje); }
    bool Confirmar(const QString& mensaje) override
    {
        Escribir(mensaje);
        return false;
    }
    QString AbrirArchivo(const QString&, const QString&, const QString&) override { return {}; }
    QString GuardarArchivo(const QString&, const QString&, const QString&) override { return {}; }

private:
    static void Escribir(const QString& mensaje)
    {
        std::fputs(qPrintable(mensaje + u'\n'), stderr);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    const QStringList argumentos = QApplication::arguments();
    if (argumentos.size() != 4) {
        std::fputs("captura-ventana ORIGEN COMPARAR SALIDA.png\n", stderr);
        return 2;
    }
    FijarTituloAplicacion(QStringLiteral("Quelvaro"));
    TDialogosAlTerminal cajas;
    InstalarDialogos(&cajas);
    TPreguntasDialogos preguntas;
    TFormPrincipal ventana(preguntas);
    ventana.show();
    ventana.FijarRutasBiblias(argumentos.at(1), argumentos.at(2));
    for (const char* casilla : { "ChckBxAntiguoTestamento", "ChckBxNuevoTestamento",
             "ChckBxExistenciaLibCapVer", "ChckBxVersiculosDuplicados", "ChckBxIgualdadVersiculos",
             "ChckBxDetectarVersiculosBlanco" })
        ventana.findChild<QCheckBox*>(QString::fromLatin1(casilla))->setChecked(true);
    ventana.findChild<QPushButton*>(QStringLiteral("BtBtnComparar"))->click();
    QApplication::processEvents();
    return ventana.grab().save(argumentos.at(3)) ? 0 : 1;
}
