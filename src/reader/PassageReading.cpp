#include "reader/PassageReading.h"

#include "reader/PassageWords.h"

#include <algorithm>

namespace kelvara {

const FormReading& PassageReading::readingOf(const PassageWord& word) const {
    static const FormReading kNotRead;
    const auto found = forms.constFind(word.form);
    return found == forms.cend() ? kNotRead : *found;
}

int PassageReading::wordAt(qsizetype position) const {
    // The words are in text order and never overlap: the last one starting at or before the position.
    const auto after =
        std::upper_bound(words.cbegin(), words.cend(), position,
                         [](qsizetype at, const PassageWord& word) { return at < word.start; });
    if (after == words.cbegin()) {
        return -1;
    }
    const auto word = std::prev(after);
    return position <= word->start + word->length ? static_cast<int>(word - words.cbegin()) : -1;
}

int PassageReading::count(WordKind kind) const {
    return static_cast<int>(
        std::count_if(words.cbegin(), words.cend(), [this, kind](const PassageWord& word) {
            return readingOf(word).analysis.kind == kind;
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
        piece.entries = lookup.lookup(withoutJointMarks(piece.piece.form)).rows;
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
        reading.forms.insert(it.key(), {it.value(), pieceForms(it.key(), it.value()), false});
    }
    return reading;
}

PassageReading readPassageWithEntries(const QString& text, WordAnalyser& analyser,
                                      const std::function<void(int done, int total)>& progress,
                                      const std::atomic_bool* cancel) {
    PassageReading reading;
    reading.text = text;
    reading.splitLimited = !analyser.lexicon().hasFormIndex() || !analyser.lexicon().hasRules();
    // Both stages count each distinct form once: the analysis first, then the entries.
    PassageAnalysis analysis = readPassage(
        text, analyser,
        [&progress](int done, int total) {
            if (progress) {
                progress(done, 2 * total);
            }
        },
        cancel);
    reading.words = std::move(analysis.words);
    if (analysis.cancelled) {
        reading.cancelled = true;
        return reading;
    }
    const int total = static_cast<int>(analysis.analyses.size());
    const int stride = std::max(1, total / 100);
    int done = 0;
    for (const PassageWord& word : std::as_const(reading.words)) {
        if (reading.forms.contains(word.form)) {
            continue;
        }
        if (cancel != nullptr && cancel->load()) {
            reading.cancelled = true;
            return reading;
        }
        const WordAnalysis found = analysis.analyses.value(word.form);
        reading.forms.insert(word.form,
                             {found, piecesWithEntries(word.form, found, analyser.lookup()), true});
        ++done;
        if (progress && (done % stride == 0 || done == total)) {
            progress(total + done, 2 * total);
        }
    }
    return reading;
}

} // namespace kelvara
