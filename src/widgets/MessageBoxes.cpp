#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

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

void MessageBoxSink::show(const Message& message) {
    QMessageBox box(QMessageBox::NoIcon, message.shownTitle(), message.text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (!message.details.isEmpty()) {
        box.setDetailedText(message.details);
    }
    box.exec();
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
