#pragma once

class QWidget;

namespace kelvara {

// The body of a screen that may be taller than a small screen (the conjugation screen is 787 px
// high; many laptops show 768). The screen lays its controls out on the returned widget, which sits
// in a frameless scroll area filling `window`. While the screen fits it looks and sizes exactly as
// if the controls were laid out on it directly (its size fixed by its contents).
QWidget* makeScrollingBody(QWidget* window);

// For a window with a scrolling body that is taller than the available area of its screen (frame
// included): fixes its height to that area, so that its body scrolls, and returns true; the caller
// then places it on that area. False, and the window unchanged, otherwise.
bool fitToAvailableHeight(QWidget* window);

} // namespace kelvara
