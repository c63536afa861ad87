/*
 * Builds a passage's reading in two stages. readPassageKinds records each distinct form's analysis
 * and piece forms. readEntries then looks up each piece's entries, once per distinct form, in
 * first-occurrence order. readPassageWithEntries runs both stages, maps their progress onto one
 * scale, and on cancel keeps only the forms whose entries were read. Every query goes through
 * readingOf, which returns a shared empty reading for a form not in forms.
 */
#include "reader/PassageReading.h"

#include "reader/PassageWords.h"
#include "storage/Database.h"

#include <QSet>
#include <algorithm>

namespace kelvara {

bool FormReading::doubtful() const {
    return std::any_of(pieces.cbegin(), pieces.cend(),
                       [](const AnalysedPiece& piece) { return piece.alternative() != nullptr; });
}

const FormReading& PassageReading::readingOf(const PassageWord& word) const {
    // A function-local static, so the returned reference never dangles.
    static const FormReading kNotRead;
    const auto found = forms.constFind(word.form);
    return found == forms.cend() ? kNotRead : *found;
}

int PassageReading::wordAt(qsizetype position) const {
    // The words are in text order and never overlap: the last one starting at or before the position.
    const auto after =
        std::upper_bound(words.cbegin(), words.cend(), position,
                         [](qsizetype at, const PassageWord& word) { return at < word.start; });
    // The position lies before the first word's start.
    if (after == words.cbegin()) {
        return -1;
    }
    const auto word = std::prev(after);
    // The end is inclusive, so a caret right after a word belongs to it. With words at 0 (length
    // 5) and 6 (length 3): position 5 gives 0, 9 gives 1, and 10 gives -1.
    return position <= word->start + word->length ? static_cast<int>(word - words.cbegin()) : -1;
}

int PassageReading::count(WordKind kind) const {
    return static_cast<int>(
        std::count_if(words.cbegin(), words.cend(), [this, kind](const PassageWord& word) {
            return readingOf(word).analysis.kind == kind;
        }));
}

int PassageReading::countDoubtful() const {
    return static_cast<int>(std::count_if(words.cbegin(), words.cend(), [this](const PassageWord& word) {
        return readingOf(word).doubtful();
    }));
}

namespace {

// The pieces a form is read as, each without its entries yet.
QVector<AnalysedPiece> pieceForms(const QString& form, const WordAnalysis& analysis) {
    switch (analysis.kind) {
    case WordKind::Form:
        return {{SplitPiece{form, 0}, {}}};
    case WordKind::Split: {
        QVector<AnalysedPiece> pieces;
        // Only the first split is used.
        for (const SplitPiece& piece : analysis.splits.first().pieces) {
            pieces.append({piece, {}});
        }
        return pieces;
    }
    case WordKind::Unknown:
        break;
    }
    return {};
}

} // namespace

QVector<AnalysedPiece> piecesWithEntries(const QString& form, const WordAnalysis& analysis,
                                         FormLookup& lookup) {
    QVector<AnalysedPiece> pieces = pieceForms(form, analysis);
    for (AnalysedPiece& piece : pieces) {
        // The lookup uses the form without its joint marks, while the piece keeps its marked form.
        FormLookupResult found = lookup.lookup(withoutJointMarks(piece.piece.form));
        piece.entries = std::move(found.rows);
        piece.doubtful = found.doubtful;
    }
    return pieces;
}

PassageReading readPassageKinds(const QString& text, WordAnalyser& analyser,
                                const std::function<void(int done, int total)>& progress,
                                const std::atomic_bool* cancel) {
    PassageReading reading;
    reading.text = text;
    reading.splitLimited = !analyser.lexicon().hasFormIndex() || !analyser.lexicon().hasRules();
    PassageAnalysis analysis = readPassage(text, analyser, progress, cancel);
    reading.words = std::move(analysis.words);
    reading.cancelled = analysis.cancelled;
    for (auto it = analysis.analyses.cbegin(); it != analysis.analyses.cend(); ++it) {
        // entriesRead starts false here; readEntries sets it for each form it fills.
        reading.forms.insert(it.key(), {it.value(), pieceForms(it.key(), it.value()), false});
    }
    return reading;
}

bool readEntries(PassageReading& reading, FormLookup& lookup, const std::atomic_bool* cancel,
                 const std::function<void(int done, int total)>& progress) {
    QStringList forms;
    QSet<QString> listed;
    for (const PassageWord& word : std::as_const(reading.words)) {
        const auto found = reading.forms.constFind(word.form);
        // Forms already read or already listed are skipped, so each form is looked up once.
        if (found != reading.forms.cend() && !found->entriesRead && !listed.contains(word.form)) {
            listed.insert(word.form);
            forms.append(word.form);
        }
    }
    // A batch of reads: the connections stay open from one form to the next.
    const ReusedConnections reuse;
    const int total = static_cast<int>(forms.size());
    // Progress is sent every stride forms and at the end. For 250 forms the stride is 2; below 200
    // forms it is 1.
    const int stride = std::max(1, total / 100);
    int done = 0;
    for (const QString& form : std::as_const(forms)) {
        // Checked only between forms, so a form already started finishes, and the forms done
        // before the stop keep entriesRead true.
        if (cancel != nullptr && cancel->load()) {
            return false;
        }
        FormReading& found = reading.forms[form];
        found.pieces = piecesWithEntries(form, found.analysis, lookup);
        found.entriesRead = true;
        ++done;
        if (progress && (done % stride == 0 || done == total)) {
            progress(done, total);
        }
    }
    return true;
}

PassageReading readPassageWithEntries(const QString& text, WordAnalyser& analyser,
                                      const std::function<void(int done, int total)>& progress,
                                      const std::atomic_bool* cancel) {
    // Both stages count each distinct form once: the analysis first, then the entries.
    PassageReading reading = readPassageKinds(
        text, analyser,
        [&progress](int done, int total) {
            if (progress) {
                // Each stage fills half the scale. With 300 forms, 150 analysed is reported as 150
                // of 600, and 150 looked up as 450 of 600.
                progress(done, 2 * total);
            }
        },
        cancel);
    // If the analysis was cancelled, no entries are read, and the removal below empties forms.
    if (!reading.cancelled) {
        reading.cancelled =
            !readEntries(reading, analyser.lookup(), cancel, [&progress](int done, int total) {
                if (progress) {
                    progress(total + done, 2 * total);
                }
            });
    }
    // A reading stopped holds only the forms read with their entries.
    if (reading.cancelled) {
        // The words stay, so a dropped word's form gives readingOf's empty reading.
        reading.forms.removeIf([](const auto& form) { return !form.value().entriesRead; });
    }
    return reading;
}

} // namespace kelvara
