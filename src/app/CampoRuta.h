#pragma once

#include <QLineEdit>

class QMenu;
class QTimer;

// A module's path field: a line edit with a button that browses for the file and one that
// lists the modules opened last. It tells when its text is to be opened: at once when the text
// is set by the program (browsing, a recent module, the command line), but while the user types
// only once the text has stood still for a moment, on Enter, or on leaving the field, so that
// typing "x.bblx" does not open "x.bbl" on the way.
class TCampoRuta : public QLineEdit {
    Q_OBJECT
public:
    explicit TCampoRuta(QWidget* padre = nullptr);

    // Opens at once what typing left waiting, if anything.
    void AbrirPendiente();

    static constexpr int EsperaTecleo = 400; // milliseconds

signals:
    // The text is to be opened, or the module closed when it names no file.
    void AbrirPedido();
    void BuscarPedido();

private:
    void TextoCambiado();
    void MostrarRecientes();

    QTimer* Espera;
    QMenu* Recientes;
};
