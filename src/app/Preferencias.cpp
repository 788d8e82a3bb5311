/*
 * Keeps window sizes, splitter positions and recently used paths in a per-user INI file. Nothing
 * is cached here: the functions open the settings anew when called, and the caller's key is the
 * group under which a window or splitter has its values.
 */
#include "app/Preferencias.h"

#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QWidget>

namespace Preferencias {
namespace {

// QSettings cannot be copied, so it has to be returned as a temporary built in the return
// statement. Its destructor writes out pending changes.
QSettings Ajustes()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quelvaro"),
        QStringLiteral("quelvaro"));
}

const QString ClaveRutas = QStringLiteral("Rutas/Recientes");
const QString ClaveCarpeta = QStringLiteral("Rutas/Carpeta");

} // namespace

void RestaurarTamano(QWidget* ventana, const QString& clave)
{
    QSettings ajustes = Ajustes();
    QSize tamano = ajustes.value(clave + QStringLiteral("/Tamano")).toSize();
    if (tamano.isValid()) {
        // a screen smaller than the one it was saved on still shows the whole window
        if (const QScreen* pantalla = ventana->screen())
            tamano = tamano.boundedTo(pantalla->availableGeometry().size());
        // The minimum is applied last and wins over the screen: a saved 1900x1000 on a 1366x728
        // area becomes 1366x728, or 1366x760 if the minimum height is 760.
        ventana->resize(tamano.expandedTo(ventana->minimumSize()));
    }
    // Follows the resize, so that leaving the maximized state has the restored size to return to.
    if (ajustes.value(clave + QStringLiteral("/Maximizada")).toBool())
        ventana->setWindowState(ventana->windowState() | Qt::WindowMaximized);
}

// The size to come back to from a maximized window is its normal one.
void GuardarTamano(const QWidget* ventana, const QString& clave)
{
    QSettings ajustes = Ajustes();
    const bool maximizada = ventana->isMaximized();
    const QSize tamano = maximizada ? ventana->normalGeometry().size() : ventana->size();
    if (tamano.isValid())
        ajustes.setValue(clave + QStringLiteral("/Tamano"), tamano);
    // Written in both cases, so that a false replaces an earlier true.
    ajustes.setValue(clave + QStringLiteral("/Maximizada"), maximizada);
}

void RecordarDivision(QSplitter* division, const QString& clave)
{
    const QString claveEstado = clave + QStringLiteral("/Division");
    division->restoreState(Ajustes().value(claveEstado).toByteArray());
    // The splitter is also the context object, so the connection ends with it and the captured
    // pointer does not outlive it. The key is captured by value.
    QObject::connect(division, &QSplitter::splitterMoved, division,
        [division, claveEstado] { Ajustes().setValue(claveEstado, division->saveState()); });
}

QStringList RutasRecientes()
{
    return Ajustes().value(ClaveRutas).toStringList().mid(0, CantidadRutasRecientes);
}

void AgregarRutaReciente(const QString& ruta)
{
    QStringList rutas = RutasRecientes();
    // Removing first keeps the list free of duplicates: adding b to a, b, c gives b, a, c. Paths
    // are compared as exact strings.
    rutas.removeAll(ruta);
    rutas.prepend(ruta);
    QSettings ajustes = Ajustes();
    ajustes.setValue(ClaveRutas, rutas.mid(0, CantidadRutasRecientes));
    ajustes.setValue(ClaveCarpeta, QFileInfo(ruta).absolutePath());
}

QString CarpetaReciente() { return Ajustes().value(ClaveCarpeta).toString(); }

} // namespace Preferencias
