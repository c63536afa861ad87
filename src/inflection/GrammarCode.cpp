/*
 * Splits a dotted grammar code into voice, tense and class. It maps voice, tense and
 * participle-type codes to their places in fixed tables. Unknown codes are reported as
 * data-problem messages, except the few quiet cases. The tables' order is the order of the
 * display-name tables texts::kVoiceNames and texts::kTenseNames, which grammarNames indexes with
 * the same place.
 */
#include "inflection/GrammarCode.h"

#include "inflection/VerbTexts.h"

namespace kelvara {

namespace {

// Place 0..4 is the voice's column and its index into texts::kVoiceNames.
const QStringList kVoiceCodes{QStringLiteral("ac"), QStringLiteral("pa"), QStringLiteral("md"),
                              QStringLiteral("ca"), QStringLiteral("cp")};
// Kept in lower case because tense codes are lowered before lookup.
const QStringList kTenseCodes{QStringLiteral("pres"), QStringLiteral("impv"), QStringLiteral("past"),
                              QStringLiteral("fut"),  QStringLiteral("opt"),  QStringLiteral("cond")};
const QStringList kParticipleCodes{QStringLiteral("pp"), QStringLiteral("prp"), QStringLiteral("fpp"),
                                   QStringLiteral("ger"), QStringLiteral("inf")};

// Exact (case-sensitive) place of `code` in `codes`, or -1.
int exactIndex(const QStringList& codes, const QString& code) {
    // First exact match wins.
    for (int i = 0; i < codes.size(); ++i) {
        if (codes[i] == code) {
            return i;
        }
    }
    return -1;
}

} // namespace

// For example, "ac.pres.x1" gives voice "ac", tense "pres" and class "x1". "ac.pres" leaves the
// class empty; "ac" has only a voice. Later full stops stay in the class: "a.b.c.d" gives class
// "c.d".
GrammarCode parseInflectInfo(const QString& text) {
    GrammarCode code;
    const qsizetype first = text.indexOf(u'.');
    if (first < 0) {
        code.voice = text;
        return code;
    }
    code.voice = text.left(first);
    const qsizetype second = text.indexOf(u'.', first + 1);
    if (second < 0) {
        code.tense = text.mid(first + 1);
    } else {
        code.tense = text.mid(first + 1, second - first - 1);
        code.classCode = text.mid(second + 1);
    }
    return code;
}

qint16 voiceIndex(const QString& voice, Messages& messages) {
    const int index = exactIndex(kVoiceCodes, voice);
    // Only the lower-case "indeterm" is quiet; "Indeterm" is reported.
    if (index < 0 && voice != QLatin1StringView("indeterm")) {
        messages.append({texts::kVoiceNotRecognised + voice, texts::kDataProblem});
    }
    return static_cast<qint16>(index);
}

qint16 tenseIndex(const QString& tense, Messages& messages) {
    // The message names the tense as written, not lowered.
    const int index = exactIndex(kTenseCodes, tense.toLower());
    if (index < 0 && !tense.isEmpty()) {
        messages.append({texts::kTenseNotRecognised + tense, texts::kDataProblem});
    }
    return static_cast<qint16>(index);
}

std::optional<int> participleTypeIndex(const QString& type, Messages& messages) {
    const int index = exactIndex(kParticipleCodes, type);
    // Unlike voice and tense there is no quiet code: an empty type is reported too.
    if (index < 0) {
        messages.append({texts::kParticipleNotRecognised + type, texts::kDataProblem});
        return std::nullopt;
    }
    return index;
}

void grammarNames(const GrammarCode& code, QString& voiceName, QString& tenseName) {
    const int voice = exactIndex(kVoiceCodes, code.voice);
    // A name whose code is not found is left as the caller passed it.
    if (voice >= 0) {
        voiceName = texts::kVoiceNames[voice];
    }
    // A tense written in capitals takes the name of the row it is placed in.
    const int tense = exactIndex(kTenseCodes, code.tense.toLower());
    if (tense >= 0) {
        tenseName = texts::kTenseNames[tense];
    }
}

} // namespace kelvara
