/*
 * Decides what a form is. An unmarked form known to the lexicon or found by the inflected-form
 * lookup is a Form; any other form goes to the splitter. The same lookup gives the entries of a
 * whole form and of each piece of a split.
 */
#include "reader/WordAnalyser.h"

#include "lookup/DoubtfulReading.h"
#include "reader/PassageWords.h"

namespace kelvara {

const FormOf* AnalysedPiece::alternative() const {
    return doubtfulEntry(entries, doubtful);
}

WordAnalyser::WordAnalyser(const DataFiles& files, std::shared_ptr<const Lexicon> lexicon)
    : m_lexicon(std::move(lexicon)), m_splitter(*m_lexicon), m_lookup(files) {}

WordAnalysis WordAnalyser::analyse(const QString& form) {
    WordAnalysis analysis;
    const QString plain = withoutJointMarks(form);
    if (plain.isEmpty()) {
        return analysis;
    }
    // A word written with a joint mark (assasāmī’ti) is read as its pieces.
    if (plain.size() == form.size() &&
        (m_lexicon->isKnownForm(plain) || !m_lookup.lookup(plain).rows.isEmpty())) {
        analysis.kind = WordKind::Form;
        return analysis;
    }
    analysis.splits = m_splitter.split(form);
    // A one-piece "split" of a marked word is the word itself.
    if (analysis.splits.size() == 1 && analysis.splits.first().pieces.size() == 1) {
        analysis.kind = WordKind::Form;
        analysis.splits.clear();
        return analysis;
    }
    // Several splits may include a one-piece cut, which ranks first because it has the fewest
    // pieces. Dropping it leaves only real cuts, and when none is left the word is Unknown.
    analysis.splits.removeIf([](const Split& split) { return split.pieces.size() < 2; });
    analysis.kind = analysis.splits.isEmpty() ? WordKind::Unknown : WordKind::Split;
    return analysis;
}

QVector<Split> WordAnalyser::split(const QString& form, int few) const {
    return m_splitter.split(form, few);
}

FormLookupResult WordAnalyser::entries(const QString& form) {
    // Joint marks are taken out before the lookup, so a marked word finds the same entries as its
    // plain spelling.
    return m_lookup.lookup(withoutJointMarks(form));
}

QVector<AnalysedPiece> WordAnalyser::pieces(const Split& split) {
    QVector<AnalysedPiece> result;
    for (const SplitPiece& piece : split.pieces) {
        // Each piece is looked up on its own. Its doubtful index is kept with its rows so that
        // AnalysedPiece::alternative can give that piece's second reading.
        FormLookupResult found = m_lookup.lookup(piece.form);
        result.append({piece, std::move(found.rows), found.doubtful});
    }
    return result;
}

} // namespace kelvara
