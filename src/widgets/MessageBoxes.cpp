#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace kelvara {

namespace {

MessageBoxSink& messageBoxes() {
    static MessageBoxSink sink;
    return sink;
}

MessageSink*& currentSink() {
    static MessageSink* sink = &messageBoxes();
    return sink;
}

} // namespace

int widthForTitle(const QString& title) {
    // The title bar's font is the window manager's, usually bold and a little larger than the
    // program's; its icon and three buttons take about as much again as a short title.
    constexpr int kTitleBarControls = 160;
    const QFontMetrics metrics(QApplication::font());
    return metrics.horizontalAdvance(title) * 5 / 4 + kTitleBarControls;
}

std::unique_ptr<QMessageBox> makeMessageBox(const Message& message, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, message.shownTitle(), message.text,
                                             QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    if (!message.details.isEmpty()) {
        box->setDetailedText(message.details);
    }
    // QMessageBox sizes itself from its text and ignores a minimum width; a spacer across its grid
    // widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()); grid != nullptr) {
        grid->addItem(new QSpacerItem(widthForTitle(message.shownTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

void MessageBoxSink::show(const Message& message) {
    makeMessageBox(message, QApplication::activeWindow())->exec();
}

void showMessage(const Message& message) {
    currentSink()->show(message);
}

void showMessages(const Messages& messages) {
    for (const Message& message : messages) {
        showMessage(message);
    }
}

MessageSink* installMessageSink(MessageSink* sink) {
    MessageSink* previous = currentSink();
    currentSink() = sink ? sink : &messageBoxes();
    return previous;
}

} // namespace kelvara
