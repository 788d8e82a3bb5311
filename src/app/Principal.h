#pragma once

#include <QWidget>

class TFormPrincipal : public QWidget {
    Q_OBJECT
public:
    explicit TFormPrincipal(QWidget* padre = nullptr);
};
