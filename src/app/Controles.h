#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>

// A control of the window's layout: named as tests and the language file know it, at its
// place within its parent.
template <typename T>
T* Crear(QWidget* padre, const QString& nombre, const QRect& lugar)
{
    auto* control = new T(padre);
    control->setObjectName(nombre);
    control->setGeometry(lugar);
    return control;
}

inline void PintarTexto(QWidget* control, const QColor& color)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::WindowText, color);
    control->setPalette(paleta);
}

// The background of the report and of the progress gauge.
inline const QColor GrisClaro { 239, 239, 240 };

// The Tab key goes from each control to the next one of the list.
inline void OrdenTabulacion(std::initializer_list<QWidget*> controles)
{
    for (auto control = controles.begin(); control + 1 != controles.end(); ++control)
        QWidget::setTabOrder(*control, *(control + 1));
}
