/*
 * Holds what the Read window shows apart from its widgets: the kept state, the current passage
 * reading, the shown word and the selected entry. A reading arrives through setReading, may be
 * replaced by setEntriesRead for the same text, and is cleared when the text changes. Each of
 * these drops m_lookedUp, the per-form cache that piecesOf fills with entries looked up on demand.
 * fillEntries rebuilds the grid from the shown word and keeps m_rowPieces and m_rowPlaces parallel
 * to its rows, which rowChanged, chosenRow and the entry actions index by row. Choices recorded in
 * m_state reach the disk only through keepState.
 */
#include "reader/ReadSession.h"

#include "lookup/DoubtfulReading.h"
#include "lookup/LookupTexts.h"
#include "pali/PaliText.h"
#include "reader/GlossExport.h"
#include "reader/ReaderWindowTexts.h"
#include "saved/SavedListExport.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "storage/Database.h"
#include "storage/FileWrite.h"

#include <QDir>

namespace kelvara {

namespace {

const QString kPieceColumn = QStringLiteral("Piece");
const QString kFormOfColumn = QStringLiteral("FormOf");

// The grid's visible headings, in the same order as the columns fillEntries builds: the two lead
// columns, then every dictionary field.
QStringList entryHeadings() {
    QStringList headings{texts::kPieceHeading, texts::kFormOfHeading};
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        headings.append(DictionaryEntry::fieldName(field));
    }
    return headings;
}

} // namespace

// The grid gets its headings and an empty set of rows here, because no reading is set yet.
ReadSession::ReadSession(const DataFiles& files)
    : m_files(files), m_state(readReaderState(files)), m_lookup(files) {
    m_entries.setObjectName(QStringLiteral("adoEntries"));
    m_entries.setHeadings(entryHeadings());
    fillEntries();
}

Messages ReadSession::keepState(const QString& text) {
    m_state.text = text;
    const QString reason = writeReaderState(m_files, m_state);
    if (reason.isEmpty()) {
        return {};
    }
    return {Message::refusal(
        texts::kStateNotKept.arg(QDir::toNativeSeparators(m_files.path(kReaderStateFile)), reason),
        texts::kStateNotKeptTitle)};
}

void ReadSession::setReading(std::shared_ptr<const PassageReading> reading) {
    m_reading = std::move(reading);
    // The cached entries belong to the previous reading. The word index is reset before
    // fillEntries, so the grid empties.
    m_lookedUp.clear();
    m_shownWord = -1;
    fillEntries();
}

void ReadSession::clearReading() {
    setReading(nullptr);
}

void ReadSession::setEntriesRead(std::shared_ptr<const PassageReading> reading) {
    if (!m_reading || !reading || reading->text != m_reading->text) {
        return;
    }
    // The same words in the same places: the shown word's index holds, and its entries, looked up
    // the same way, are those the grid already shows.
    m_reading = std::move(reading);
    // The cache is dropped because the new reading carries every form's entries, so piecesOf now
    // returns them straight from the reading.
    m_lookedUp.clear();
}

bool ReadSession::showWordAt(qsizetype position) {
    const int word = m_reading ? m_reading->wordAt(position) : -1;
    // Two -1 values also count as no change, so moving the caret between spaces does not refill
    // the grid.
    if (word == m_shownWord) {
        return false;
    }
    m_shownWord = word;
    fillEntries();
    return true;
}

const PassageWord* ReadSession::shownWord() const {
    // setReading resets m_shownWord, so a non-negative index refers to a word of the current
    // reading.
    return m_shownWord >= 0 ? &m_reading->words[m_shownWord] : nullptr;
}

const FormReading* ReadSession::shownReading() const {
    const PassageWord* word = shownWord();
    return word ? &m_reading->readingOf(*word) : nullptr;
}

QString ReadSession::shownPieces() const {
    const FormReading* reading = shownReading();
    if (reading == nullptr) {
        return {};
    }
    QStringList pieces;
    for (const AnalysedPiece& piece : reading->pieces) {
        pieces.append(toDisplay(piece.piece.form));
    }
    return pieces.join(QStringLiteral(" + "));
}

QStringList ReadSession::shownDoubts() const {
    const FormReading* reading = shownReading();
    if (reading == nullptr) {
        return {};
    }
    QStringList doubts;
    for (const AnalysedPiece& piece : piecesOf(shownWord()->form, *reading)) {
        if (const FormOf* alternative = piece.alternative()) {
            const QString line = doubtfulReadingText(alternative->entry, toDisplay);
            // Only a split word puts the piece's form before the line; other kinds give the bare
            // line.
            doubts.append(reading->analysis.kind == WordKind::Split
                              ? texts::kPieceDoubt.arg(toDisplay(piece.piece.form), line)
                              : line);
        }
    }
    return doubts;
}

// Builds one row per entry of each piece, with the pieces in order. The Piece column holds the
// form as stored, not its display spelling. Any selection is dropped because row numbers no longer
// refer to the old entries.
void ReadSession::fillEntries() {
    Rows rows;
    rows.columns = QStringList{kPieceColumn, kFormOfColumn};
    for (int field = 0; field < DictionaryEntry::FieldCount; ++field) {
        rows.columns.append(DictionaryEntry::fieldName(field));
    }
    m_rowPieces.clear();
    m_rowPlaces.clear();
    if (const FormReading* reading = shownReading()) {
        for (const AnalysedPiece& piece : piecesOf(shownWord()->form, *reading)) {
            for (const FormOf& row : piece.entries) {
                QVector<QVariant> values{piece.piece.form, row.placeNames().join(QStringLiteral("; "))};
                for (const QVariant& value : row.entry.values) {
                    values.append(value);
                }
                rows.values.append(values);
                // These two vectors stay index-aligned with rows.values, which rowChanged,
                // chosenRow and selectedPlace rely on.
                m_rowPieces.append(piece.piece.form);
                m_rowPlaces.append(row.places);
            }
        }
    }
    m_entries.setRows(std::move(rows));
    m_selectedRow = -1;
}

// A reading made with entriesRead set already carries its pieces. Otherwise each form is looked up
// once and kept in m_lookedUp until the reading changes, so returning to a word costs no new
// lookup.
const QVector<AnalysedPiece>& ReadSession::piecesOf(const QString& form, const FormReading& reading) const {
    if (reading.entriesRead) {
        return reading.pieces;
    }
    auto found = m_lookedUp.find(form);
    if (found == m_lookedUp.end()) {
        found = m_lookedUp.insert(form, piecesWithEntries(form, reading.analysis, m_lookup));
    }
    return *found;
}

PassageReading ReadSession::readingWithEntries() const {
    // A batch of reads: the connections stay open from one form to the next.
    const ReusedConnections reuse;
    PassageReading full = *m_reading;
    // Works on a copy because the shared reading is const. Forms looked up here also stay cached
    // in m_lookedUp.
    for (auto it = full.forms.begin(); it != full.forms.end(); ++it) {
        if (!it->entriesRead) {
            it->pieces = piecesOf(it.key(), *it);
            it->entriesRead = true;
        }
    }
    return full;
}

// Choices are keyed by piece form. The first row whose piece has a choice matching that row's Pali
// and Defn wins; with no matching kept choice the result is -1.
int ReadSession::chosenRow() const {
    for (int row = 0; row < m_rowPieces.size(); ++row) {
        const auto choice = m_state.choices.constFind(m_rowPieces[row]);
        if (choice != m_state.choices.cend() &&
            choice->matches(DictionaryEntry::fromRow(m_entries.rows(), row))) {
            return row;
        }
    }
    return -1;
}

bool ReadSession::rowChanged(int row) {
    if (row < 0 || row >= m_rowPieces.size()) {
        return false;
    }
    m_selectedRow = row;
    m_selected = DictionaryEntry::fromRow(m_entries.rows(), row);
    const EntryChoice choice = EntryChoice::of(m_selected);
    const auto kept = m_state.choices.constFind(m_rowPieces[row]);
    // The row stays selected even when its entry is already the kept choice; only the return value
    // tells the caller that no state needs writing.
    if (kept != m_state.choices.cend() && *kept == choice) {
        return false;
    }
    m_state.choices.insert(m_rowPieces[row], choice);
    return true;
}

Messages ReadSession::saveWord(SavedWordList& saved) const {
    return saved.saveSelectedEntry(entrySelected(), m_selected);
}

InflectDecision ReadSession::inflect() {
    return decideInflect(entrySelected(), m_selected);
}

std::optional<FormPlace> ReadSession::selectedPlace() const {
    if (!entrySelected()) {
        return std::nullopt;
    }
    // Places with a negative list are skipped, and the first place with a list of zero or more is
    // returned.
    for (const FormPlace& place : m_rowPlaces[m_selectedRow]) {
        if (place.list >= 0) {
            return place;
        }
    }
    return std::nullopt;
}

UsageRequest ReadSession::checkUsage() const {
    // Joint marks are removed so that the count searches the form as the dictionary holds it. A
    // selected entry's piece takes precedence over the whole shown word.
    if (entrySelected()) {
        return {withoutJointMarks(m_rowPieces[m_selectedRow]), {}};
    }
    if (const PassageWord* word = shownWord()) {
        return {withoutJointMarks(word->form), {}};
    }
    return {std::nullopt, {Message::refusal(texts::kClickWordFirst, texts::kWhatWord)}};
}

Messages ReadSession::glossRefusal() const {
    if (!m_reading) {
        return {Message::refusal(texts::kAnalyseFirst, texts::kNotAnalysedTitle)};
    }
    return {};
}

Messages ReadSession::writeRefusal(const QString& fileName, const QByteArray& bytes) const {
    // A database of the data folder is refused before any bytes are written. Otherwise any reason
    // from writeFileSafely is shown with the native path.
    if (isDatabaseFile(m_files.folder(), fileName)) {
        return {Message::refusal(texts::kOwnDatabaseFile, texts::kNotWrittenTitle)};
    }
    if (const QString reason = writeFileSafely(fileName, bytes); !reason.isEmpty()) {
        return {Message::refusal(texts::kCannotWrite.arg(QDir::toNativeSeparators(fileName), reason),
                                 texts::kNotWrittenTitle)};
    }
    return {};
}

Messages ReadSession::exportGloss(const QString& fileName) const {
    if (Messages refused = glossRefusal(); !refused.isEmpty()) {
        return refused;
    }
    // readingWithEntries fills in every form not yet looked up, so the gloss covers the whole
    // passage; the kept choices are passed along with it.
    const QVector<GlossLine> lines = glossLines(readingWithEntries(), m_state.choices);
    if (Messages refused = writeRefusal(fileName, glossBytes(lines, glossFormatFor(fileName)));
        !refused.isEmpty()) {
        return refused;
    }
    return {{texts::kGlossWritten.arg(lines.size()).arg(QDir::toNativeSeparators(fileName)),
             texts::kGlossWrittenTitle}};
}

Messages ReadSession::unknownWordsRefusal() const {
    if (Messages refused = glossRefusal(); !refused.isEmpty()) {
        return refused;
    }
    if (unknownWords(*m_reading).isEmpty()) {
        return {Message::refusal(texts::kNoUnknownWords, texts::kNoUnknownWordsTitle)};
    }
    return {};
}

Messages ReadSession::saveUnknownWords(const QString& fileName) const {
    if (Messages refused = unknownWordsRefusal(); !refused.isEmpty()) {
        return refused;
    }
    const QStringList words = unknownWords(*m_reading);
    if (Messages refused = writeRefusal(fileName, unknownWordsText(words)); !refused.isEmpty()) {
        return refused;
    }
    const QString& saved = words.size() == 1 ? texts::kUnknownSavedOne : texts::kUnknownSavedMany;
    return {{saved.arg(words.size())
                 .arg(QDir::toNativeSeparators(fileName), words.join(texts::kWordListSeparator)),
             texts::kUnknownSavedTitle}};
}

} // namespace kelvara
