#pragma once

class QWidget;

// Object name of the label that shows the composed background; other pieces of the
// program find the label by this name.
inline constexpr char backgroundFrameName[] = "velkarisFrame";

// Scales the skin picture once into a transparent, window-sized pixmap and shows it in
// a mouse-transparent label at the bottom of centralWidget's stacking order. The
// window must already have its final size.
void installBackgroundFrame(QWidget *centralWidget);
