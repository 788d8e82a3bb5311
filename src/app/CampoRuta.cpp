#include "app/CampoRuta.h"

#include "app/Preferencias.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QTimer>

TCampoRuta::TCampoRuta(QWidget* padre)
    : QLineEdit(padre)
    , Espera(new QTimer(this))
    , Recientes(new QMenu(this))
{
    Espera->setSingleShot(true);
    Espera->setInterval(EsperaTecleo);
    Recientes->setObjectName(QStringLiteral("MnRecientes"));
    QAction* recientes = addAction(
        style()->standardIcon(QStyle::SP_FileDialogDetailedView), QLineEdit::TrailingPosition);
    recientes->setObjectName(QStringLiteral("BotonRecientes"));
    recientes->setShortcut(QKeySequence(Qt::Key_Down));
    recientes->setShortcutContext(Qt::WidgetShortcut);
    QAction* buscar
        = addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    buscar->setObjectName(QStringLiteral("BotonBuscar"));
    // the keys of a Windows combo box open the browse dialog from the keyboard
    buscar->setShortcuts({ QKeySequence(Qt::Key_F4), QKeySequence(Qt::ALT | Qt::Key_Down) });
    buscar->setShortcutContext(Qt::WidgetShortcut);

    connect(buscar, &QAction::triggered, this, &TCampoRuta::BuscarPedido);
    connect(recientes, &QAction::triggered, this, &TCampoRuta::MostrarRecientes);
    connect(Recientes, &QMenu::triggered, this,
        [this](const QAction* ruta) { setText(ruta->data().toString()); });
    connect(this, &QLineEdit::textChanged, this, &TCampoRuta::TextoCambiado);
    connect(Espera, &QTimer::timeout, this, &TCampoRuta::AbrirPedido);
    connect(this, &QLineEdit::editingFinished, this, &TCampoRuta::AbrirPendiente);
}

// Qt marks the text modified when the user changed it, and unmarks it when the program sets it.
void TCampoRuta::TextoCambiado()
{
    if (isModified()) {
        Espera->start();
        return;
    }
    Espera->stop();
    emit AbrirPedido();
}

void TCampoRuta::AbrirPendiente()
{
    if (!Espera->isActive())
        return;
    Espera->stop();
    emit AbrirPedido();
}

void TCampoRuta::MostrarRecientes()
{
    Recientes->clear();
    const QStringList rutas = Preferencias::RutasRecientes();
    for (const QString& ruta : rutas) {
        // a menu takes "&" for the mark of a key
        QAction* entrada = Recientes->addAction(QString(ruta).replace(u'&', QStringLiteral("&&")));
        entrada->setData(ruta);
    }
    if (!rutas.isEmpty())
        Recientes->popup(mapToGlobal(rect().bottomLeft()));
}
