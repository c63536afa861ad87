#pragma once

#include <QFont>
#include <QString>

namespace kelvara {

// Point sizes of the font roles on the screens.
inline constexpr qreal kPaliSearchPointSize = 12.0;       // the search box
inline constexpr qreal kPaliOptionPointSize = 9.75;       // option captions of the main window
inline constexpr qreal kPaliLegendPointSize = 12.0;       // the code legend
inline constexpr qreal kPaliSavedGridPointSize = 12.0;    // cells of the saved-word grid
inline constexpr qreal kPaliResultsGridPointSize = 11.25; // cells of the results grid
inline constexpr qreal kUiPointSize = 9.0;                // labels, buttons, grid headings, messages
inline constexpr qreal kSavedWordsLabelPointSize = 9.75;

// The family used for Pali text: Gentium Plus when installed, else the first installed serif that
// draws all ten Pali letters, else whatever the platform gives for a serif.
QString paliFontFamily();

// Pali text at `pointSize`.
QFont paliFont(qreal pointSize);

// Ordinary text (no Pali) in the platform's sans-serif at `pointSize`.
QFont uiFont(qreal pointSize = kUiPointSize);

} // namespace kelvara
