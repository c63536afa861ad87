#include "saved/SavedWordList.h"

#include "data/Database.h"
#include "saved/SavedListExport.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordStore.h"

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
        return {{texts::kListFull, texts::kListFullTitle}};
    }
    insertSavedWord(static_cast<qint16>(intMaxSavedID + 1), entry);
    m_adoSaved.refresh();
    ++intMaxSavedID;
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
        return {{texts::kSelectWordToDelete, texts::kSelectItem}};
    }
    deleteSavedWord(intSelectedSavedID);
    m_adoSaved.refresh();
    return {};
}

void SavedWordList::deleteList() {
    if (m_adoSaved.rowCount() == 0) {
        return;
    }
    deleteAllSavedWords();
    m_adoSaved.refresh();
    intMaxSavedID = 0;
}

Messages SavedWordList::exportRefusal() const {
    if (m_adoSaved.rowCount() == 0) {
        return {{texts::kNothingToSave, texts::kOops}};
    }
    return {};
}

Messages SavedWordList::ExportSavedList(const QString& fileName) {
    writeExportFile(fileName, formatSavedList(m_adoSaved.rows()));
    Q_EMIT movedToFirstRow();
    return {{texts::kFileExported, texts::kDone}};
}

} // namespace kelvara
