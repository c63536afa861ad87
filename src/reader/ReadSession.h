#pragma once

#include "core/DictionaryEntry.h"
#include "core/Message.h"
#include "core/TableModel.h"
#include "core/UsageRequest.h"
#include "inflection/FormPlace.h"
#include "inflection/InflectDispatch.h"
#include "reader/PassageReading.h"
#include "reader/ReaderState.h"
#include "storage/DataFiles.h"

#include <QVector>
#include <memory>
#include <optional>

namespace kelvara {

class SavedWordList;

// The Read window without its widgets: the state kept between runs, the reading of the text as it
// stands, the word the panel shows with its entries, the entry the user selected, and what the
// window's buttons do with them. Owned by the window; the reading it is given is made elsewhere
// (on the window's worker thread) and only read here.
class ReadSession {
public:
    // Reads the state the data folder of `files` keeps (Reader.json).
    explicit ReadSession(const DataFiles& files);

    const DataFiles& files() const { return m_files; }
    // The text of the last run, and the entries chosen so far, by form (CSX+).
    const QString& keptText() const { return m_state.text; }
    const QHash<QString, EntryChoice>& choices() const { return m_state.choices; }
    // Keeps `text` and the choices in Reader.json; a refusal naming the reason when the file cannot
    // be written.
    Messages keepState(const QString& text);

    // The reading of the text as it stands now: set when an analysis is applied, cleared when the
    // text changes. Either way no word is shown any more.
    void setReading(std::shared_ptr<const PassageReading> reading);
    void clearReading();
    // The reading set, now with the entries of every form (read after it, on the worker): the word
    // shown and its entries stay as they are. Ignored unless it is a reading of the same text.
    void setEntriesRead(std::shared_ptr<const PassageReading> reading);
    const PassageReading* reading() const { return m_reading.get(); }

    // Shows the word at UTF-16 position `position` of the text (none when the reading has no word
    // there). Returns whether the shown word changed; the entries are then those of the new word
    // and no entry is selected.
    bool showWordAt(qsizetype position);
    const PassageWord* shownWord() const;
    const FormReading* shownReading() const;
    // The pieces of the shown word in Unicode: "ārammaṇa + paccayena" for a split, the form itself
    // for a form, empty for an unknown word.
    QString shownPieces() const;

    // The second readings nearly as likely as the first that the shown word's lookups found, one a
    // piece that has one: "or tumha 1 (pron) — you", for a split word with its piece before it
    // ("te: or tumha 1 (pron) — you"). Empty when every first entry stands alone.
    QStringList shownDoubts() const;

    // The entries of the shown word, piece by piece, each piece's in the lookup's ranked order: the
    // columns Piece (its form) and FormOf (the places of the form in the entry's inflection), then
    // the twelve fields of the entry.
    TableModel& entries() { return m_entries; }
    // The first row whose entry is the one chosen before for its piece, or -1.
    int chosenRow() const;
    // The entries grid made `row` current: its entry is selected and becomes the choice for its
    // piece. Returns whether the choice changed, so that the caller keeps the state.
    bool rowChanged(int row);
    bool entrySelected() const { return m_selectedRow >= 0; }
    const DictionaryEntry& selectedEntry() const { return m_selected; }

    // Save Word, Inflect and Check Usage on the selected entry, as the results screen and the
    // inflection screens do. Check Usage counts the selected entry's piece, or with no entry
    // selected the shown word itself.
    Messages saveWord(SavedWordList& saved) const;
    InflectDecision inflect();
    // The first place of the piece's form in the selected entry's inflection, if it has one.
    std::optional<FormPlace> selectedPlace() const;
    UsageRequest checkUsage() const;

    // Export Gloss and Save Unknown Words: what refuses them before a file is asked for, then the
    // writing with its confirmation, or the refusal naming the file and the system's reason.
    Messages glossRefusal() const;
    Messages exportGloss(const QString& fileName) const;
    Messages unknownWordsRefusal() const;
    Messages saveUnknownWords(const QString& fileName) const;

private:
    void fillEntries();
    // The pieces of a form of the reading with their entries: as the reading has them, or looked up
    // now (once a form) when the reading was made without them.
    const QVector<AnalysedPiece>& piecesOf(const QString& form, const FormReading& reading) const;
    // The reading with the entries of every form, for the gloss.
    PassageReading readingWithEntries() const;
    // The refusal for a file that is one of the data folder's databases or cannot be written.
    Messages writeRefusal(const QString& fileName, const QByteArray& bytes) const;

    DataFiles m_files;
    ReaderState m_state;
    std::shared_ptr<const PassageReading> m_reading;
    mutable FormLookup m_lookup;
    mutable QHash<QString, QVector<AnalysedPiece>> m_lookedUp; // by form, for m_reading
    int m_shownWord = -1;
    TableModel m_entries;
    QVector<QString> m_rowPieces;            // the piece form of each row
    QVector<QVector<FormPlace>> m_rowPlaces; // the places of each row's entry
    int m_selectedRow = -1;
    DictionaryEntry m_selected;
};

} // namespace kelvara
