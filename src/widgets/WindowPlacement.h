#pragma once

namespace kelvara {

// Where a screen puts itself when it loads. Every function takes the screen's and the window's
// length on one axis in one unit (pixels, twips, anything) and returns the window's edge (left or
// top) in that unit, relative to the screen's own edge.

// A length made whole: the nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4).
long long wholeNumber(double value);

// The ordinary rule: centred, the spare length made whole and halved with the remainder dropped;
// a window larger than the screen sits at 0.
int centredEdge(double screenLength, double windowLength);

// The verb screen's top edge: centred as above, but lifted by `lift` (in the same unit) when the
// half-spare exceeds it. The lift is 100 twips; twips are pixels × 1440 / logical DPI, so 100 twips
// are about 6.7 pixels at 96 DPI: the screen side converts both lengths to twips first.
inline constexpr int kVerbScreenLiftTwips = 100;
int liftedTopEdge(double screenHeight, double windowHeight, int lift = kVerbScreenLiftTwips);

// The usage screen's rule: centred with no fallback, so a window larger than the screen gets a
// negative edge (the half is taken toward zero).
int centredEdgeNoFallback(double screenLength, double windowLength);

// Twips (1/1440 inch) and pixels at a given logical DPI.
double pixelsToTwips(double pixels, double logicalDpi);
double twipsToPixels(double twips, double logicalDpi);

} // namespace kelvara
