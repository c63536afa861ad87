/*
 * Checks the help screen shown from the main window: its title, the text of its Help and About
 * groups against the shared text lists, where its two buttons sit, what Open Manual does with and
 * without the manual on disk, its access keys, its spacing and wrapping rules, how it ends its
 * modal loop and where it is placed. Each test builds its own HelpDialog. The manual tests swap
 * the desktop's `file` URL handler for a UrlRecorder and restore it before checking, so no real
 * viewer opens. Screen geometry is read only after `show()`, once the layouts have placed the
 * controls.
 */
#include "mainwindow/HelpDialog.h"
#include "mainwindow/MainWindowTexts.h"
#include "support/Controls.h"
#include "support/ModalDialog.h"
#include "support/RecordingMessageSink.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

// Receives the URLs the screen asks the desktop to open, in place of the desktop's PDF viewer.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Every URL handed over lands here in order, so a second open would make the one-element
    // comparison in openManual fail.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this slot by the name passed to setUrlHandler, so the two names must
    // stay the same.
    void openUrl(const QUrl& url) { opened << url; }
};

// The help screen's fixed text, the manual's folder in it, its Open Manual and Close buttons and
// its placement.
class HelpDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheHelpAndAboutLines();
    void lastHelpLineNamesTheManualFolder();
    void openManual_data();
    void openManual();
    void accessKeysDoNotClash();
    void helpLinesKeepTheirDoubleSpaces();
    void linesDoNotWrap();
    void closeButtonEndsTheModalScreen_data();
    void closeButtonEndsTheModalScreen();
    void isCentredOnTheScreen();

private:
    // Only direct children are read, so the result follows the order the group lists its own
    // labels in.
    static QStringList labelTexts(const QGroupBox* group);
};

QStringList HelpDialogTest::labelTexts(const QGroupBox* group) {
    QStringList lines;
    for (const QLabel* label : group->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        lines << label->text();
    }
    return lines;
}

void HelpDialogTest::showsTheHelpAndAboutLines() {
    HelpDialog help;
    QCOMPARE(help.windowTitle(), u"Kelvara Help"_s);
    // The search is recursive and the test needs exactly two group boxes, with Help first.
    const QList<QGroupBox*> groups = help.findChildren<QGroupBox*>();
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups[0]->title(), u"Help"_s);
    QCOMPARE(groups[1]->title(), u"About Kelvara"_s);
    // The help group sits above the about group.
    help.show();
    QVERIFY(groups[0]->geometry().bottom() < groups[1]->geometry().top());

    // With no folder given, the last help line names userManualFolder() in native form, so it
    // shows backslashes on Windows.
    QCOMPARE(labelTexts(groups[0]), texts::helpLines(QDir::toNativeSeparators(userManualFolder())));
    QCOMPARE(labelTexts(groups[0]).size(), 6);
    QCOMPARE(labelTexts(groups[0]).at(1),
             u"word (or segment of a word) into the slot labelled \"Type search string "
             u"here\", then pressing the \"Search\" button."_s);
    // The about lines are fixed, with no folder in them, so they are compared to the list as it
    // stands.
    QCOMPARE(labelTexts(groups[1]), texts::kAboutLines);
    QCOMPARE(labelTexts(groups[1]).size(), 7);
    QVERIFY(labelTexts(groups[1]).at(2).contains(u"Digital Pali Dictionary"_s));
    QVERIFY(labelTexts(groups[1]).at(2).contains(u"BY-NC-SA 4.0"_s));
    QVERIFY(labelTexts(groups[1]).at(3).contains(u"Dictionary.mdb"_s));

    QCOMPARE(control<QPushButton>(help, u"cmdClose"_s)->objectName(), u"cmdClose"_s);
    QCOMPARE(control<QPushButton>(help, u"cmdClose"_s)->text(), u"&Close"_s);
    // Neither button is the default one.
    QVERIFY(!control<QPushButton>(help, u"cmdClose"_s)->isDefault());
    // Close stands at the bottom right, under the groups.
    QVERIFY(control<QPushButton>(help, u"cmdClose"_s)->geometry().top() > groups[1]->geometry().bottom());
    // A right edge past the centre of the about group puts Close in the right half of the screen.
    QVERIFY(control<QPushButton>(help, u"cmdClose"_s)->geometry().right() >
            groups[1]->geometry().center().x());
    // Open Manual stands beside it, on its left.
    QCOMPARE(control<QPushButton>(help, u"cmdManual"_s)->objectName(), u"cmdManual"_s);
    QCOMPARE(control<QPushButton>(help, u"cmdManual"_s)->text(), u"Open &Manual"_s);
    QVERIFY(!control<QPushButton>(help, u"cmdManual"_s)->isDefault());
    // Equal tops put both buttons on one row.
    QCOMPARE(control<QPushButton>(help, u"cmdManual"_s)->geometry().top(),
             control<QPushButton>(help, u"cmdClose"_s)->geometry().top());
    QVERIFY(control<QPushButton>(help, u"cmdManual"_s)->geometry().right() <
            control<QPushButton>(help, u"cmdClose"_s)->geometry().left());
}

void HelpDialogTest::lastHelpLineNamesTheManualFolder() {
    // Only the last line changes with the folder; the five above it are the fixed text.
    HelpDialog help(nullptr, u"/opt/kelvara/share/doc/kelvara"_s);
    const QStringList lines = labelTexts(help.findChild<QGroupBox*>(u"fraHelp"_s));
    QCOMPARE(lines.size(), 6);
    // The first five lines must match the fixed list exactly; only the sixth differs.
    QCOMPARE(lines.mid(0, 5), texts::kHelpLines.mid(0, 5));
    QCOMPARE(lines[4],
             u"Beyond that, I can only tell you that there is a manual giving full instructions for "
             u"the system.  It is UserManual.PDF and is located in"_s);
    QCOMPARE(lines[5],
             u"the program's documentation directory (on this system /opt/kelvara/share/doc/kelvara)."_s);
    // The manual's path is the given folder joined to `UserManual.PDF` with a slash.
    QCOMPARE(help.manualPath(), u"/opt/kelvara/share/doc/kelvara/UserManual.PDF"_s);
}

void HelpDialogTest::openManual_data() {
    QTest::addColumn<bool>("manualPresent");
    QTest::newRow("manual present: the desktop opens it") << true;
    QTest::newRow("manual missing: a message names it") << false;
}

void HelpDialogTest::openManual() {
    QFETCH(bool, manualPresent);
    // The folder and anything written into it are removed when `folder` goes out of scope at the
    // end of the row.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"UserManual.PDF"_s);
    if (manualPresent) {
        QFile manual(path);
        QVERIFY(manual.open(QIODevice::WriteOnly));
        // Only the file's existence matters to the screen; these bytes just give it a PDF header.
        manual.write("%PDF-1.4\n");
    }
    UrlRecorder desktop;
    // From here on, opening a `file` URL calls UrlRecorder::openUrl instead of the desktop's
    // viewer.
    QDesktopServices::setUrlHandler(u"file"_s, &desktop, "openUrl");
    RecordingMessageSink sink;
    {
        // The dialog lives only inside this block, so it is gone before the handler is removed and
        // the results are checked.
        HelpDialog help(nullptr, folder.path());
        help.show();
        QTest::mouseClick(control<QPushButton>(help, u"cmdManual"_s), Qt::LeftButton);
        // The screen stays open.
        QVERIFY(help.isVisible());
    }
    // The handler is removed after every row, so no later test or row sends URLs to a recorder
    // that no longer exists.
    QDesktopServices::unsetUrlHandler(u"file"_s);

    if (manualPresent) {
        // Exactly one URL, the local-file URL of the manual, and no message at all.
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(sink.messages.isEmpty());
    } else {
        QVERIFY(desktop.opened.isEmpty());
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(sink.messages[0].text,
                 u"The user manual is not on this system: there is no file "_s + path + u"."_s);
        QCOMPARE(sink.messages[0].title, u"User manual"_s);
    }
}

void HelpDialogTest::accessKeysDoNotClash() {
    HelpDialog help;
    QList<QChar> keys;
    for (const QPushButton* button : help.findChildren<QPushButton*>()) {
        const QString text = button->text();
        const qsizetype amp = text.indexOf(u'&');
        // Every button here must carry an access key; on failure the caption is printed.
        QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
        // Keys are compared in lower case, so `&M` and `&m` count as a clash.
        const QChar key = text.at(amp + 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(text));
        keys << key;
    }
    // Two buttons, Open Manual and Close, give the two keys m and c.
    QCOMPARE(keys.size(), 2);
}

void HelpDialogTest::helpLinesKeepTheirDoubleSpaces() {
    // Lines 1 and 5 have two spaces after their first full stop.
    for (int line : {0, 4}) {
        // The fixed text list is read directly, so the last line, which holds the folder, is left
        // out of this check.
        const QString& text = texts::kHelpLines[line];
        const qsizetype stop = text.indexOf(u'.');
        QVERIFY(stop > 0);
        // For "...the system.  It is", `stop` points at the full stop, the next two characters are
        // spaces, and the check at 174 finds `I`, so there are exactly two spaces.
        QCOMPARE(text.mid(stop, 4).left(3), u".  "_s);
        QVERIFY(text.at(stop + 3) != u' ');
    }
}

void HelpDialogTest::linesDoNotWrap() {
    HelpDialog help;
    // Label widths are real only once the dialog is shown and laid out.
    help.show();
    for (const QLabel* label : help.findChildren<QLabel*>()) {
        QVERIFY2(!label->wordWrap(), qPrintable(label->text()));
        // The whole line fits the label's width.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
    }
}

void HelpDialogTest::closeButtonEndsTheModalScreen_data() {
    QTest::addColumn<bool>("byTitleBar");
    QTest::newRow("Close button") << false;
    QTest::newRow("title bar") << true;
}

void HelpDialogTest::closeButtonEndsTheModalScreen() {
    QFETCH(bool, byTitleBar);
    HelpDialog help;
    bool wasOpen = false;
    // exec() blocks until the screen closes, so the closing has to come from this action, which
    // runs once the screen is shown modally.
    const ModalAction closeHelp = whenModalOpens<QWidget>([&](QWidget& shown) {
        // This records that the action ran and that it ran for this dialog, not for some other
        // modal widget.
        wasOpen = &shown == &help;
        if (byTitleBar) {
            help.close();
        } else {
            QTest::mouseClick(control<QPushButton>(help, u"cmdClose"_s), Qt::LeftButton);
        }
    });
    // This returns only after the action has closed the screen, by either route.
    help.exec();
    QVERIFY(wasOpen);
    QVERIFY(!help.isVisible());
}

void HelpDialogTest::isCentredOnTheScreen() {
    HelpDialog help;
    // The full geometry of the primary screen is used, not its available area.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize size = help.size();
    // A real width rules out an empty, unlaid-out dialog sitting at the origin.
    QVERIFY(size.width() > 300);
    // Centred where it fits; at 0 on an axis where the screen is smaller.
    const int left = size.width() <= screen.width() ? (screen.width() - size.width()) / 2 : 0;
    const int top = size.height() <= screen.height() ? (screen.height() - size.height()) / 2 : 0;
    QCOMPARE(help.pos(), screen.topLeft() + QPoint(left, top));
}

// QTEST_MAIN builds the application and runs each private slot in turn. The .moc include is needed
// because the Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(HelpDialogTest)
#include "HelpDialogTest.moc"
