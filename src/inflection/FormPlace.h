#pragma once

#include "inflection/InflectDispatch.h"

#include <QString>

namespace kelvara {

// Where one form stands on the declension or the conjugation screen, so that the screen can
// select it, and the place's name as the screen's captions give it.
struct FormPlace {
    InflectScreen screen = InflectScreen::None;
    int role = 0;        // declension: the row of the role list that shows the form
    int list = -1;       // declension: the declined list; conjugation: the finite list
    int row = -1;        // the row within that list
    int personList = -1; // conjugation: the person list
    int personRow = -1;  // the row within that person list
    QString name;        // "Masculine Gen. Sg", "Active Present, 3rd person Plural"
};

// The name of a declension list: its column, row and number captions ("Neuter Acc. Pl"); empty for a
// list the screen does not have.
QString declensionPlaceName(int list);

// The name of a conjugated form: the voice and tense names the screen's caption gives the
// conjugation, then the person list's row and column captions ("Active Present, 3rd person Plural").
QString conjugationPlaceName(const QString& voiceName, const QString& tenseName, int personList);

// A form as a reader writes it: without the parentheses that mark a rare form on the screens.
QString withoutRareMark(const QString& form);

} // namespace kelvara
