/*
 * Integer arithmetic for placing a window along one axis. halfSpare rounds the spare length half
 * to even and then halves it with truncation. The three edge rules differ only in what they do
 * when the window is larger than the screen, or the lift does not fit.
 */
#include "widgets/WindowPlacement.h"

#include <cmath>

namespace kelvara {

long long wholeNumber(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    auto whole = static_cast<long long>(floor);
    // Examples: 2.5 gives floor 2, fraction 0.5, even, so 2; 3.5 gives 3, which is odd, so 4; -2.5
    // gives floor -3, which is odd (remainder -1), so -2.
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) {
        ++whole;
    }
    return whole;
}

namespace {

// The spare length made whole, then halved toward zero (C++ integer division).
long long halfSpare(double screenLength, double windowLength) {
    return wholeNumber(screenLength - windowLength) / 2;
}

} // namespace

int centredEdge(double screenLength, double windowLength) {
    if (screenLength >= windowLength) {
        return static_cast<int>(halfSpare(screenLength, windowLength));
    }
    return 0;
}

int liftedTopEdge(double screenHeight, double windowHeight, int lift) {
    const long long m = halfSpare(screenHeight, windowHeight);
    // Example: a spare of 3555 gives a half of 1777, above 100, so 1677. A half of 100 or less
    // stays unlifted, or is 0 when the window is larger.
    if (m > lift) {
        return static_cast<int>(m - lift);
    }
    return screenHeight >= windowHeight ? static_cast<int>(m) : 0;
}

int centredEdgeNoFallback(double screenLength, double windowLength) {
    // Example: a window of 900 on a screen of 768 gives a spare of -132, so -66; a spare of -133
    // also gives -66.
    return static_cast<int>(halfSpare(screenLength, windowLength));
}

double pixelsToTwips(double pixels, double logicalDpi) {
    return pixels * 1440.0 / logicalDpi;
}

double twipsToPixels(double twips, double logicalDpi) {
    return twips * logicalDpi / 1440.0;
}

} // namespace kelvara
