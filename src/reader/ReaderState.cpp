/*
 * Converts the Read window's kept state to and from a UTF-8 JSON object holding a text string and
 * a choices object that maps each form to its Pali and Defn. Forms and Pali are CSX+ in memory and
 * Unicode in the file, so readerStateJson applies toDisplay and readerStateFromJson applies
 * fromDisplay. readReaderState falls back to the empty state on any failure.
 */
#include "reader/ReaderState.h"

#include "pali/PaliText.h"
#include "storage/FileWrite.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelvara {

namespace {

const QString kTextKey = QStringLiteral("text");
const QString kChoicesKey = QStringLiteral("choices");
const QString kPaliKey = QStringLiteral("pali");
const QString kDefnKey = QStringLiteral("defn");

// A file larger than this is not one the window wrote (its text is at most a passage file).
constexpr qint64 kMaxStateBytes = qint64{16} * 1024 * 1024;

// A choice must be an object with a non-empty string pali and a defn that is a whole number from
// -32768 to 32767; for example, 2.5 or 40000 gives none.
std::optional<EntryChoice> choiceFromJson(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const QJsonValue pali = object.value(kPaliKey);
    const QJsonValue defn = object.value(kDefnKey);
    // toObject on a non-object yields an empty object, so the member reads above do no harm before
    // isObject is checked.
    if (!value.isObject() || !pali.isString() || pali.toString().isEmpty() || !defn.isDouble()) {
        return std::nullopt;
    }
    const double number = defn.toDouble();
    if (number != static_cast<int>(number) || number < -32768 || number > 32767) {
        return std::nullopt;
    }
    return EntryChoice{fromDisplay(pali.toString()), static_cast<int>(number)};
}

} // namespace

EntryChoice EntryChoice::of(const DictionaryEntry& entry) {
    return {entry[DictionaryEntry::Pali].toString(), entry[DictionaryEntry::Defn].toInt()};
}

bool EntryChoice::matches(const DictionaryEntry& entry) const {
    return entry[DictionaryEntry::Pali].toString() == pali && entry[DictionaryEntry::Defn].toInt() == defn;
}

QByteArray readerStateJson(const ReaderState& state) {
    QJsonObject choices;
    for (auto choice = state.choices.cbegin(); choice != state.choices.cend(); ++choice) {
        choices.insert(toDisplay(choice.key()),
                       QJsonObject{{kPaliKey, toDisplay(choice->pali)}, {kDefnKey, choice->defn}});
    }
    return QJsonDocument(QJsonObject{{kTextKey, state.text}, {kChoicesKey, choices}}).toJson();
}

std::optional<ReaderState> readerStateFromJson(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonValue text = document.object().value(kTextKey);
    const QJsonValue choices = document.object().value(kChoicesKey);
    if (!text.isString() || !choices.isObject()) {
        return std::nullopt;
    }
    ReaderState state;
    state.text = text.toString();
    const QJsonObject choiceObject = choices.toObject();
    for (auto choice = choiceObject.constBegin(); choice != choiceObject.constEnd(); ++choice) {
        const std::optional<EntryChoice> entry = choiceFromJson(choice.value());
        // One bad choice, or an empty form, rejects the whole file rather than only that entry.
        if (!entry || choice.key().isEmpty()) {
            return std::nullopt;
        }
        state.choices.insert(fromDisplay(choice.key()), *entry);
    }
    return state;
}

ReaderState readReaderState(const DataFiles& files) {
    QFile file(files.path(kReaderStateFile));
    // An oversized file is never read, and a missing one fails to open; both give the empty state.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxStateBytes) {
        return {};
    }
    return readerStateFromJson(file.readAll()).value_or(ReaderState{});
}

QString writeReaderState(const DataFiles& files, const ReaderState& state) {
    return writeFileSafely(files.path(kReaderStateFile), readerStateJson(state));
}

} // namespace kelvara
