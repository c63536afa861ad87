#include "saved/SavedWordStore.h"

#include "data/Database.h"

namespace kelvara {

qint16 readMaxSavedID() {
    const Database db(kAncillaryFile);
    const Rows rows = db.query(QStringLiteral("select max(SavedWordID) as maxSWID from SavedWord"));
    if (rows.isEmpty() || rows[0][0].isNull()) {
        return 0;
    }
    return toInt16(rows[0][0], QStringLiteral("the highest SavedWordID"));
}

} // namespace kelvara
