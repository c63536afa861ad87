#pragma once

#include "inflection/InflectDispatch.h"

#include <QGroupBox>

class QLabel;
class QPushButton;

namespace kelvara {

class DataGrid;
class ReadSession;
class SavedWordList;

// The Read window's panel for the word under the caret: the word, its kind, its pieces, the
// entries of each piece in the engine's ranked order, and under them the second reading nearly as
// likely as the first ("or tumha 1 (pron) — you") of each piece whose lookup has one. Inflect,
// Save Word and Check Usage act on the entry row the user selects, as on the results screen; the
// row selected becomes the entry chosen for that piece.
class WordPanel : public QGroupBox {
    Q_OBJECT
public:
    WordPanel(ReadSession& session, SavedWordList& savedWords, QWidget* parent);

    // Shows the session's shown word (or the hint when there is none), with the row chosen before
    // for it selected.
    void refresh();

Q_SIGNALS:
    // The user chose another entry for a form: the window keeps its state.
    void choiceChanged();

protected:
    // Opens the declension or conjugation screen for the selected entry, modally.
    virtual void openInflectionScreen(InflectScreen screen);

private:
    void onRowChosen(int row);
    void onInflectClicked();
    void onSaveWordClicked();
    void onCheckUsageClicked();

    QLabel* m_wordLabel = nullptr;
    QLabel* m_kindLabel = nullptr;
    QLabel* m_piecesLabel = nullptr;
    DataGrid* m_entriesGrid = nullptr;
    QLabel* m_doubtLabel = nullptr;
    QPushButton* m_inflectButton = nullptr;
    QPushButton* m_saveWordButton = nullptr;
    QPushButton* m_checkUsageButton = nullptr;

    ReadSession& m_session;
    SavedWordList& m_savedWords;
    bool m_filling = false;
};

} // namespace kelvara
