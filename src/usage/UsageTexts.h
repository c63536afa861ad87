#pragma once

#include "core/CommonTexts.h"

#include <QString>
#include <QStringList>

// The fixed texts of the usage screen: caption, frame captions, labels, buttons (with "&" before an
// access key), grid headings and the refusal of the sandhi check. Screens, the command-line tool and
// tests read them from here.
namespace kelvara::texts {

inline const QString kUsageCaption = QStringLiteral("Check whether a word was ever used");
inline const QString kUsageNoteFrame = QStringLiteral("Note:");
inline const QString kUsageNote = QStringLiteral(
    "On first entering this screen, the chart shows the number of occurrences of the word in the Pali "
    "Canon with exactly the same spelling as the word you selected on the previous screen.  Pali words, "
    "of course, sometimes change their form due to sandhi (junction).  Use the button \"Check Sandhi "
    "Variations\" to get the computer to look for other spellings.");
inline const QString kSandhiFrame = QStringLiteral("Sandhi Variations");
inline const QString kSandhiNote = QStringLiteral(
    "Using this button creates a chart that attempts to show the occurrences of the word including "
    "possible variations due to sandi.  Guesses include suffixing the word with \"ti\", \"pi\" or \"ca\". "
    "This is a complex area, and all of the possible variations may not be present.  Also, some of the "
    "variations present may not be valid.  Use this information carefully.  Note also that this button "
    "takes a minute or two to run.");
inline const QString kSandhiButton = QStringLiteral("Check Sandhi Variations");

// The sandhi check refuses words of two characters or fewer.
inline const QString kTooShortText =
    QStringLiteral("Sorry, words this short won't yield meaningful results.");
inline const QString kTooShortTitle = QStringLiteral("Cannot Proceed");

// The chart's columns in the order of CanonWordFound; each is headed by its name.
inline const QStringList kUsageColumns{QStringLiteral("PaliWord"),  QStringLiteral("Total"),
                                       QStringLiteral("Length"),    QStringLiteral("Digha"),
                                       QStringLiteral("Majjhima"),  QStringLiteral("Samyutta"),
                                       QStringLiteral("Anguttara"), QStringLiteral("Khuddaka"),
                                       QStringLiteral("Vinaya"),    QStringLiteral("Abhidhamma")};

// A form's total in the Canon as the declension and conjugation screens show it beside the form
// (%1: the total with thousands separators).
inline const QString kCanonTotal = QStringLiteral("%1 in the Canon");
// A form's estimated occurrences in one place beside its total: "about 40 here of 13,287 in the Canon".
inline const QString kAboutHere = QStringLiteral("about %1 here");
inline const QString kNoneHere = QStringLiteral("none here");
inline const QString kOfInTheCanon = QStringLiteral(" of %1 in the Canon");

// The line that says what the chart counted: the word, then its total (or the spellings the sandhi
// check found and their total).
inline const QString kCountedExact = QStringLiteral("%1 \u2014 %2");
inline const QString kCountedSandhi = QStringLiteral("%1 with its sandhi variations \u2014 %2");
inline const QString kNotInCanon = QStringLiteral("not in the Canon");
inline const QString kNoSpellingInCanon = QStringLiteral("no spelling in the Canon");
inline const QString kOneSpelling = QStringLiteral("1 spelling");
inline const QString kSpellings = QStringLiteral("%1 spellings");
// Said where the counts were asked for but CanonWord.mdb, or its table, is not there.
inline const QString kCanonCountsUnavailable =
    QStringLiteral("Canon counts are unavailable: CanonWord.mdb or its CanonWord table is missing.");

} // namespace kelvara::texts
