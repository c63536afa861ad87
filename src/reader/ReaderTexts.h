#pragma once

#include <QString>

// The reader's fixed texts.
namespace kelvara::texts {

inline const QString kPassageEmpty = QStringLiteral("There is no Pali word in the text.");
inline const QString kPassageEmptyIn = QStringLiteral("There is no Pali word in %1.");
inline const QString kPassageFolder = QStringLiteral("Cannot read %1: it is a folder.");
inline const QString kPassageNotAFile =
    QStringLiteral("Cannot read %1: it is not an ordinary file (a device or a pipe, say).");
inline const QString kPassageNotUtf8 = QStringLiteral("%1 is not UTF-8 text.");
inline const QString kPassageTooLarge =
    QStringLiteral("%1 is larger than %2 MB; open a part of it (a sutta or a chapter) instead.");
inline const QString kPassageControl =
    QStringLiteral("%1 holds control characters (at character %2), so it is not plain text.");
inline const QString kPassageUnreadable = QStringLiteral("Cannot read %1: %2");
inline const QString kSplitUnavailable =
    QStringLiteral("This dictionary has no form index or sandhi rules; words are split into headwords only.");
inline const QString kSplitUnavailableTitle = QStringLiteral("Splitting limited");
// The gloss of a word whose first entry has a close second reading: %1 the first's headword or
// meaning, %2 the second's.
inline const QString kGlossAlternative = QStringLiteral("%1 (or: %2)");

} // namespace kelvara::texts
