#pragma once

#include "core/CommonTexts.h"

#include <QString>
#include <QStringList>

// The fixed texts of the search and its results screen: captions (with "&" before an access key),
// headings and messages. Screens, the command-line tool and tests read them from here.
namespace kelvara::texts {

// Search refused for want of a word (by the main window, and by the command-line search).
inline const QString kEmptySearchText =
    QStringLiteral("Please type a word or portion of a word into the box, then press this button");
inline const QString kEmptySearchTitle = QStringLiteral("I need a word to look up");

// Results screen.
inline const QString kResultsCaption = QStringLiteral("Search Results");
inline const QString kInflectButton = QStringLiteral("&Inflect");

// The inflected-form search: the column of places, the line shown when nothing is found, the
// names of a place-less find, and the message for a dictionary without the attested forms.
inline const QString kFormOfHeading = QStringLiteral("Form of");
inline const QString kNoEntryForForm = QStringLiteral("No entry of the dictionary has this form.");
inline const QString kAttestedFormPlace = QStringLiteral("attested form");
inline const QString kHeadwordPlace = QStringLiteral("headword");
inline const QString kAttestedUnavailable =
    QStringLiteral("This Dictionary.mdb holds no forms found in the texts, so only the forms the inflection "
                   "tables give were looked for.");
inline const QString kAttestedUnavailableTitle = QStringLiteral("Attested forms unavailable");

// A second reading of a form nearly as likely as the first, named wherever the first is given as
// the answer: %1 its Pali, %2 its number, %3 its part of speech, %4 its meaning.
inline const QString kDoubtfulReading = QStringLiteral("or %1 %2 (%3) \u2014 %4");
inline const QString kDoubtfulReadingNoClass = QStringLiteral("or %1 %2 \u2014 %3");

// The search by meaning: the message for a dictionary without the index of its meanings' words,
// and the refusal of a text that holds no word.
inline const QString kMeaningUnavailable =
    QStringLiteral("This Dictionary.mdb holds no index of the words of its meanings, so it cannot be "
                   "searched by meaning. Building the data folder again adds the index.");
inline const QString kMeaningUnavailableTitle = QStringLiteral("Meaning search unavailable");
inline const QString kNoMeaningWords =
    QStringLiteral("Please type an English word (letters or digits) to look for in the meanings, then "
                   "press this button");

} // namespace kelvara::texts
