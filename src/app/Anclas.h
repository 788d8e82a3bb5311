#pragma once

#include <QSize>
#include <Qt>

class QWidget;

// Controls placed at fixed positions for a window's default size follow the window's growth
// by the edges they are anchored to, as a Delphi form's anchors do: anchored left and right a
// control widens, anchored right only it moves, anchored left only it stays; the same from top
// to bottom. At the default size every control stands exactly where it was placed.

// The window's layout is drawn for `base`; it may grow from there, never shrink.
void AnclarVentana(QWidget* ventana, QSize base);
// `control` keeps its present place for the window's default size.
void Anclar(QWidget* control, Qt::Edges bordes);
// `control` moves and widens by its share of the window's added width, so that columns of
// controls spread over a wider page.
void AnclarProporcional(QWidget* control);
