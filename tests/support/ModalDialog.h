#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace kelvara::test {

// Acts on the next modal dialog to open, from inside that dialog's own event loop, so that a test
// can drive a screen that runs with exec(). Made before the click that opens the dialog; it looks
// for the dialog every few milliseconds until one opens (or kGiveUpAfterMs passes), so a dialog
// that opens late is still met. ran() tells afterwards whether the action ran. The dialog is
// closed after the action if it is still open, and a modal dialog of another type is closed
// untouched, so that a failure never leaves the test waiting. Nothing fires once the object is gone.
class ModalAction {
public:
    // `action` returns false when the dialog is not the kind it wants.
    explicit ModalAction(std::function<bool(QWidget&)> action);
    ModalAction(const ModalAction&) = delete;
    ModalAction& operator=(const ModalAction&) = delete;

    bool ran() const { return m_ran; }

    static constexpr int kGiveUpAfterMs = 20000;

private:
    void onModal();

    std::function<bool(QWidget&)> m_action;
    QPointer<QWidget> m_before; // the modal widget already open, if any: not the one waited for
    std::unique_ptr<QTimer> m_timer;
    qint64 m_deadline = 0; // msecs since the epoch after which no dialog is waited for
    bool m_ran = false;
};

// Runs `action` on the next modal dialog if it is a `Dialog`.
template <typename Dialog> [[nodiscard]] ModalAction whenModalOpens(std::function<void(Dialog&)> action) {
    return ModalAction([action = std::move(action)](QWidget& widget) {
        auto* dialog = qobject_cast<Dialog*>(&widget);
        if (dialog == nullptr) {
            return false;
        }
        action(*dialog);
        return true;
    });
}

} // namespace kelvara::test
