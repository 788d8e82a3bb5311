#include "app/Principal.h"

TFormPrincipal::TFormPrincipal(QWidget* padre)
    : QWidget(padre)
{
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(QStringLiteral("Quelvaro"));
    setFixedSize(745, 475);
}
