/*
 * Keeps the saved-word list behind the main window's grid. It adds, deletes, exports and imports
 * rows in the Ancillary database through the SavedWordStore calls, and turns each outcome into the
 * Messages the panel shows. The table model is re-read after each write that changes rows.
 * m_maxSavedId follows the last identifier used, and the store still takes the higher of it and
 * the table's highest inside its transaction. rowChanged records the chosen row's identifier,
 * which deleteRow needs, and load must run first because it switches the model on and reads the
 * counter.
 */
#include "saved/SavedWordList.h"

#include "pali/PaliText.h"
#include "saved/FlashcardExport.h"
#include "saved/SavedListBackup.h"
#include "saved/SavedListExport.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordStore.h"
#include "storage/Database.h"
#include "storage/FileRead.h"

#include <QDir>
#include <QFileInfo>
#include <limits>
#include <optional>

namespace kelvara {

namespace {

// No list of 32,767 words comes near this; a larger file is not read into memory.
constexpr qint64 kMaxImportBytes = qint64(64) * 1024 * 1024;
// The message names at most this many malformed lines; its details name them all.
constexpr int kLinesNamed = 10;

// A count of 1 takes the singular text; every other count, 0 included, goes into the plural one.
QString wordCount(qsizetype count) {
    return count == 1 ? texts::kOneWord : texts::kWords.arg(count);
}

// "line 3", "lines 3, 7 and 12", "lines 3, 7, … 30 and 5 more".
QString lineNumbers(const SavedListFile& file) {
    QStringList numbers;
    // Numbers at most kLinesNamed of the kept problems, and fewer when the file kept fewer.
    for (qsizetype i = 0; i < file.problems.size() && i < kLinesNamed; ++i) {
        numbers.append(QString::number(file.problems[i].line));
    }
    // A single malformed line needs no list; numbers holds at least one entry here because this is
    // reached only for a file whose problems are not empty.
    if (file.malformedLines == 1) {
        return texts::kLineNumber.arg(numbers[0]);
    }
    // The last number is taken out so the text can join it with "and": for 3, 7 and 12 the list
    // becomes "3, 7" and last is "12".
    QString last = numbers.takeLast();
    // Past kLinesNamed the tenth number goes back into the list and the tail counts the rest: 15
    // malformed lines give ten numbers joined by commas and "5 more".
    if (file.malformedLines > kLinesNamed) {
        numbers.append(last);
        last = texts::kMoreLines.arg(file.malformedLines - kLinesNamed);
    }
    return texts::kLineNumbers.arg(numbers.join(QStringLiteral(", ")), last);
}

Message malformedFile(const QString& fileName, const SavedListFile& file) {
    // The count of malformedLines, not of the problems kept, decides singular or plural and the
    // number shown.
    const QString lines =
        file.malformedLines == 1 ? texts::kOneLineIs : texts::kLinesAre.arg(file.malformedLines);
    Message refusal = Message::refusal(
        texts::kImportMalformed.arg(lines, QFileInfo(fileName).fileName(), lineNumbers(file)),
        texts::kNotImportedTitle);
    QStringList details;
    for (const SavedListProblem& problem : file.problems) {
        details.append(texts::kLineProblem.arg(problem.line).arg(problem.problem));
    }
    // Lines counted but not kept in problems are summed in one closing detail line, so the details
    // account for every malformed line: 40 counted with 25 kept add a line for 15.
    if (file.malformedLines > file.problems.size()) {
        details.append(texts::kMoreMalformedLines.arg(file.malformedLines - file.problems.size()));
    }
    refusal.details = details.join(u'\n');
    return refusal;
}

// The file's bytes, or the refusal that says why they cannot be had. Only an ordinary file is
// read: a folder, a device or a pipe is refused before a byte is read.
std::optional<QByteArray> readListFile(const QString& fileName, Messages& refusal) {
    FileBytes file = readOrdinaryFile(fileName, kMaxImportBytes);
    const QString shownName = QDir::toNativeSeparators(fileName);
    // Each refusal replaces whatever refusal held and yields an empty optional, so the caller only
    // tests the return value.
    const auto refuse = [&refusal](const QString& text) {
        refusal = {Message::refusal(text, texts::kNotImportedTitle)};
        return std::nullopt;
    };
    switch (file.problem) {
    case FileReadProblem::None:
        break;
    case FileReadProblem::Folder:
        return refuse(texts::kImportUnreadable.arg(shownName, texts::kIsAFolder));
    case FileReadProblem::NotAFile:
        return refuse(texts::kImportUnreadable.arg(shownName, texts::kIsNotAFile));
    case FileReadProblem::TooLarge:
        return refuse(texts::kImportTooLarge.arg(shownName));
    case FileReadProblem::Unreadable:
        return refuse(texts::kImportUnreadable.arg(shownName, file.reason));
    }
    // The bytes are moved out of the local result, which ends here.
    return std::move(file.bytes);
}

} // namespace

SavedWordList::SavedWordList(const DataFiles& files, QObject* parent)
    : QObject(parent), m_files(files), m_model(this) {}

void SavedWordList::load() {
    // Binds the model to the SavedWord table of the Ancillary file; the flag is cleared because no
    // row of the new source has been chosen yet.
    m_model.setSource(m_files, kAncillaryFile, QStringLiteral("SavedWord"));
    m_rowSelected = false;
    m_maxSavedId = readMaxSavedId(m_files);
}

Messages SavedWordList::saveSelectedEntry(bool selected, const DictionaryEntry& entry) {
    // Nothing is written when no entry is selected.
    if (!selected) {
        return {Message::refusal(texts::kSelectWordToSave, texts::kWhatWord)};
    }
    Messages refused = addSavedWord(entry);
    if (!refused.isEmpty()) {
        return refused;
    }
    // The confirmation shows the entry's Pali with its accents turned into typing codes, followed
    // by the added suffix.
    return {
        {accentsToCodes(entry[DictionaryEntry::Pali].toString()) + texts::kAddedSuffix, texts::kWordAdded}};
}

Messages SavedWordList::addSavedWord(const DictionaryEntry& entry) {
    // A counter already at 32767 is refused before a connection is opened; the store checks again
    // inside its transaction, where rows added by another program can also fill the list.
    if (m_maxSavedId >= std::numeric_limits<qint16>::max()) {
        return {Message::refusal(texts::kListFull, texts::kListFullTitle)};
    }
    const std::optional<qint16> id = insertSavedWord(m_files, entry, m_maxSavedId);
    if (!id) {
        return {Message::refusal(texts::kListFull, texts::kListFullTitle)};
    }
    m_model.refresh();
    // The counter takes the identifier actually used: with the counter at 5 and the table's
    // highest at 8 the row gets 9, and the counter becomes 9.
    m_maxSavedId = *id;
    return {};
}

void SavedWordList::rowChanged(int row) {
    // A row outside the model, such as -1 when the grid has no current row, leaves the earlier
    // selection as it was.
    if (row < 0 || row >= m_model.rowCount()) {
        return;
    }
    m_selectedSavedId =
        toInt16(m_model.value(row, QStringLiteral("SavedWordID")), QStringLiteral("SavedWordID"));
    m_rowSelected = true;
}

Messages SavedWordList::deleteRow() {
    // An empty list gives no message at all, before the selection is looked at.
    if (m_model.rowCount() == 0) {
        return {};
    }
    if (!m_rowSelected) {
        return {Message::refusal(texts::kSelectWordToDelete, texts::kSelectItem)};
    }
    // Deletes by the identifier rowChanged recorded, not by the grid's current row index.
    deleteSavedWord(m_files, m_selectedSavedId);
    m_model.refresh();
    return {};
}

void SavedWordList::deleteList() {
    if (m_model.rowCount() == 0) {
        return;
    }
    // A way back: the rows go to a backup file before they are deleted, in the same transaction, so
    // a word another program saved after the grid was read is backed up too. If the backup cannot
    // be written, the error ends the action and the list stays.
    deleteAllSavedWords(m_files, [this](const Rows& rows) { backUpSavedList(rows, m_files.folder()); });
    m_model.refresh();
    // Resetting the counter to 0 lets identifiers start again above the table's highest, which the
    // store reads in each insert.
    m_maxSavedId = 0;
}

Messages SavedWordList::exportRefusal() const {
    if (m_model.rowCount() == 0) {
        return {Message::refusal(texts::kNothingToSave, texts::kOops)};
    }
    return {};
}

Messages SavedWordList::exportSavedList(const QString& fileName) {
    if (isDatabaseFile(m_files.folder(), fileName)) {
        return {Message::refusal(texts::kOwnDatabaseFile, texts::kOwnDatabaseFileTitle)};
    }
    writeExportFile(fileName, formatSavedList(m_model.rows()));
    // Sends the grid back to its first row after the write; exportFlashcards does not.
    Q_EMIT movedToFirstRow();
    return {{texts::kFileExported, texts::kDone}};
}

SavedListImportResult SavedWordList::importSavedList(const QString& fileName) {
    SavedListImportResult result;
    // The checks run in order and each ends the import with nothing written: database file,
    // unreadable file, malformed lines, then no room.
    if (isDatabaseFile(m_files.folder(), fileName)) {
        result.messages = {Message::refusal(texts::kImportOwnDatabaseFile, texts::kNotImportedTitle)};
        return result;
    }
    const std::optional<QByteArray> bytes = readListFile(fileName, result.messages);
    if (!bytes) {
        return result;
    }
    const SavedListFile file = parseSavedList(*bytes);
    // Any malformed line refuses the whole file; the problems and their count are also handed back
    // to the caller.
    if (!file.problems.isEmpty()) {
        result.problems = file.problems;
        result.malformedLines = file.malformedLines;
        result.messages = {malformedFile(fileName, file)};
        return result;
    }
    // The new words are chosen inside the store's transaction from the rows it reads there, so
    // words another program saved meanwhile are also left out.
    const SavedWordsInsert inserted = insertSavedWords(
        m_files, m_maxSavedId, [&file](const Rows& listed) { return newSavedWords(listed, file.entries); });
    // When the chosen words outnumber the free identifiers, the message states both numbers, room
    // first.
    if (!inserted.written) {
        result.messages = {Message::refusal(texts::kImportNoRoom.arg(inserted.room).arg(inserted.chosen),
                                            texts::kListFullTitle)};
        return result;
    }
    m_model.refresh();
    m_maxSavedId = inserted.lastId;
    result.added = inserted.chosen;
    // Skipped counts every file entry not chosen: a file of 12 entries with 3 already listed or
    // repeated adds 9 and skips 3.
    result.skipped = file.entries.size() - inserted.chosen;
    result.messages = {
        {texts::kImported.arg(wordCount(result.added)).arg(result.skipped), texts::kImportedTitle}};
    return result;
}

QString SavedWordList::deleteListTip() const {
    const QString newest = newestBackup(m_files.folder());
    // An empty name means no backup was found, and the plain tip is used.
    return newest.isEmpty() ? texts::kDeleteListTip : texts::kDeleteListTipNewest.arg(newest);
}

Messages SavedWordList::exportFlashcards(const QString& fileName) {
    if (isDatabaseFile(m_files.folder(), fileName)) {
        return {Message::refusal(texts::kOwnDatabaseFile, texts::kOwnDatabaseFileTitle)};
    }
    // Unlike exportSavedList, this emits no signal, so the grid's current row is left alone.
    writeExportFile(fileName, formatFlashcards(m_model.rows()));
    return {{texts::kFileExported, texts::kDone}};
}

} // namespace kelvara
