#include "reader/SelectedWord.h"

#include "pali/PaliLetters.h"
#include "reader/Lexicon.h"
#include "reader/PassageWords.h"

namespace kelvara {

namespace {

// Longer than any word of the dictionary or the Canon: a selection past it is a passage.
constexpr qsizetype kLongestSelection = 80;

// The letters of Pali without a diacritic; the others are the ten of kPaliLetters.
constexpr QLatin1StringView kPlainPaliLetters("abcdeghijklmnoprstuvy");

bool isPaliForm(const QString& form) {
    for (const QChar c : form) {
        if (!isJointMark(c) && !kPlainPaliLetters.contains(c) && letterForCsx(c) == nullptr) {
            return false;
        }
    }
    return !form.isEmpty();
}

} // namespace

QString paliWordOfSelection(const QString& selection) {
    const QString text = selection.trimmed();
    if (text.isEmpty() || text.size() > kLongestSelection) {
        return {};
    }
    const QVector<PassageWord> words = passageWords(text);
    if (words.size() != 1) {
        return {};
    }
    const PassageWord& word = words.first();
    // Anything but the word must be punctuation around it ("dhammo," or “dhammaṃ”), not digits.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool inWord = i >= word.start && i < word.start + word.length;
        if (!inWord && (text[i].isDigit() || text[i].isLetter())) {
            return {};
        }
    }
    return isPaliForm(word.form) ? word.text : QString();
}

QString SelectionFilter::accept(const QString& selection) {
    QString word = paliWordOfSelection(selection);
    if (word.isEmpty() || word == m_lastWord) {
        return {};
    }
    m_lastWord = word;
    return word;
}

void WordLookup::preload() {
    if (m_analyser || m_preloaded.valid()) {
        return;
    }
    // The thread opens connections of its own (a connection serves the thread that made it).
    m_preloaded = std::async(std::launch::async, [files = m_files] {
        return std::make_shared<const Lexicon>(Lexicon::read(files));
    });
}

std::shared_ptr<const PassageReading> WordLookup::read(const QString& word) {
    if (!m_analyser) {
        std::shared_ptr<const Lexicon> lexicon =
            m_preloaded.valid() ? m_preloaded.get() : std::make_shared<const Lexicon>(Lexicon::read(m_files));
        m_analyser = std::make_unique<WordAnalyser>(m_files, std::move(lexicon));
    }
    return std::make_shared<const PassageReading>(readPassageWithEntries(word, *m_analyser));
}

} // namespace kelvara
