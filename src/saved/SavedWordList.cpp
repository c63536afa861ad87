#include "saved/SavedWordList.h"

#include "pali/PaliText.h"
#include "saved/FlashcardExport.h"
#include "saved/SavedListBackup.h"
#include "saved/SavedListExport.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordStore.h"
#include "storage/Database.h"

#include <QDir>
#include <limits>

namespace kelvara {

SavedWordList::SavedWordList(const DataFiles& files, QObject* parent)
    : QObject(parent), m_files(files), m_model(this) {}

void SavedWordList::load() {
    m_model.setSource(m_files, kAncillaryFile, QStringLiteral("SavedWord"));
    m_rowSelected = false;
    m_maxSavedId = readMaxSavedId(m_files);
}

Messages SavedWordList::saveSelectedEntry(bool selected, const DictionaryEntry& entry) {
    if (!selected) {
        return {Message::refusal(texts::kSelectWordToSave, texts::kWhatWord)};
    }
    Messages refused = addSavedWord(entry);
    if (!refused.isEmpty()) {
        return refused;
    }
    return {
        {accentsToCodes(entry[DictionaryEntry::Pali].toString()) + texts::kAddedSuffix, texts::kWordAdded}};
}

Messages SavedWordList::addSavedWord(const DictionaryEntry& entry) {
    if (m_maxSavedId >= std::numeric_limits<qint16>::max()) {
        return {Message::refusal(texts::kListFull, texts::kListFullTitle)};
    }
    const std::optional<qint16> id = insertSavedWord(m_files, entry, m_maxSavedId);
    if (!id) {
        return {Message::refusal(texts::kListFull, texts::kListFullTitle)};
    }
    m_model.refresh();
    m_maxSavedId = *id;
    return {};
}

void SavedWordList::rowChanged(int row) {
    if (row < 0 || row >= m_model.rowCount()) {
        return;
    }
    m_selectedSavedId =
        toInt16(m_model.value(row, QStringLiteral("SavedWordID")), QStringLiteral("SavedWordID"));
    m_rowSelected = true;
}

Messages SavedWordList::deleteRow() {
    if (m_model.rowCount() == 0) {
        return {};
    }
    if (!m_rowSelected) {
        return {Message::refusal(texts::kSelectWordToDelete, texts::kSelectItem)};
    }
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
    Q_EMIT movedToFirstRow();
    return {{texts::kFileExported, texts::kDone}};
}

Messages SavedWordList::exportFlashcards(const QString& fileName) {
    if (isDatabaseFile(m_files.folder(), fileName)) {
        return {Message::refusal(texts::kOwnDatabaseFile, texts::kOwnDatabaseFileTitle)};
    }
    writeExportFile(fileName, formatFlashcards(m_model.rows()));
    return {{texts::kFileExported, texts::kDone}};
}

} // namespace kelvara
