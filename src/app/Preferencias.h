#pragma once

#include <QString>
#include <QStringList>

class QSplitter;
class QWidget;

// What the program remembers for each user, apart from the language file, which holds the texts
// and the saved options: the size of its windows, and the modules and folder used last. Kept in
// the user's own settings (an INI file under the user's configuration folder).
namespace Preferencias {

// The size and the maximized state a window had when it was last closed; none the first time.
void RestaurarTamano(QWidget* ventana, const QString& clave);
void GuardarTamano(const QWidget* ventana, const QString& clave);

// The sizes the user gave the parts of a division, kept as they change; none the first time.
void RecordarDivision(QSplitter* division, const QString& clave);

constexpr int CantidadRutasRecientes = 10;
// The module paths opened last, newest first.
QStringList RutasRecientes();
// Puts the path first, and its folder as the one the file dialog starts in.
void AgregarRutaReciente(const QString& ruta);
QString CarpetaReciente();

} // namespace Preferencias
