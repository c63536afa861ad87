#pragma once

class QWidget;

namespace kelvara {

// Which placement a screen applies to itself when it loads.
enum class Centring {
    Standard,    // centred; a window larger than the screen sits at 0 on that axis
    VerbScreen,  // as Standard horizontally; vertically lifted 100 twips above the centre
    UsageScreen, // centred with no fallback: the edge may be negative
};

// Moves the top-level `window` on its screen (the primary screen if it has none yet) by `rule`,
// comparing the screen's full size with the window's size, frame included once it has one. A
// window with a scrolling body (makeScrollingBody) that is taller than the screen's free area is
// first made to fit that area, and placed at its top.
void placeWindow(QWidget* window, Centring rule = Centring::Standard);

} // namespace kelvara
