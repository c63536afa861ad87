#pragma once

#include "core/Statement.h"

#include <QString>

namespace kelvara {

// The four statement searches; the inflected-form lookup (FormLookup) and the search of the English
// meanings (searchMeanings), which are no statements.
enum class SearchType { Exact, Front, End, Anywhere, InflectedForm, Meaning };

// The main window's search settings as the results screen reads them.
struct SearchSettings {
    // CSX+, as typed; for the search by meaning, the English text itself (Unicode, as given:
    // neither composed from typing codes nor turned into CSX+).
    QString text;
    SearchType type = SearchType::Front;
    bool ignoreAccents = false;
    QString include = QStringLiteral("All words");
};

// The dictionary query for a search. The search value is bound, never written into the text: in
// the three LIKE types it becomes the pattern V%, %V or %V% (so '%' and '_' typed by the user keep
// their wildcard meaning); in the exact type it is compared by equality. With accents ignored the
// value is stripAccents of the text, compared with NoAccentSort. Rows come in the dictionary's
// stored order.
Statement buildSearchStatement(const SearchSettings& settings);

} // namespace kelvara
