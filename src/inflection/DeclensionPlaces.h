#pragma once

#include <QString>
#include <array>

namespace kelvara {

// The 48 places of a declension: list index = 16 × gender + 8 × number + case, with gender 0
// masculine, 1 neuter, 2 feminine; number 0 singular, 1 plural; case 0 nominative, 1 vocative,
// 2 accusative, 3 instrumental, 4 dative, 5 ablative, 6 genitive, 7 locative. Screens, labels and
// tests all take the places from here.
inline constexpr int kDeclinedListCount = 48;
inline constexpr int kCaseCount = 8;

constexpr int declinedListIndex(int gender, int number, int grammaticalCase) {
    return 16 * gender + 8 * number + grammaticalCase;
}
constexpr int genderOfList(int list) {
    return list / 16;
}
constexpr int numberOfList(int list) {
    return (list / 8) % 2;
}
constexpr int caseOfList(int list) {
    return list % 8;
}

// Column captions, row captions and number captions of the declension screen.
inline const std::array<QString, 3> kGenderCaptions{QStringLiteral("Masculine"), QStringLiteral("Neuter"),
                                                    QStringLiteral("Feminine")};
inline const std::array<QString, kCaseCount> kCaseCaptions{
    QStringLiteral("Nom."), QStringLiteral("Voc."), QStringLiteral("Acc."), QStringLiteral("Ins."),
    QStringLiteral("Dat."), QStringLiteral("Abl."), QStringLiteral("Gen."), QStringLiteral("Loc.")};
inline const std::array<QString, 2> kNumberCaptions{QStringLiteral("Sg"), QStringLiteral("Pl")};

// The label of a saved form: its gender and number ("neut sg ") and its case ("acc."); empty for a
// list the screen does not have.
QString genderNumberLabel(int list);
QString caseLabel(int list);

} // namespace kelvara
