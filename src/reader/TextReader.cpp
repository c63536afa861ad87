/*
 * Splits a passage into its words and collects each distinct form once, in the order it first
 * appears. Each form is then analysed with the caller's WordAnalyser, and the results are stored
 * by form. analysisOf finds a word's result through its form.
 */
#include "reader/TextReader.h"

#include "storage/Database.h"

namespace kelvara {

const WordAnalysis& PassageAnalysis::analysisOf(const PassageWord& word) const {
    // A form with no analysis, because the reading stopped before it, gets this one shared default
    // (Unknown, no splits). It is static so that a reference to it can be returned.
    static const WordAnalysis kNotAnalysed;
    const auto found = analyses.constFind(word.form);
    return found == analyses.cend() ? kNotAnalysed : *found;
}

PassageAnalysis readPassage(const QString& text, WordAnalyser& analyser,
                            const std::function<void(int done, int total)>& progress,
                            const std::atomic_bool* cancel) {
    // Each word's lookup reads the same files: keep them open for the whole passage.
    const ReusedConnections reuse;
    PassageAnalysis result;
    result.words = passageWords(text);
    QStringList forms;
    QSet<QString> seen;
    for (const PassageWord& word : result.words) {
        if (!seen.contains(word.form)) {
            seen.insert(word.form);
            forms.append(word.form);
        }
    }
    const int total = static_cast<int>(forms.size());
    // For example, 250 forms give a step of 2, so progress is told at every second form and at the
    // last; under 200 forms the step is 1.
    const int step = std::max(1, total / 100);
    for (int done = 0; done < total; ++done) {
        // The flag is checked before each form, so the forms already analysed stay in the result.
        if (cancel != nullptr && cancel->load()) {
            result.cancelled = true;
            break;
        }
        result.analyses.insert(forms[done], analyser.analyse(forms[done]));
        if (progress && ((done + 1) % step == 0 || done + 1 == total)) {
            progress(done + 1, total);
        }
    }
    return result;
}

} // namespace kelvara
