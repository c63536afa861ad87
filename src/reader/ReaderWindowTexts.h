#pragma once

#include "core/CommonTexts.h"

#include <QString>

// The fixed texts of the Read window: captions (with "&" before an access key), headings, the
// status line and messages. The window, its engine and the tests read them from here.
namespace kelvara::texts {

inline const QString kReadCaption = QStringLiteral("Read a Text");

// The text area and the buttons above it. Every access key of the window is used once: O, A, G,
// N, C, P, and I, S, U of the word's panel.
inline const QString kPassageLabel =
    QStringLiteral("&Passage (type or paste Pali; typing codes compose as in the search box: aa \u2192 "
                   "\u0101, .m \u2192 \u1e43):");
inline const QString kOpenTextButton = QStringLiteral("&Open\u2026");
inline const QString kAnalyseButton = QStringLiteral("&Analyse");
inline const QString kCancelButton = QStringLiteral("Cancel");
inline const QString kExportGlossButton = QStringLiteral("Export &Gloss\u2026");
inline const QString kSaveUnknownButton = QStringLiteral("Save U&nknown Words\u2026");

// The marks of the words, by kind: the name the panel and the legend give, and what it means.
inline const QString kFoundKind = QStringLiteral("found");
inline const QString kSplitKind = QStringLiteral("split");
inline const QString kUnknownKind = QStringLiteral("unknown");
inline const QString kFoundMeaning = QStringLiteral("a form the dictionary knows");
inline const QString kSplitMeaning = QStringLiteral("cut into known words (compound or sandhi)");
inline const QString kUnknownMeaning = QStringLiteral("not found");
inline const QString kMarkMeaningSeparator = QStringLiteral(": ");
// The tint of a word whose first entry has a second reading nearly as likely, in the legend.
inline const QString kDoubtfulMark = QStringLiteral("tinted");
inline const QString kDoubtfulMeaning =
    QStringLiteral("another reading nearly as likely (the panel names it)");

// The status line under the text.
inline const QString kStatusNotAnalysed =
    QStringLiteral("Press Analyse (Ctrl+Enter) to mark the words of the text.");
inline const QString kStatusLoading = QStringLiteral("Reading the dictionary's words\u2026");
inline const QString kStatusAnalysing = QStringLiteral("Analysing the text\u2026");
// %1 words, %2 found, %3 split, %4 unknown.
inline const QString kStatusDone = QStringLiteral("%1 words: %2 found, %3 split, %4 unknown.");
inline const QString kStatusCancelled = QStringLiteral("The analysis was cancelled.");
inline const QString kStatusTextChanged =
    QStringLiteral("The text has changed since it was analysed; press Analyse again.");
// Added to the status once the entries of every word are read: %1 the words in doubt.
inline const QString kDoubtfulNoteOne = QStringLiteral(" %1 is tinted: another reading is nearly as likely.");
inline const QString kDoubtfulNoteMany =
    QStringLiteral(" %1 are tinted: another reading is nearly as likely.");
inline const QString kSplitLimitedNote = QStringLiteral(
    " This dictionary has no form index or sandhi rules, so words are split into headwords only.");

// The word's panel.
inline const QString kWordGroup = QStringLiteral("Word");
inline const QString kNoWordShown = QStringLiteral("Analyse the text, then click a word to see its entries.");
inline const QString kPieceHeading = QStringLiteral("Piece");
// The doubtful reading of one piece of a split word: %1 the piece, %2 "or …" (kDoubtfulReading).
inline const QString kPieceDoubt = QStringLiteral("%1: %2");

// Messages.
inline const QString kOpenFailedTitle = QStringLiteral("Text not opened");
inline const QString kOpenFilter = QStringLiteral("Text files (*.txt *.TXT);;All files (*)");
inline const QString kPassageSource = QStringLiteral("The text");
inline const QString kAnalyseFirst = QStringLiteral("Please analyse the text first, then press this button");
inline const QString kNotAnalysedTitle = QStringLiteral("Not analysed");
inline const QString kClickWordFirst =
    QStringLiteral("Please click a word of the analysed text first, then press this button");
inline const QString kGlossFilter =
    QStringLiteral("Tab-separated text (*.tsv *.TSV *.txt *.TXT);;Web page (*.html *.HTML *.htm *.HTM)");
// %1 words, %2 the file.
inline const QString kGlossWritten = QStringLiteral("The gloss of %1 words is in %2.");
inline const QString kGlossWrittenTitle = QStringLiteral("Gloss exported");
inline const QString kUnknownFilter = QStringLiteral("Text files (*.txt *.TXT)");
inline const QString kNoUnknownWords = QStringLiteral("Every word of the text was found or split: there is "
                                                      "no unknown word to save.");
inline const QString kNoUnknownWordsTitle = QStringLiteral("No unknown words");
// %1 the count, %2 the file, %3 the words.
inline const QString kUnknownSavedOne = QStringLiteral("%1 unknown word saved to %2: %3");
inline const QString kUnknownSavedMany = QStringLiteral("%1 unknown words saved to %2: %3");
inline const QString kUnknownSavedTitle = QStringLiteral("Unknown words saved");
inline const QString kWordListSeparator = QStringLiteral(", ");
// %1 the file, %2 the system's reason.
inline const QString kCannotWrite = QStringLiteral("Kelvara cannot write the file %1: %2");
inline const QString kNotWrittenTitle = QStringLiteral("Not saved");
inline const QString kStateNotKept =
    QStringLiteral("Kelvara cannot keep the text and the chosen entries for the next time (%1): %2");
inline const QString kStateNotKeptTitle = QStringLiteral("Text not kept");

} // namespace kelvara::texts
