#pragma once

#include <QString>
#include <QStringList>

// Texts that several screens, the engine and the command-line tool share: each is defined here
// once. Texts that hold Pali letters are written in CSX+ and mapped to Unicode when shown.
namespace kelvara::texts {

inline const QString kProgramName = QStringLiteral("Kelvara");

// Buttons that several screens carry, with "&" before the access key.
inline const QString kCloseButton = QStringLiteral("&Close");
inline const QString kSaveWordButton = QStringLiteral("&Save Word");
inline const QString kCheckUsageButton = QStringLiteral("Check &Usage");

// The word classes a search can be limited to, in list order; entry 0 (no limit) is the text at
// start. The other four name the InflectGroup codes N, V, P and I in that order.
inline const QStringList kIncludeEntries{QStringLiteral("All words"), QStringLiteral("Nouns & Adjectives"),
                                         QStringLiteral("Verbs"), QStringLiteral("Participles/Verbals"),
                                         QStringLiteral("Indeclinables")};
inline const QStringList kIncludeGroupCodes{QString(), QStringLiteral("N"), QStringLiteral("V"),
                                            QStringLiteral("P"), QStringLiteral("I")};

// A saved form's Meaning (its description in brackets, then the entry's meaning) is cut to this
// many characters.
inline constexpr qsizetype kMaxSavedMeaning = 200;

} // namespace kelvara::texts
