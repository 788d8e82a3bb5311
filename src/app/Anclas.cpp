#include "app/Anclas.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace {

const char* const LugarBase = "LugarBase"; // the control's place at the window's default size
const char* const Bordes = "Anclas";
constexpr int Proporcional = -1;

// Watches the window and places its anchored controls whenever it changes size.
class TAnclas : public QObject {
public:
    TAnclas(QWidget* ventana, QSize base)
        : QObject(ventana)
        , Ventana(ventana)
        , Base(base)
    {
        setObjectName(QStringLiteral("Anclas"));
        ventana->setMinimumSize(base);
        ventana->resize(base);
        ventana->installEventFilter(this);
    }

    void Colocar(QWidget* control) const
    {
        const QSize crecimiento = (Ventana->size() - Base).expandedTo(QSize(0, 0));
        const QRect base = control->property(LugarBase).toRect();
        const int bordes = control->property(Bordes).toInt();
        QRect lugar = base;
        if (bordes == Proporcional) {
            lugar.moveLeft(base.left() + crecimiento.width() * base.left() / Base.width());
            lugar.setWidth(base.width() + crecimiento.width() * base.width() / Base.width());
        } else {
            // a control anchored to both edges of a side stretches; to the far one only, moves
            const auto seguir = [](int inicio, int largo, bool cerca, bool lejos, int mas) {
                if (lejos && cerca)
                    largo += mas;
                else if (lejos)
                    inicio += mas;
                return std::pair { inicio, largo };
            };
            const auto [x, ancho] = seguir(base.x(), base.width(), bordes & Qt::LeftEdge,
                bordes & Qt::RightEdge, crecimiento.width());
            const auto [y, alto] = seguir(base.y(), base.height(), bordes & Qt::TopEdge,
                bordes & Qt::BottomEdge, crecimiento.height());
            lugar = QRect(x, y, ancho, alto);
        }
        control->setGeometry(lugar);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == Ventana && evento->type() == QEvent::Resize) {
            const QList<QWidget*> controles = Ventana->findChildren<QWidget*>();
            for (QWidget* control : controles) {
                if (control->property(LugarBase).isValid())
                    Colocar(control);
            }
        }
        return false;
    }

private:
    QWidget* Ventana;
    QSize Base;
};

void Registrar(QWidget* control, int bordes)
{
    control->setProperty(LugarBase, control->geometry());
    control->setProperty(Bordes, bordes);
    if (const auto* anclas = control->window()->findChild<TAnclas*>(
            QStringLiteral("Anclas"), Qt::FindDirectChildrenOnly))
        anclas->Colocar(control);
}

} // namespace

void AnclarVentana(QWidget* ventana, QSize base) { new TAnclas(ventana, base); }

void Anclar(QWidget* control, Qt::Edges bordes) { Registrar(control, bordes.toInt()); }

void AnclarProporcional(QWidget* control) { Registrar(control, Proporcional); }
