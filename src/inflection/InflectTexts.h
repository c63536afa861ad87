/*
 * Holds the texts Inflect shows: the message bodies and titles given when it opens no screen, the
 * refusals shared by the declension and conjugation screens, and the frequency map's button,
 * caption, headings, legend and notice. The message texts are used in pairs as text and title; for
 * example, decideInflect sends kSelectWordFirst with kTryAgain.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace kelvara::texts {

// What Inflect answers when it opens no screen.
inline const QString kSelectWordFirst = QStringLiteral("Please select a word first");
// The title shown with kSelectWordFirst.
inline const QString kTryAgain = QStringLiteral("Try Again");
// One body shared by indeterminate nouns, indeterminate participles and indeterminate
// indeclinables; the three titles below tell them apart.
inline const QString kNoInformation =
    QStringLiteral("I cannot find any information about this word and cannot, therefore, inflect it");
inline const QString kIndeterminateNoun = QStringLiteral("Indeterminate Noun/Adj");
inline const QString kIndeterminateParticiple = QStringLiteral("Indeterminate Participle");
inline const QString kIndeterminateWord = QStringLiteral("Indeterminate Word");
inline const QString kNotInflectedParticiples =
    QStringLiteral("These forms of Participles are not inflected.");
inline const QString kIndeclinableParticiples = QStringLiteral("Indeclinable Participles");
// The InflectGroup is appended straight after the two spaces and colon; a null group leaves it
// empty.
inline const QString kCodingError =
    QStringLiteral("There's a coding error with this one.  Inflect Group set at: ");
inline const QString kSorry = QStringLiteral("Sorry");
// The title of every indeclinable answer except the indeterminate one.
inline const QString kIndeclinable = QStringLiteral("Indeclinable");
inline const QString kIndeclinableWord =
    QStringLiteral("This word is indeclinable, i.e, it takes no inflections.");
inline const QString kSeveralFunctions = QStringLiteral(
    "This word has several functions, all of which are indeclinable, i.e, they take no inflections.");
inline const QString kAdverb = QStringLiteral("This word is an adverb, i.e, it takes no inflections.");
inline const QString kConjunction =
    QStringLiteral("This word is a conjunction, i.e, it takes no inflections.");
inline const QString kInterjection =
    QStringLiteral("This word is an interjection, i.e, it takes no inflections.");
inline const QString kPhrase =
    QStringLiteral("This word is a phrase.  Please see the individual words that compose it.");
inline const QString kPrefix = QStringLiteral("This word is a prefix, i.e, it takes no inflections.");
inline const QString kPreposition =
    QStringLiteral("This word is a preposition, i.e, it takes no inflections.");
// The base word goes between kFormOfBefore and kFormOfAfter.
inline const QString kFormOfBefore = QStringLiteral("This word is one of the forms of ");
inline const QString kFormOfAfter = QStringLiteral(". Please see it.");

// Shared by the declension and conjugation screens.
inline const QString kIrregularNotReady =
    QStringLiteral("Sorry, this word is irregular and I'm not ready for it yet.");
// The refusal checkUsage returns, with an empty title, when no form is selected.
inline const QString kSelectBeforeCheckUsage =
    QStringLiteral("Please select a word before pressing the 'Check Usage' Button");

// The frequency map: the button that opens it, its title (%1 the Pali, %2 Defn), headings, legend.
inline const QString kFrequencyButton = QStringLiteral("&Frequency\u2026");
// %1 and %2 are Qt placeholders.
inline const QString kFrequencyCaption = QStringLiteral("Frequency of %1 %2 in the Canon");
inline const QString kFrequencyForm = QStringLiteral("Form");
inline const QString kFrequencyPlaces = QStringLiteral("Places");
inline const QString kFrequencyTotals = QStringLiteral("All forms");
// The column of the estimated occurrences in the form's places, and what its heading's tooltip says.
inline const QString kFrequencyHere = QStringLiteral("Here");
// Tooltip text for the kFrequencyHere heading.
inline const QString kFrequencyHereTip =
    QStringLiteral("Of the form's total, about how many occurrences are this word's in these places (an "
                   "estimate; empty where it knows none of them)");
inline const QString kFrequencyLegend = QStringLiteral("Shades, by share of the highest count:");
// Five labels, matching white for a zero count and then four darker steps of frequencyShadeStep,
// in that order.
inline const QStringList kFrequencyShades{QStringLiteral("none"), QStringLiteral("up to \u00bc"),
                                          QStringLiteral("up to \u00bd"), QStringLiteral("up to \u00be"),
                                          QStringLiteral("up to all")};
// The notice about unavailable Canon counts.
inline const QString kFrequencyUnavailable =
    QStringLiteral("The Canon counts are unavailable: CanonWord.mdb is not in the data folder.");

} // namespace kelvara::texts
