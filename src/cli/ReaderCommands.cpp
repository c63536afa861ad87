// The reader's commands: the ranked splits of a word, and the analysis of every word of a text.
#include "cli/CliInput.h"
#include "cli/Command.h"
#include "cli/FormOfOutput.h"
#include "lookup/DoubtfulReading.h"
#include "reader/PassageFile.h"
#include "reader/ReaderTexts.h"
#include "reader/TextReader.h"

#include <QFile>
#include <QJsonArray>
#include <cstdio>

namespace kelvara::cli {

namespace {

// What the reader prints of one looked-up form: its entries, the doubtful reading among them (the
// row's index and the entry, or null) and the line naming it (empty when the first stands alone).
struct LookedUp {
    QJsonArray entries;
    QJsonValue doubtful;
    QJsonValue alternative;
    QString doubtLine;

    LookedUp(const CliOutput& out, const FormLookupResult& found)
        : entries(formOfArray(out, found.rows)), doubtful(doubtfulValue(found)),
          alternative(alternativeValue(out, doubtfulEntry(found))) {
        if (const FormOf* entry = doubtfulEntry(found)) {
            doubtLine = doubtfulLine(out, *entry);
        }
    }

    // The keys of a word or piece object that carry the lookup.
    void addTo(QJsonObject& object) const {
        object.insert(QStringLiteral("entries"), entries);
        object.insert(QStringLiteral("doubtful"), doubtful);
        object.insert(QStringLiteral("alternative"), alternative);
    }
};

// The lookups of the piece forms met so far: a text's splits share their pieces (ca, eva, iti).
using PieceEntries = QHash<QString, LookedUp>;

const LookedUp& pieceLookup(const CliOutput& out, WordAnalyser& analyser, const QString& form,
                            PieceEntries& known) {
    auto found = known.constFind(form);
    if (found == known.cend()) {
        found = known.insert(form, LookedUp(out, analyser.entries(form)));
    }
    return *found;
}

// The words of one split as JSON: each piece's form, the rule joining it to the piece before
// (null for the first piece and a plain joint), its entries and its doubtful reading.
QJsonArray piecesArray(const CliOutput& out, WordAnalyser& analyser, const Split& split,
                       PieceEntries& known) {
    QJsonArray pieces;
    for (const SplitPiece& piece : split.pieces) {
        QJsonObject object;
        object.insert(QStringLiteral("form"), out.shown(piece.form));
        object.insert(QStringLiteral("rule"),
                      piece.rule == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(piece.rule));
        pieceLookup(out, analyser, piece.form, known).addTo(object);
        pieces.append(object);
    }
    return pieces;
}

// The doubtful readings of a split's pieces for the text table: "te: or tumha 1 (pron) — you", one
// for each piece that has one.
QString splitDoubts(const CliOutput& out, WordAnalyser& analyser, const Split& split, PieceEntries& known) {
    QStringList doubts;
    for (const SplitPiece& piece : split.pieces) {
        const LookedUp& found = pieceLookup(out, analyser, piece.form, known);
        if (!found.doubtLine.isEmpty()) {
            doubts.append(QStringLiteral("%1: %2").arg(out.shown(piece.form), found.doubtLine));
        }
    }
    return doubts.join(QStringLiteral(" | "));
}

QString splitLine(const CliOutput& out, const Split& split) {
    QStringList forms;
    for (const SplitPiece& piece : split.pieces) {
        forms.append(out.shown(piece.form));
    }
    return forms.join(QStringLiteral(" + "));
}

std::shared_ptr<const Lexicon> readLexicon(const Invocation& invocation, CliOutput& out) {
    auto lexicon = std::make_shared<const Lexicon>(Lexicon::read(invocation.files));
    if (!lexicon->hasFormIndex() || !lexicon->hasRules()) {
        out.addMessage({texts::kSplitUnavailable, texts::kSplitUnavailableTitle});
    }
    return lexicon;
}

void runSplit(const Invocation& invocation, CliOutput& out) {
    const QString word = pastedWord(invocation.args[0], out.mode().literal);
    if (word.isEmpty()) {
        throw usageError(QStringLiteral("split: there is no Pali word in '%1'").arg(invocation.args[0]));
    }
    out.addMessages({});
    WordAnalyser analyser(invocation.files, readLexicon(invocation, out));
    QJsonArray splits;
    PieceEntries known;
    for (const Split& split : analyser.split(word)) {
        QJsonObject object;
        object.insert(QStringLiteral("pieces"), piecesArray(out, analyser, split, known));
        splits.append(object);
        out.addLine(splitLine(out, split));
    }
    if (splits.isEmpty()) {
        out.addLine(QStringLiteral("no split"));
    }
    out.setText(QStringLiteral("word"), word);
    out.set(QStringLiteral("splits"), splits);
}

QString kindName(WordKind kind) {
    switch (kind) {
    case WordKind::Form:
        return QStringLiteral("form");
    case WordKind::Split:
        return QStringLiteral("split");
    case WordKind::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

PassageText readPassageArgument(const QString& arg) {
    if (arg == QLatin1StringView("-")) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            return {QString(),
                    texts::kPassageUnreadable.arg(QStringLiteral("standard input"), input.errorString())};
        }
        const QString source = QStringLiteral("standard input");
        return namingSource(passageFromBytes(input.read(kMaxPassageBytes + 1), source), source);
    }
    return passageFromFile(fileArgument(arg));
}

// What `read` prints of one distinct form: its pieces (a split) or its entries with their doubtful
// reading, the gloss of the text table, and the doubtful readings named beside it. Worked out once
// per form: a text repeats its words many times over.
struct ReadForm {
    QString kind;
    QJsonObject fields; // "pieces", or "entries", "doubtful" and "alternative"
    QString gloss;
    QString doubts;
};

ReadForm readForm(const CliOutput& out, WordAnalyser& analyser, const QString& form,
                  const WordAnalysis& found, PieceEntries& pieces) {
    ReadForm result{kindName(found.kind), {}, QString(), QString()};
    if (found.kind == WordKind::Split) {
        result.fields.insert(QStringLiteral("pieces"),
                             piecesArray(out, analyser, found.splits.first(), pieces));
        result.gloss = splitLine(out, found.splits.first());
        result.doubts = splitDoubts(out, analyser, found.splits.first(), pieces);
        return result;
    }
    const FormLookupResult entries =
        found.kind == WordKind::Form ? analyser.entries(form) : FormLookupResult();
    const LookedUp lookedUp(out, entries);
    lookedUp.addTo(result.fields);
    if (!entries.rows.isEmpty()) {
        result.gloss = out.cell(entries.rows.first().entry[DictionaryEntry::Pali]);
    }
    result.doubts = lookedUp.doubtLine;
    return result;
}

void runRead(const Invocation& invocation, CliOutput& out) {
    const PassageText passage = readPassageArgument(invocation.args[0]);
    if (!passage.error.isEmpty()) {
        throw refusalError(passage.error);
    }
    out.addMessages({});
    const ReusedConnections reuse;
    WordAnalyser analyser(invocation.files, readLexicon(invocation, out));
    const PassageAnalysis analysis = readPassage(passage.text, analyser);
    QHash<QString, ReadForm> forms;
    PieceEntries pieces;
    QJsonArray words;
    QVector<QStringList> lines;
    for (const PassageWord& word : analysis.words) {
        auto known = forms.constFind(word.form);
        if (known == forms.cend()) {
            known = forms.insert(word.form,
                                 readForm(out, analyser, word.form, analysis.analysisOf(word), pieces));
        }
        QJsonObject object;
        object.insert(QStringLiteral("text"), word.text);
        object.insert(QStringLiteral("form"), out.shown(word.form));
        object.insert(QStringLiteral("kind"), known->kind);
        for (auto field = known->fields.constBegin(); field != known->fields.constEnd(); ++field) {
            object.insert(field.key(), field.value());
        }
        words.append(object);
        // A doubtful reading is named in a fourth column; the other lines keep their three.
        QStringList line{word.text, known->kind, known->gloss};
        if (!known->doubts.isEmpty()) {
            line.append(known->doubts);
        }
        lines.append(line);
    }
    out.set(QStringLiteral("words"), words);
    out.addTable(lines);
}

} // namespace

CommandTable readerCommands() {
    return {
        {QStringLiteral("split"), QStringLiteral("WORD"),
         QStringLiteral("the best ways to cut WORD into known words (compounds and sandhi), one a line"), 1,
         1, runSplit},
        {QStringLiteral("read"), QStringLiteral("FILE"),
         QStringLiteral("every word of a UTF-8 text (FILE, or - for standard input): form, split or unknown"),
         1, 1, runRead},
    };
}

} // namespace kelvara::cli
