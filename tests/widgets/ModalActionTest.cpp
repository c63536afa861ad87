// The test helper that acts on a modal dialog from inside its event loop: it must meet a dialog
// that opens late (after a timer, as a screen that loads first would), act only on its own kind,
// and never leave a test waiting on a dialog it does not act on.
#include "support/ModalDialog.h"

#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kelvara::test;

class ModalActionTest : public QObject {
    Q_OBJECT
private slots:
    void actsOnADialogThatOpensLate();
    void closesADialogOfAnotherKindUntouched();
};

namespace {

// Opens `dialog` modally after `delayMs`; a dialog still open 3 s later is closed and the returned
// flag says so, so that a helper that misses it fails the test instead of hanging it.
std::shared_ptr<bool> openLater(QDialog& dialog, int delayMs, bool& finished) {
    auto forcedShut = std::make_shared<bool>(false);
    QTimer::singleShot(delayMs, &dialog, [&dialog, &finished, forcedShut] {
        QTimer::singleShot(3000, &dialog, [&dialog, forcedShut] {
            if (dialog.isVisible()) {
                *forcedShut = true;
                dialog.reject();
            }
        });
        dialog.exec();
        finished = true;
    });
    return forcedShut;
}

} // namespace

void ModalActionTest::actsOnADialogThatOpensLate() {
    QDialog dialog;
    dialog.setModal(true);
    bool acted = false;
    const ModalAction action = whenModalOpens<QDialog>([&](QDialog& shown) {
        acted = &shown == &dialog;
        shown.accept();
    });
    // The dialog opens 200 ms later, well after the first turn of the event loop.
    bool finished = false;
    const auto forcedShut = openLater(dialog, 200, finished);
    QTRY_VERIFY_WITH_TIMEOUT(finished, 10000);
    QVERIFY(!*forcedShut);
    QVERIFY(action.ran());
    QVERIFY(acted);
}

void ModalActionTest::closesADialogOfAnotherKindUntouched() {
    QDialog dialog;
    dialog.setModal(true);
    bool acted = false;
    const ModalAction action = whenModalOpens<QMessageBox>([&](QMessageBox&) { acted = true; });
    bool finished = false;
    const auto forcedShut = openLater(dialog, 50, finished);
    QTRY_VERIFY_WITH_TIMEOUT(finished, 10000);
    QVERIFY(!*forcedShut);
    QVERIFY(!action.ran());
    QVERIFY(!acted);
}

QTEST_MAIN(ModalActionTest)
#include "ModalActionTest.moc"
