/*
 * Turns a declined list index into the two halves of a saved form's label; an index outside 0 to
 * 47 gives an empty string.
 */
#include "inflection/DeclensionPlaces.h"

namespace kelvara {

QString genderNumberLabel(int list) {
    if (list < 0 || list >= kDeclinedListCount) {
        return {};
    }
    static const std::array<QString, 6> labels{QStringLiteral("masc sg "), QStringLiteral("masc pl "),
                                               QStringLiteral("neut sg "), QStringLiteral("neut pl "),
                                               QStringLiteral("fem sg "),  QStringLiteral("fem pl ")};
    // list / 8 is 2 × gender + number: list 26 gives 3, "neut pl ".
    return labels.at(static_cast<size_t>(list / 8));
}

QString caseLabel(int list) {
    if (list < 0 || list >= kDeclinedListCount) {
        return {};
    }
    static const std::array<QString, kCaseCount> labels{
        QStringLiteral("nom."), QStringLiteral("voc."), QStringLiteral("acc."), QStringLiteral("ins."),
        QStringLiteral("dat."), QStringLiteral("abl."), QStringLiteral("gen."), QStringLiteral("loc.")};
    // list % 8 is the case: 26 gives 2, "acc.".
    return labels.at(static_cast<size_t>(list % kCaseCount));
}

} // namespace kelvara
