/*
 * Checks the help screen: its two titled groups in order, the exact help and about lines, that no
 * label wraps or overflows its width, that both the Close button and the window's own close end
 * its modal exec, and that it opens centred on the primary screen. labelTexts reads a group's
 * lines from its direct QLabel children, and the layout checks run only after show().
 */
#include "lookup/frmHelp.h"
#include "lookup/LookupTexts.h"
#include "support/ModalDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

// The help screen's fixed text, its Close button and its placement.
class FrmHelpTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheHelpAndAboutLines();
    void helpLinesKeepTheirDoubleSpaces();
    void linesDoNotWrap();
    void closeButtonEndsTheModalScreen_data();
    void closeButtonEndsTheModalScreen();
    void isCentredOnTheScreen();

private:
    // Only direct QLabel children are read, in findChildren order, so the list's order is that of
    // the group's children.
    static QStringList labelTexts(const QGroupBox* group);
};

QStringList FrmHelpTest::labelTexts(const QGroupBox* group) {
    QStringList lines;
    for (const QLabel* label : group->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        lines << label->text();
    }
    return lines;
}

void FrmHelpTest::showsTheHelpAndAboutLines() {
    frmHelp help;
    QCOMPARE(help.windowTitle(), u"Kelvara Help"_s);
    const QList<QGroupBox*> groups = help.findChildren<QGroupBox*>();
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups[0]->title(), u"Help"_s);
    QCOMPARE(groups[1]->title(), u"About Kelvara"_s);
    // The help group sits above the about group.
    help.show();
    // Geometry is laid out only once the dialog is shown, so the position checks come after
    // show().
    QVERIFY(groups[0]->geometry().bottom() < groups[1]->geometry().top());

    QCOMPARE(labelTexts(groups[0]), texts::kHelpLines);
    QCOMPARE(labelTexts(groups[0]).size(), 6);
    QCOMPARE(labelTexts(groups[0]).at(1),
             u"word (or segment of a word) into the slot labelled \"Type search string "
             u"here\", then pressing the \"Search\" button."_s);
    QCOMPARE(labelTexts(groups[1]), texts::kAboutLines);
    QCOMPARE(labelTexts(groups[1]).size(), 7);
    QVERIFY(labelTexts(groups[1]).at(2).contains(u"Digital Pali Dictionary"_s));
    QVERIFY(labelTexts(groups[1]).at(2).contains(u"BY-NC-SA 4.0"_s));
    QVERIFY(labelTexts(groups[1]).at(3).contains(u"Dictionary.mdb"_s));

    QCOMPARE(help.cmdClose->objectName(), u"cmdClose"_s);
    QCOMPARE(help.cmdClose->text(), u"&Close"_s);
    QVERIFY(!help.cmdClose->isDefault());
    // Close stands at the bottom right, under the groups.
    QVERIFY(help.cmdClose->geometry().top() > groups[1]->geometry().bottom());
    QVERIFY(help.cmdClose->geometry().right() > groups[1]->geometry().center().x());
}

// Indices 0 and 4 are the first and fifth lines. The three characters from the first full stop
// must be ". " followed by a second space, and the next one must not be a space, so there are
// exactly two.
void FrmHelpTest::helpLinesKeepTheirDoubleSpaces() {
    // Lines 1 and 5 have two spaces after their first full stop.
    for (int line : {0, 4}) {
        const QString text = texts::kHelpLines[line];
        const qsizetype stop = text.indexOf(u'.');
        QVERIFY(stop > 0);
        QCOMPARE(text.mid(stop, 4).left(3), u".  "_s);
        QVERIFY(text.at(stop + 3) != u' ');
    }
}

void FrmHelpTest::linesDoNotWrap() {
    frmHelp help;
    help.show();
    for (const QLabel* label : help.findChildren<QLabel*>()) {
        QVERIFY2(!label->wordWrap(), qPrintable(label->text()));
        // The whole line fits the label's width.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
    }
}

void FrmHelpTest::closeButtonEndsTheModalScreen_data() {
    QTest::addColumn<bool>("byTitleBar");
    QTest::newRow("Close button") << false;
    QTest::newRow("title bar") << true;
}

void FrmHelpTest::closeButtonEndsTheModalScreen() {
    QFETCH(bool, byTitleBar);
    frmHelp help;
    bool wasOpen = false;
    // Runs once exec() has shown the dialog; wasOpen confirms it was this dialog. Either way of
    // closing must end exec, or the test would never return.
    const ModalAction closeHelp = whenModalOpens<QWidget>([&](QWidget& shown) {
        wasOpen = &shown == &help;
        if (byTitleBar) {
            help.close();
        } else {
            QTest::mouseClick(help.cmdClose, Qt::LeftButton);
        }
    });
    help.exec();
    QVERIFY(wasOpen);
    QVERIFY(!help.isVisible());
}

void FrmHelpTest::isCentredOnTheScreen() {
    frmHelp help;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize size = help.size();
    QVERIFY(size.width() > 300);
    // Centred where it fits; at 0 on an axis where the screen is smaller.
    const int left = size.width() <= screen.width() ? (screen.width() - size.width()) / 2 : 0;
    const int top = size.height() <= screen.height() ? (screen.height() - size.height()) / 2 : 0;
    QCOMPARE(help.pos(), screen.topLeft() + QPoint(left, top));
}

QTEST_MAIN(FrmHelpTest)
#include "FrmHelpTest.moc"
