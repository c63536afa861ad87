#pragma once

#include "core/CommonTexts.h"

#include <QString>
#include <QStringList>

namespace kelvara::texts {

// The conjugation screen's captions.
inline const QString kVerbScreenCaption = QStringLiteral("Verb Conjugation");
inline const QString kFiniteFrame = QStringLiteral("Finite Forms");
inline const QString kConjugateButton = QStringLiteral("Conjugate");
inline const QString kParticipleFrame =
    QStringLiteral("Participles/Verbal Nouns (Use main list to find declined forms)");
inline const QString kIndeterminateFrame = QStringLiteral("Indeterminate Forms");
inline const QString kIndeterminateNote = QStringLiteral(
    "These forms of the head verb are found in the dictionary, but insufficient tense/voice/inflection "
    "information could be determined for them to do anything with them.");
inline const QString kConjugatedFrame = QStringLiteral("Conjugated Forms");
inline const QString kConjugatedNote = QStringLiteral(
    "Note: Many of these forms are theoretical.  To check whether a particular form was ever used, select "
    "it, then press the Check Usage button. The program will go check whether it can find the word the "
    "Pali Canon.");

// Column captions of both grids, by voice index, and the display names of the voices.
inline const QStringList kVoiceCaptions{QStringLiteral("Active"), QStringLiteral("Passive"),
                                        QStringLiteral("Reflective"), QStringLiteral("Causative"),
                                        QStringLiteral("Causative-Passive")};
inline const QStringList kVoiceNames{QStringLiteral("Active"), QStringLiteral("Passive"),
                                     QStringLiteral("Middle"), QStringLiteral("Causative"),
                                     QStringLiteral("Caus-Pass.")};
// Row captions of the finite grid, by tense index, and the display names of the tenses.
inline const QStringList kTenseCaptions{QStringLiteral("Present"),     QStringLiteral("Imperative"),
                                        QStringLiteral("Past/Aorist"), QStringLiteral("Future"),
                                        QStringLiteral("Optative"),    QStringLiteral("Conditional")};
inline const QStringList kTenseNames{QStringLiteral("Present"),  QStringLiteral("Imperative"),
                                     QStringLiteral("Past"),     QStringLiteral("Future"),
                                     QStringLiteral("Optative"), QStringLiteral("Conditional")};
// Row captions of the participle grid, by participle type index.
inline const QStringList kParticipleCaptions{QStringLiteral("Past Part."), QStringLiteral("Pres. Part"),
                                             QStringLiteral("Fut. Pass. Part"), QStringLiteral("Gerund"),
                                             QStringLiteral("Infinitive")};
// The person grid: row captions (top to bottom), column captions, and the description saved with a
// form, by person code.
inline const QStringList kPersonRowCaptions{QStringLiteral("3rd person"), QStringLiteral("2nd person"),
                                            QStringLiteral("1st person")};
inline const QStringList kNumberCaptions{QStringLiteral("Singular"), QStringLiteral("Plural")};
inline const QStringList kPersonDescriptions{
    QStringLiteral("3rd pers sing."), QStringLiteral("3rd pers plur."), QStringLiteral("2nd pers sing."),
    QStringLiteral("2nd pers plur."), QStringLiteral("1st pers sing."), QStringLiteral("1st pers plur.")};

// Captions of the conjugation label.
inline const QString kVerbConjugatedFirst = QStringLiteral("Verb conjugated:");
inline const QString kVerbConjugated = QStringLiteral("Verb Conjugated: ");
inline const QString kIrregularSuffix = QStringLiteral(", Irregular");

// Codes read from the data that are not in the tables.
inline const QString kDataProblem = QStringLiteral("Data problem");
inline const QString kVoiceNotRecognised = QStringLiteral("This voice not recognised: ");
inline const QString kTenseNotRecognised = QStringLiteral("This tense not recognised: ");
inline const QString kParticipleNotRecognised = QStringLiteral("This participle type not Recognised: ");

} // namespace kelvara::texts
