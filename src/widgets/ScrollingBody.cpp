#include "widgets/ScrollingBody.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace kelvara {

namespace {

const char* const kBodyName = "scrBody";

// A scroll area as large as its body wants: QScrollArea caps its size hint at 24 lines, which
// would cut a screen that fits its display.
class BodyScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override {
        return widget() != nullptr ? widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth())
                                   : QScrollArea::sizeHint();
    }
};

QScrollArea* scrollingBodyOf(QWidget* window) {
    return window->findChild<QScrollArea*>(QLatin1StringView(kBodyName), Qt::FindDirectChildrenOnly);
}

} // namespace

QWidget* makeScrollingBody(QWidget* window) {
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* scroll = new BodyScrollArea(window);
    scroll->setObjectName(QLatin1StringView(kBodyName));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* body = new QWidget;
    scroll->setWidget(body);
    outer->addWidget(scroll);
    return body;
}

bool fitToAvailableHeight(QWidget* window) {
    QScrollArea* scroll = scrollingBodyOf(window);
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (scroll == nullptr || screen == nullptr) {
        return false;
    }
    // Before the window is first shown it has no frame: its title bar is then estimated.
    const int frame = window->isVisible() ? window->frameGeometry().height() - window->height()
                                          : QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int available = screen->availableGeometry().height() - frame;
    if (window->height() <= available) {
        return false;
    }
    const int width = window->width() + scroll->verticalScrollBar()->sizeHint().width();
    // Its size stays fixed, as the layout kept it, only lower.
    window->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    window->setFixedSize(width, available);
    return true;
}

} // namespace kelvara
