#pragma once

#include <QLineEdit>

namespace kelvara {

// A one-line box for Pali text. It holds CSX+ text but shows the Pali letters in Unicode, one shown
// character for each stored one, so caret positions are the same in both. Typed characters go
// through the typing-code composition ("aa" becomes ā as it is typed); other edits (paste, input
// methods) are not composed, but Unicode Pali letters in them are taken as their CSX+ letters.
class PaliLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit PaliLineEdit(QWidget* parent = nullptr);

    // The stored text, in CSX+.
    QString csxText() const;
    void setCsxText(const QString& csx);

    // Whether typed keys go through the typing-code composition (on at first). Off for English
    // text, where "vacuum" must stay as typed.
    void setComposing(bool composing) { m_composing = composing; }
    bool isComposing() const { return m_composing; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Brings the shown text back to the shown form of its stored text, keeping the caret.
    void normaliseShownText();

    bool m_composing = true;
};

} // namespace kelvara
