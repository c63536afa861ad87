#pragma once

#include "lookup/FormLookup.h"
#include "reader/Splitter.h"
#include "storage/DataFiles.h"

#include <QString>
#include <QVector>
#include <memory>

namespace kelvara {

// What a word of a text is: a form the dictionary knows, a word split into known words, or
// neither.
enum class WordKind { Form, Split, Unknown };

struct WordAnalysis {
    WordKind kind = WordKind::Unknown;
    QVector<Split> splits; // for a split word, the best ways to cut it, the first first
};

// One piece of a split, with the entries it is a form of, and which of them begins a second
// reading nearly as likely as the first (the lookup's FormLookupResult::doubtful; -1: none).
struct AnalysedPiece {
    SplitPiece piece;
    QVector<FormOf> entries;
    int doubtful = -1;

    // The entry of the doubtful reading, or nullptr when the first entry stands alone.
    const FormOf* alternative() const;
};

// Analyses words of a data folder: a form of the form index or a headword (from the lexicon); else
// a form the inflection tables give (the inflected-form lookup); else the splitter's cuts. The
// same engine serves the reader, the split command and the popup. Not shared between threads: each
// thread makes its own (the lexicon may be shared, it is read only).
class WordAnalyser {
public:
    WordAnalyser(const DataFiles& files, std::shared_ptr<const Lexicon> lexicon);

    // `form` as passageWords or formFromPasted give it (CSX+).
    WordAnalysis analyse(const QString& form);
    // The best `few` splits of any word, known or not.
    QVector<Split> split(const QString& form, int few = 5) const;
    // The entries of a form (the inflected-form lookup, places included).
    FormLookupResult entries(const QString& form);
    // The pieces of a split, each with its entries.
    QVector<AnalysedPiece> pieces(const Split& split);

    const Lexicon& lexicon() const { return *m_lexicon; }
    FormLookup& lookup() { return m_lookup; }

private:
    std::shared_ptr<const Lexicon> m_lexicon;
    Splitter m_splitter;
    FormLookup m_lookup;
};

} // namespace kelvara
