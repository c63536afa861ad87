#pragma once

#include "reader/PassageWords.h"
#include "reader/WordAnalyser.h"

#include <QHash>
#include <atomic>
#include <functional>

namespace kelvara {

// A passage read: its words in text order, and the analysis of each distinct form.
struct PassageAnalysis {
    QVector<PassageWord> words;
    QHash<QString, WordAnalysis> analyses; // by form
    bool cancelled = false;                // stopped before every word was analysed

    const WordAnalysis& analysisOf(const PassageWord& word) const;
};

// Reads a passage: every distinct form once, in the order it first occurs. `progress` (when set) is
// told how many distinct forms are done of how many, at most every 1 % of them; a `cancel` flag set
// from another thread stops the reading between two words, and what was analysed is returned with
// `cancelled` set.
PassageAnalysis readPassage(const QString& text, WordAnalyser& analyser,
                            const std::function<void(int done, int total)>& progress = {},
                            const std::atomic_bool* cancel = nullptr);

} // namespace kelvara
