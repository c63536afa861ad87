/*
 * Caption, label and note texts for the noun and participle declension screen, kept as inline
 * QString constants in kelvara::texts so that every file including this header shares one
 * definition of each.
 */
#pragma once

#include "core/CommonTexts.h"

#include <QString>

namespace kelvara::texts {

inline const QString kNounCaption = QStringLiteral("Noun and Participle Declension");
inline const QString kDeclensionOfRoot = QStringLiteral("Declension of root:");
inline const QString kInRole = QStringLiteral("in Role:");
inline const QString kParentVerb = QStringLiteral("Parent Verb:");
// One text split over three literals that the compiler joins into one string; the double space
// after the first sentence is part of the text.
inline const QString kNounNote = QStringLiteral(
    "Note: Many of these forms are theoretical.  To check whether a particular form was ever used, select "
    "it, then press the Check Usage button. The program will go check whether it can find the word in a list "
    "of Pali Canon words.");
inline const QString kRoleCodingProblem = QStringLiteral("Sorry coding problem with this one: ");

} // namespace kelvara::texts
