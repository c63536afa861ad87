#include "widgets/PaliLineEdit.h"
#include "pali/PaliText.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace kelvara;
using namespace Qt::Literals::StringLiterals;

namespace {

// Types `keys` one character at a time as a keyboard would: ASCII through QTest::keyClicks (which
// sends capitals with Shift), anything else as a key event carrying only its text.
void typeText(QWidget* widget, const QString& keys) {
    for (QChar key : keys) {
        if (key.unicode() < 128) {
            QTest::keyClicks(widget, QString(key));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(key), Qt::NoModifier);
        }
    }
}

} // namespace

// The search box: typed codes compose into Pali letters; the box shows Unicode and keeps CSX+.
class PaliLineEditTest : public QObject {
    Q_OBJECT
private slots:
    void typedCodesCompose_data();
    void typedCodesCompose();
    void typingWithCaretOrSelection_data();
    void typingWithCaretOrSelection();
    void controlKeysPassUnchanged();
    void pasteIsNotComposedButMapped_data();
    void pasteIsNotComposedButMapped();
    void setCsxTextShowsUnicode();
};

void PaliLineEditTest::typedCodesCompose_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("csx");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a a") << "aa" << u"\u00e0"_s << u"\u0101"_s;
    QTest::newRow("k A A") << "kAA" << u"k\u00e0"_s << u"k\u0101"_s;
    QTest::newRow(". M") << ".M" << u"\u00fc"_s << u"\u1e43"_s;
    QTest::newRow("a a a") << "aaa" << u"\u00e0a"_s << u"\u0101a"_s;
    QTest::newRow("a a a a") << "aaaa" << u"\u00e0\u00e0"_s << u"\u0101\u0101"_s;
    QTest::newRow("~ n a") << "~na" << u"\u00a4a"_s << u"\u00f1a"_s;
    QTest::newRow("lone a") << "a"
                            << "a"
                            << "a";
    QTest::newRow("capitals arrive lower-cased") << "DHAMMA"
                                                 << "dhamma"
                                                 << "dhamma";
    QTest::newRow("quote n") << "\"n" << u"\u00ef"_s << u"\u1e45"_s;
    QTest::newRow("every code") << "ii uu .t .d .n .l" << u"\u00e3 \u00e5 \u00f1 \u00f3 \u00f5 \u00eb"_s
                                << u"\u012b \u016b \u1e6d \u1e0d \u1e47 \u1e37"_s;
    QTest::newRow("space breaks a code") << "a a"
                                         << "a a"
                                         << "a a";
    // Characters of 128 and above are kept and not lower-cased.
    QTest::newRow("Latin-1 capital kept") << u"\u00c0"_s << u"\u00c0"_s << u"\u00c0"_s;
    QTest::newRow("CSX+ letter typed directly") << u"\u00e0"_s << u"\u00e0"_s << u"\u0101"_s;
    QTest::newRow("CSX+ letter does not compose") << u"\u00e0a"_s << u"\u00e0a"_s << u"\u0101a"_s;
    // A Unicode Pali letter from a Unicode keyboard is taken as its CSX+ letter.
    QTest::newRow("Unicode a-macron") << u"\u0101"_s << u"\u00e0"_s << u"\u0101"_s;
    QTest::newRow("Unicode m-dot-above is niggahita") << u"sa\u1e41"_s << u"sa\u00fc"_s << u"sa\u1e43"_s;
    QTest::newRow("Unicode n-tilde is Pali n-tilde") << u"\u00f1a"_s << u"\u00a4a"_s << u"\u00f1a"_s;
}

void PaliLineEditTest::typedCodesCompose() {
    QFETCH(QString, keys);
    QFETCH(QString, csx);
    QFETCH(QString, shown);
    PaliLineEdit box;
    typeText(&box, keys);
    QCOMPARE(box.csxText(), csx);
    QCOMPARE(box.text(), shown);
    QCOMPARE(box.cursorPosition(), shown.size());
}

void PaliLineEditTest::typingWithCaretOrSelection_data() {
    QTest::addColumn<QString>("start"); // CSX+
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selectionLength"); // selected to the right of the caret
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("csx");
    QTest::addColumn<int>("caretAfter");
    // The code is the whole text's last character and the typed one: the letter goes to the end.
    QTest::newRow("code completed from the middle") << "ka" << 1 << 0 << "a" << u"k\u00e0"_s << 2;
    QTest::newRow("code completed from the start") << "dhamma" << 0 << 0 << "a" << u"dhamm\u00e0"_s << 6;
    QTest::newRow("no code inserts at the caret") << "ka" << 1 << 0 << "x"
                                                  << "kxa" << 2;
    QTest::newRow("middle letter does not form a code") << "kat" << 2 << 0 << "a"
                                                        << "kaat" << 3;
    QTest::newRow("typing replaces the selection") << "kaa" << 0 << 3 << "b"
                                                   << "b" << 1;
    QTest::newRow("a completed code clears the selection") << "ka" << 0 << 1 << "a" << u"k\u00e0"_s << 2;
}

void PaliLineEditTest::typingWithCaretOrSelection() {
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(int, selectionLength);
    QFETCH(QString, keys);
    QFETCH(QString, csx);
    QFETCH(int, caretAfter);
    PaliLineEdit box;
    box.setCsxText(start);
    box.setCursorPosition(caret);
    if (selectionLength > 0) {
        box.setSelection(caret, selectionLength);
    }
    typeText(&box, keys);
    QCOMPARE(box.csxText(), csx);
    QCOMPARE(box.cursorPosition(), caretAfter);
}

void PaliLineEditTest::controlKeysPassUnchanged() {
    PaliLineEdit box;
    typeText(&box, QStringLiteral("kaa"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.csxText(), QStringLiteral("k"));

    // Backspace is no character of a code: after "ab", Backspace, the next "a" pairs with the "a".
    box.clear();
    typeText(&box, QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    typeText(&box, QStringLiteral("a"));
    QCOMPARE(box.csxText(), u"\u00e0"_s);

    // Arrows move the caret; Delete removes after it; Enter inserts nothing.
    box.setCsxText(QStringLiteral("abc"));
    box.setCursorPosition(3);
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Left);
    QCOMPARE(box.cursorPosition(), 1);
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.csxText(), QStringLiteral("ac"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(box.csxText(), QStringLiteral("ac"));
}

void PaliLineEditTest::pasteIsNotComposedButMapped_data() {
    QTest::addColumn<QString>("start"); // CSX+
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("csx");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caretAfter");
    QTest::newRow("codes are not composed") << "" << 0 << "aa"
                                            << "aa"
                                            << "aa" << 2;
    QTest::newRow("code completed by paste stays") << "a" << 1 << "a"
                                                   << "aa"
                                                   << "aa" << 2;
    QTest::newRow("Unicode letter mapped") << "" << 0 << u"\u0101"_s << u"\u00e0"_s << u"\u0101"_s << 1;
    QTest::newRow("mapped in the middle, caret kept")
        << "kt" << 1 << u"\u0101"_s << u"k\u00e0t"_s << u"k\u0101t"_s << 2;
    QTest::newRow("m-dot-above becomes niggahita")
        << "" << 0 << u"sa\u1e41gha"_s << u"sa\u00fcgha"_s << u"sa\u1e43gha"_s << 6;
    // Text from a PDF or a web page may hold a letter and its combining mark: one letter here.
    QTest::newRow("decomposed letters are composed")
        << "" << 0 << u"na\u0304mam\u0323"_s << u"n\u00e0ma\u00fc"_s << u"n\u0101ma\u1e43"_s << 5;
    QTest::newRow("decomposed in the middle, caret after it")
        << "kt" << 1 << u"a\u0304"_s << u"k\u00e0t"_s << u"k\u0101t"_s << 2;
}

void PaliLineEditTest::pasteIsNotComposedButMapped() {
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, clipboard);
    QFETCH(QString, csx);
    QFETCH(QString, shown);
    QFETCH(int, caretAfter);
    PaliLineEdit box;
    box.setCsxText(start);
    box.setCursorPosition(caret);
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.csxText(), csx);
    QCOMPARE(box.text(), shown);
    QCOMPARE(box.cursorPosition(), caretAfter);
}

void PaliLineEditTest::setCsxTextShowsUnicode() {
    PaliLineEdit box;
    // ñāṇa and ṭ: the CSX+ ñ (0xF1) is the Pali ṭ, not ñ.
    box.setCsxText(u"\u00a4\u00e0\u00f5a \u00f1"_s);
    QCOMPARE(box.text(), u"\u00f1\u0101\u1e47a \u1e6d"_s);
    QCOMPARE(box.csxText(), u"\u00a4\u00e0\u00f5a \u00f1"_s);
}

QTEST_MAIN(PaliLineEditTest)
#include "PaliLineEditTest.moc"
