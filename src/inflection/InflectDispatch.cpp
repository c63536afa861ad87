/*
 * Decides what Inflect does for an entry from its InflectGroup and InflectInfo. Group "N" opens
 * the declension screen, and so does "P" unless it is a gerund or infinitive. Group "V" opens the
 * conjugation screen. Group "I" gets a message chosen by its code. An indeterminate entry and any
 * other group, null included, get a message and no screen.
 */
#include "inflection/InflectDispatch.h"

#include "inflection/InflectTexts.h"

namespace kelvara {

namespace {

// Capitalised and compared exactly for nouns and participles; the lower-case "indeterm" of
// indeclinables is matched in indeclinableMessages.
const QString kIndeterm = QStringLiteral("Indeterm");

// A decision that opens no screen, with one message of this text and title.
InflectDecision say(const QString& text, const QString& title) {
    return {InflectScreen::None, {{text, title}}};
}

} // namespace

Messages indeclinableMessages(DictionaryEntry& selected) {
    // A reference into the caller's entry, so turning a null BaseWord into empty text lasts. It is
    // done before any return.
    QVariant& baseWord = selected[DictionaryEntry::BaseWord];
    if (baseWord.isNull()) {
        baseWord = QString(QLatin1StringView(""));
    }
    const QVariant& info = selected[DictionaryEntry::InflectInfo];
    if (info.isNull()) {
        return {{texts::kIndeclinableWord, texts::kIndeclinable}};
    }
    const QString code = info.toString();
    // Checked before the table, so a code such as "adv,conj" gets the several-functions message.
    if (code.contains(QChar(u','))) {
        return {{texts::kSeveralFunctions, texts::kIndeclinable}};
    }
    static const std::pair<QString, Message> kByCode[] = {
        {QStringLiteral("adv"), {texts::kAdverb, texts::kIndeclinable}},
        {QStringLiteral("conj"), {texts::kConjunction, texts::kIndeclinable}},
        {QStringLiteral("indeterm"), {texts::kNoInformation, texts::kIndeterminateWord}},
        {QStringLiteral("interj"), {texts::kInterjection, texts::kIndeclinable}},
        {QStringLiteral("phrase"), {texts::kPhrase, texts::kIndeclinable}},
        {QStringLiteral("prefix"), {texts::kPrefix, texts::kIndeclinable}},
        {QStringLiteral("prep"), {texts::kPreposition, texts::kIndeclinable}},
    };
    // Codes match exactly, case included.
    for (const auto& [known, message] : kByCode) {
        if (code == known) {
            return {message};
        }
    }
    if (code == QLatin1StringView("ref")) {
        // The base word may be the empty text set above, leaving nothing between the two halves of
        // the message.
        return {{texts::kFormOfBefore + baseWord.toString() + texts::kFormOfAfter, texts::kIndeclinable}};
    }
    // An unknown code opens no screen and gives no message.
    return {};
}

InflectDecision decideInflect(bool wordSelected, DictionaryEntry& selected) {
    if (!wordSelected) {
        return say(texts::kSelectWordFirst, texts::kTryAgain);
    }
    const QVariant& group = selected[DictionaryEntry::InflectGroup];
    const QVariant& info = selected[DictionaryEntry::InflectInfo];
    const QString groupCode = group.isNull() ? QString() : group.toString();
    // A null group gives an empty groupCode, which matches no group and ends in the coding-error
    // message.
    if (!group.isNull() && groupCode == QLatin1StringView("N")) {
        if (info.isNull() || info.toString() == kIndeterm) {
            return say(texts::kNoInformation, texts::kIndeterminateNoun);
        }
        return {InflectScreen::Noun, {}};
    }
    if (!group.isNull() && groupCode == QLatin1StringView("P")) {
        // A participle with no code at all is answered like a noun without one.
        if (info.isNull() || info.toString() == kIndeterm) {
            return say(texts::kNoInformation, texts::kIndeterminateParticiple);
        }
        const QString code = info.toString();
        const qsizetype stop = code.indexOf(QChar(u'.'));
        // The type is what follows the first full stop, or the whole code. For example, "ac.ger"
        // gives "ger", but "ac.ger.x" gives "ger.x", which is not matched.
        const QString type = stop >= 0 ? code.mid(stop + 1) : code;
        if (type == QLatin1StringView("ger") || type == QLatin1StringView("inf")) {
            return say(texts::kNotInflectedParticiples, texts::kIndeclinableParticiples);
        }
        return {InflectScreen::Noun, {}};
    }
    if (!group.isNull() && groupCode == QLatin1StringView("I")) {
        return {InflectScreen::None, indeclinableMessages(selected)};
    }
    if (!group.isNull() && groupCode == QLatin1StringView("V")) {
        return {InflectScreen::Verb, {}};
    }
    // Any other group, including a null one, reports the group code as text.
    return say(texts::kCodingError + groupCode, texts::kSorry);
}

} // namespace kelvara
