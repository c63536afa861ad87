#pragma once

#include "lookup/SearchResultsDialog.h"
#include "mainwindow/MainWindow.h"
#include "support/Controls.h"
#include "widgets/DataGrid.h"
#include "widgets/PaliLineEdit.h"

#include <QTest>
#include <memory>

namespace kelvara::test {

// Types `typed` into the main window's search box, key by key as a user does (typing codes are
// composed), and opens the results screen for the window's settings, shown and not yet modal.
inline std::unique_ptr<SearchResultsDialog> openResults(MainWindow& main, const QString& typed) {
    PaliLineEdit* box = control<PaliLineEdit>(main, QStringLiteral("txtSearchString"));
    box->clear();
    QTest::keyClicks(box, typed);
    auto results =
        std::make_unique<SearchResultsDialog>(main.searchSettings(), main.savedWords(), main.files(), &main);
    results->show();
    return results;
}

// Clicks row `row` of the results grid, which selects that entry.
inline void clickResultRow(SearchResultsDialog& results, int row) {
    DataGrid* grid = control<DataGrid>(results, QStringLiteral("dgdSearchResults"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, 0)).center());
}

} // namespace kelvara::test
