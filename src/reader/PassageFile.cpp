/*
 * Accepts a passage's text only after checking it in a fixed order: size, then UTF-8 decoding,
 * then control characters, then at least one word. The first failure returns its message and an
 * empty text. passageFromFile maps the file reader's refusals to messages, then runs the same byte
 * checks and names the file in the empty-text message.
 */
#include "reader/PassageFile.h"

#include "reader/PassageWords.h"
#include "reader/ReaderTexts.h"

#include "storage/FileRead.h"

#include <QStringDecoder>

namespace kelvara {

namespace {

PassageText refused(const QString& error) {
    return {QString(), error};
}

QString tooLarge(const QString& source) {
    // The limit is shown in MiB: 4 * 1024 * 1024 / (1024 * 1024) gives 4.
    return texts::kPassageTooLarge.arg(source).arg(kMaxPassageBytes / (qint64{1024} * 1024));
}

} // namespace

PassageText passageFromBytes(const QByteArray& bytes, const QString& source) {
    // The size is checked before decoding, so oversized input is never decoded.
    if (bytes.size() > kMaxPassageBytes) {
        return refused(tooLarge(source));
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return refused(texts::kPassageNotUtf8.arg(source));
    }
    // Only one leading byte-order mark is removed; any later U+FEFF is kept.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.category() == QChar::Other_Control && c != QChar(u'\t') && c != QChar(u'\n') &&
            c != QChar(u'\r') && c != QChar(u'\f')) {
            // The position reported is 1-based and counts UTF-16 units.
            return refused(texts::kPassageControl.arg(source).arg(i + 1));
        }
    }
    if (passageWords(text).isEmpty()) {
        return refused(texts::kPassageEmpty);
    }
    return {text, QString()};
}

PassageText passageFromFile(const QString& path) {
    const FileBytes file = readOrdinaryFile(path, kMaxPassageBytes);
    switch (file.problem) {
    case FileReadProblem::None:
        break;
    case FileReadProblem::Folder:
        return refused(texts::kPassageFolder.arg(path));
    case FileReadProblem::NotAFile:
        return refused(texts::kPassageNotAFile.arg(path));
    case FileReadProblem::TooLarge:
        return refused(tooLarge(path));
    case FileReadProblem::Unreadable:
        return refused(texts::kPassageUnreadable.arg(path, file.reason));
    }
    // A file with no words still gets the generic message from passageFromBytes, which
    // namingSource replaces.
    return namingSource(passageFromBytes(file.bytes, path), path);
}

PassageText namingSource(PassageText passage, const QString& source) {
    // Other errors already name their source and pass through unchanged.
    if (passage.error == texts::kPassageEmpty) {
        passage.error = texts::kPassageEmptyIn.arg(source);
    }
    return passage;
}

} // namespace kelvara
