#include "saved/SavedWordList.h"

#include "storage/Database.h"
#include "saved/FlashcardExport.h"
#include "saved/SavedListBackup.h"
#include "saved/SavedListExport.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordStore.h"

#include <QDir>
#include <limits>

namespace kelvara {

SavedWordList::SavedWordList(QObject* parent) : QObject(parent), m_adoSaved(this) {}

void SavedWordList::load() {
    m_adoSaved.setSource(kAncillaryFile, QStringLiteral("SavedWord"));
    blnSavedRowSelected = false;
    intMaxSavedID = readMaxSavedID();
}

Messages SavedWordList::AddSavedWord(const DictionaryEntry& entry) {
    if (intMaxSavedID >= std::numeric_limits<qint16>::max()) {
        return {Message::refusal(texts::kListFull, texts::kListFullTitle)};
    }
    const std::optional<qint16> id = insertSavedWord(entry, intMaxSavedID);
    if (!id) {
        return {Message::refusal(texts::kListFull, texts::kListFullTitle)};
    }
    m_adoSaved.refresh();
    intMaxSavedID = *id;
    return {};
}

void SavedWordList::rowChanged(int row) {
    if (row < 0 || row >= m_adoSaved.rowCount()) {
        return;
    }
    intSelectedSavedID =
        toInt16(m_adoSaved.value(row, QStringLiteral("SavedWordID")), QStringLiteral("SavedWordID"));
    blnSavedRowSelected = true;
}

Messages SavedWordList::deleteRow() {
    if (m_adoSaved.rowCount() == 0) {
        return {};
    }
    if (!blnSavedRowSelected) {
        return {Message::refusal(texts::kSelectWordToDelete, texts::kSelectItem)};
    }
    deleteSavedWord(intSelectedSavedID);
    m_adoSaved.refresh();
    return {};
}

void SavedWordList::deleteList() {
    if (m_adoSaved.rowCount() == 0) {
        return;
    }
    // A way back: the rows go to a backup file before they are deleted, in the same transaction, so
    // a word another program saved after the grid was read is backed up too. If the backup cannot
    // be written, the error ends the action and the list stays.
    deleteAllSavedWords([](const Rows& rows) { backUpSavedList(rows, QDir::current()); });
    m_adoSaved.refresh();
    intMaxSavedID = 0;
}

Messages SavedWordList::exportRefusal() const {
    if (m_adoSaved.rowCount() == 0) {
        return {Message::refusal(texts::kNothingToSave, texts::kOops)};
    }
    return {};
}

Messages SavedWordList::ExportSavedList(const QString& fileName) {
    if (isDatabaseFile(fileName)) {
        return {Message::refusal(texts::kOwnDatabaseFile, texts::kOwnDatabaseFileTitle)};
    }
    writeExportFile(fileName, formatSavedList(m_adoSaved.rows()));
    Q_EMIT movedToFirstRow();
    return {{texts::kFileExported, texts::kDone}};
}

Messages SavedWordList::exportFlashcards(const QString& fileName) {
    if (isDatabaseFile(fileName)) {
        return {Message::refusal(texts::kOwnDatabaseFile, texts::kOwnDatabaseFileTitle)};
    }
    writeExportFile(fileName, formatFlashcards(m_adoSaved.rows()));
    return {{texts::kFileExported, texts::kDone}};
}

} // namespace kelvara
