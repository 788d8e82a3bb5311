#include "app/DialogosQt.h"

#include "app/Aplicacion.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

TDialogosQt Reales;
IDialogos* Instalados = &Reales;

QMessageBox::StandardButton Mostrar(QMessageBox::Icon icono, const QString& mensaje,
                                    QMessageBox::StandardButtons botones)
{
    QMessageBox caja(icono, TituloAplicacion(), mensaje, botones, QApplication::activeWindow());
    // messages carry module and file texts, shown as they stand
    caja.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(caja.exec());
}

// The description already names its patterns, so QFileDialog shows it as it stands.
constexpr QFileDialog::Options OpcionesArchivo = QFileDialog::HideNameFilterDetails;

} // namespace

IDialogos& Dialogos() { return *Instalados; }

void InstalarDialogos(IDialogos* dialogos) { Instalados = dialogos ? dialogos : &Reales; }

QStringList FiltrosQt(const QString& filtro)
{
    static const QRegularExpression separadores(QStringLiteral("[;,\\s]+"));
    const QStringList partes = filtro.split(u'|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        const QStringList patrones = partes.at(i + 1).split(separadores, Qt::SkipEmptyParts);
        filtros.append(QStringLiteral("%1 (%2)").arg(partes.at(i), patrones.join(u' ')));
    }
    return filtros;
}

void TDialogosQt::Advertencia(const QString& mensaje)
{
    Mostrar(QMessageBox::Warning, mensaje, QMessageBox::Ok);
}

void TDialogosQt::Error(const QString& mensaje)
{
    Mostrar(QMessageBox::Critical, mensaje, QMessageBox::Ok);
}

void TDialogosQt::Informacion(const QString& mensaje)
{
    Mostrar(QMessageBox::Information, mensaje, QMessageBox::Ok);
}

bool TDialogosQt::Confirmar(const QString& mensaje)
{
    return Mostrar(QMessageBox::Question, mensaje, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString TDialogosQt::AbrirArchivo(const QString& inicio, const QString& titulo,
                                  const QString& filtro)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), titulo, inicio,
                                        FiltrosQt(filtro).join(QStringLiteral(";;")), nullptr,
                                        OpcionesArchivo);
}

QString TDialogosQt::GuardarArchivo(const QString& nombrePropuesto, const QString& titulo,
                                    const QString& filtro)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, nombrePropuesto,
                                        FiltrosQt(filtro).join(QStringLiteral(";;")), nullptr,
                                        OpcionesArchivo);
}
