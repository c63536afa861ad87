#include "reader/PassageFile.h"

#include "reader/PassageWords.h"
#include "reader/ReaderTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace kelvara {

namespace {

PassageText refused(const QString& error) {
    return {QString(), error};
}

QString tooLarge(const QString& source) {
    return texts::kPassageTooLarge.arg(source).arg(kMaxPassageBytes / (qint64{1024} * 1024));
}

} // namespace

PassageText passageFromBytes(const QByteArray& bytes, const QString& source) {
    if (bytes.size() > kMaxPassageBytes) {
        return refused(tooLarge(source));
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return refused(texts::kPassageNotUtf8.arg(source));
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.category() == QChar::Other_Control && c != QChar(u'\t') && c != QChar(u'\n') &&
            c != QChar(u'\r') && c != QChar(u'\f')) {
            return refused(texts::kPassageControl.arg(source).arg(i + 1));
        }
    }
    if (passageWords(text).isEmpty()) {
        return refused(texts::kPassageEmpty);
    }
    return {text, QString()};
}

PassageText passageFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refused(texts::kPassageUnreadable.arg(path, file.errorString()));
    }
    if (file.size() > kMaxPassageBytes) {
        return refused(tooLarge(path));
    }
    const QByteArray bytes = file.read(kMaxPassageBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return refused(texts::kPassageUnreadable.arg(path, file.errorString()));
    }
    return passageFromBytes(bytes, path);
}

} // namespace kelvara
