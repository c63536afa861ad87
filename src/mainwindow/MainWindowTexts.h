#pragma once

#include "core/CommonTexts.h"

#include <QString>
#include <QStringList>

// The fixed texts of the main window and the help screen: captions (with "&" before an access
// key), list entries and messages. Screens and tests both read them from here. Texts that hold
// Pali letters are written in CSX+ (à is ā) and mapped to Unicode when shown.
namespace kelvara::texts {

// Main window: the top row.
inline const QString kMainCaption = kProgramName;
inline const QString kSearchLabel = QStringLiteral("Type search string here:");
inline const QString kSearchButton = QStringLiteral("&Search");
inline const QString kHelpButton = QStringLiteral("&Help / About");
// Opens the Read window; D, since R is Delete Row's key.
inline const QString kReadTextButton = QStringLiteral("Rea&d a Text\u2026");

// The look-up from other programs: the option (the window's context menu and the tray's menu), the
// settings key that keeps it, and the tray's way back to the window.
inline const QString kLookUpSelectedWords = QStringLiteral("Look up selected words");
inline const QString kLookUpSelectedWordsKey = QStringLiteral("lookUp/selectedWords");
inline const QString kShowMainWindow = QStringLiteral("Show Kelvara");

// Main window: the search settings.
inline const QString kSearchTypeGroup = QStringLiteral("Search &Type");
inline const QString kOptExact = QStringLiteral("Look for exact match");
inline const QString kOptFront = QStringLiteral("Entry is at front of P\u00e0li word");
inline const QString kOptEnd = QStringLiteral("Entry is at end of P\u00e0li word");
inline const QString kOptAnywhere = QStringLiteral("Entry is anywhere in P\u00e0li word");
inline const QString kOptInflected = QStringLiteral("&Word is an inflected form");
// The search of the English meanings; M is free among the window's access keys.
inline const QString kOptMeaning = QStringLiteral("&Meaning contains");
inline const QString kAccentsGroup = QStringLiteral("&Accents");
inline const QString kOptUseAccents = QStringLiteral("Use accents");
inline const QString kOptIgnoreAccents = QStringLiteral("Ignore accents");
inline const QString kIncludeGroup = QStringLiteral("Include");
inline const QString kLegendIntro = QStringLiteral("You may use these codes to enter accented characters:");
// The legend's three columns, as indexes into kPaliLetters: ā ī ū ṃ | ñ ṅ ṇ | ṭ ḍ ḷ.
inline const QList<QList<int>> kLegendColumns{{0, 1, 2, 3}, {5, 4, 8}, {6, 7, 9}};
inline const QString kLegendSeparator = QStringLiteral(" = ");

// Help screen.
inline const QString kHelpCaption = QStringLiteral("Kelvara Help");
inline const QString kHelpGroup = QStringLiteral("Help");
inline const QString kAboutGroup = QStringLiteral("About Kelvara");
inline const QStringList kHelpLines{
    QStringLiteral("The screens of this system were intended to be understable and not needing much "
                   "explanation.  It's mostly a matter of placing a"),
    QStringLiteral("word (or segment of a word) into the slot labelled \"Type search string here\", then "
                   "pressing the \"Search\" button."),
    QStringLiteral("The buttons on the main screen help to restrict your search and make it more effective."),
    QStringLiteral("Further screens permit you to view definitions and look at the inflections the word "
                   "takes (if any)."),
    QStringLiteral("Beyond that, I can only tell you that there is a manual giving full instructions for the "
                   "system.  It is UserManual.PDF and is located in"),
    // %1: the folder that holds the manual on this system (userManualFolder).
    QStringLiteral("the program's documentation directory (on this system %1)."),
};
// The help lines with the manual's folder in place.
inline QStringList helpLines(const QString& manualFolder) {
    QStringList lines = kHelpLines;
    lines.last() = lines.last().arg(manualFolder);
    return lines;
}
inline const QString kManualButton = QStringLiteral("Open &Manual");
inline const QString kManualTitle = QStringLiteral("User manual");
// %1: the manual's full path.
inline const QString kManualMissing =
    QStringLiteral("The user manual is not on this system: there is no file %1.");
inline const QString kManualNotOpened =
    QStringLiteral("No program on this system opened %1. Please open it with a PDF viewer.");
inline const QStringList kAboutLines{
    QStringLiteral("Kelvara version 0.1.0 \u2014 for free distribution only."),
    QStringLiteral("Copyright \u00a9 2026 the Kelvara developers."),
    QStringLiteral("The dictionary is the Digital Pali Dictionary (DPD) by the DPD project, licensed under "
                   "Creative Commons BY-NC-SA 4.0 (its npm package states BY-NC 4.0);"),
    QStringLiteral("the Dictionary.mdb built from it carries that licence. A build without the DPD uses a "
                   "small sample dictionary written for Kelvara."),
    QStringLiteral("For further information, see the user manual."),
    QStringLiteral(
        "Canon word counts are counted from the Cha\u1e6d\u1e6dha Sa\u1e45g\u0101yana (Sixth Council) "
        "Tipi\u1e6daka root texts (Velthuis XML, from an open-source Pali reader, GNU GPL v2)."),
    QStringLiteral("A copy of the GNU General Public License version 2 is kept in the program folder."),
};

} // namespace kelvara::texts
