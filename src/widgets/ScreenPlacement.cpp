#include "widgets/ScreenPlacement.h"

#include "widgets/ScrollingBody.h"
#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kelvara {

void placeWindow(QWidget* window, Centring rule) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    if (fitToAvailableHeight(window)) {
        // Taller than the screen's free area: made to fit it, its body scrolls; it sits at the top
        // of that area, centred across it.
        const QRect free = screen->availableGeometry();
        window->move(free.left() + std::max(0, (free.width() - window->width()) / 2), free.top());
        return;
    }
    const QRect area = screen->geometry();
    // Before the window is first shown it has no frame; its own size is then the best measure.
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size();
    int left = 0;
    int top = 0;
    switch (rule) {
    case Centring::Standard:
        left = centredEdge(area.width(), size.width());
        top = centredEdge(area.height(), size.height());
        break;
    case Centring::VerbScreen: {
        // The lift is a length in twips, so the vertical rule runs in twips and comes back to pixels.
        const double dpi = screen->logicalDotsPerInchY();
        left = centredEdge(area.width(), size.width());
        const int topTwips =
            liftedTopEdge(pixelsToTwips(area.height(), dpi), pixelsToTwips(size.height(), dpi));
        top = static_cast<int>(std::lround(twipsToPixels(topTwips, dpi)));
        break;
    }
    case Centring::UsageScreen:
        left = centredEdgeNoFallback(area.width(), size.width());
        top = centredEdgeNoFallback(area.height(), size.height());
        break;
    }
    window->move(area.topLeft() + QPoint(left, top));
}

} // namespace kelvara
