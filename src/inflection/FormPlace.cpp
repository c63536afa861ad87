/*
 * Builds the names of form places from the screens' captions, and strips the rare-form mark from a
 * form.
 */
#include "inflection/FormPlace.h"

#include "inflection/DeclensionPlaces.h"
#include "inflection/VerbLists.h"
#include "inflection/VerbTexts.h"

namespace kelvara {

QString declensionPlaceName(int list) {
    if (list < 0 || list >= kDeclinedListCount) {
        return {};
    }
    // List 26 splits into gender 1, case 2 and number 1, giving "Neuter Acc. Pl".
    return kGenderCaptions.at(static_cast<size_t>(genderOfList(list))) + QChar(u' ') +
           kCaseCaptions.at(static_cast<size_t>(caseOfList(list))) + QChar(u' ') +
           kNumberCaptions.at(static_cast<size_t>(numberOfList(list)));
}

QString conjugationPlaceName(const QString& voiceName, const QString& tenseName, int personList) {
    // Searches every person row and both numbers for the list; a list not found in kPersonLists
    // gets the voice and tense alone.
    for (int row = 0; row < static_cast<int>(kPersonLists.size()); ++row) {
        for (int number = 0; number < 2; ++number) {
            if (kPersonLists[static_cast<size_t>(row)][static_cast<size_t>(number)] == personList) {
                return voiceName + QChar(u' ') + tenseName + QStringLiteral(", ") +
                       texts::kPersonRowCaptions[row] + QChar(u' ') + texts::kNumberCaptions[number];
            }
        }
    }
    return voiceName + QChar(u' ') + tenseName;
}

QString withoutRareMark(const QString& form) {
    QString bare = form;
    // Every parenthesis goes, wherever it stands in the form.
    bare.remove(QChar(u'(')).remove(QChar(u')'));
    return bare;
}

} // namespace kelvara
